#pragma once
// The windows of a Wayland session the program cannot list: the X client list
// there holds the Xwayland windows only, so a title search through it would
// miss most programs without saying so. Listing and closing by title report
// "no window system to ask"; minimising a program the task started still goes
// through X, where such a program's window is found or the wait runs out.
#include "platform/linux/x11_windows.h"
#include "platform/windows.h"

namespace zt::platform::linux_impl {

class UnlistedSessionWindows : public Windows {
public:
    explicit UnlistedSessionWindows(X11Windows& x11) : x11_(x11) {}

    std::optional<QStringList> windowTitles() override { return std::nullopt; }
    std::optional<WindowId> findByTitle(const QString&) override { return std::nullopt; }
    bool closePolitely(WindowId) override { return false; }
    bool closeAbruptly(WindowId) override { return false; }
    bool minimizeFirstWindowOf(std::int64_t pid, std::chrono::milliseconds timeout) override
    {
        return x11_.minimizeFirstWindowOf(pid, timeout);
    }

private:
    X11Windows& x11_;
};

}  // namespace zt::platform::linux_impl
