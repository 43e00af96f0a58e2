#pragma once
// The windows of a wlroots session (sway and others), through the compositor's
// foreign-toplevel list, which holds the native and the Xwayland windows alike.
#include "platform/linux/x11_windows.h"
#include "platform/windows.h"

#include <memory>

namespace zt::platform::linux_impl {

class WlrToplevelWindows : public Windows {
public:
    // Minimising a program the task started stays with X (see the interface).
    explicit WlrToplevelWindows(X11Windows& x11);
    ~WlrToplevelWindows() override;
    WlrToplevelWindows(const WlrToplevelWindows&) = delete;
    WlrToplevelWindows& operator=(const WlrToplevelWindows&) = delete;

    // Titles of the top-level windows that have no parent; nullopt when the
    // compositor cannot be reached or does not list its windows.
    std::optional<QStringList> windowTitles() override;
    std::optional<WindowId> findByTitle(const QString& title) override;
    bool closePolitely(WindowId window) override;
    // The protocol names no process to end: refused, so the caller can say so.
    bool closeAbruptly(WindowId window) override;
    bool minimizeFirstWindowOf(std::int64_t pid, std::chrono::milliseconds timeout) override;

    struct State;

private:
    bool refresh();

    X11Windows& x11_;
    std::unique_ptr<State> state_;
};

}  // namespace zt::platform::linux_impl
