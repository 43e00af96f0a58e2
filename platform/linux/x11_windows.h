#pragma once
// The desktop's top-level windows under X11. With a window manager the managed
// clients (_NET_CLIENT_LIST) are the top-level windows; without one, the root's
// mapped children. Owned (transient) windows, tool-like window types and
// override-redirect pop-ups are not top-level windows in the user's sense.
#include "platform/linux/x11_connection.h"
#include "platform/windows.h"

#include <vector>

namespace zt::platform::linux_impl {

class X11Windows : public Windows {
public:
    explicit X11Windows(X11Connection& connection) : connection_(connection) {}

    std::optional<QStringList> windowTitles() override;
    // Searches the windows windowTitles() lists, so what the user picked from
    // that list is what is found.
    std::optional<WindowId> findByTitle(const QString& title) override;
    // WM_DELETE_WINDOW when the window takes part in it, else the window
    // manager is asked (_NET_CLOSE_WINDOW).
    bool closePolitely(WindowId window) override;
    // SIGTERM to the window's process when it runs on this machine, else the
    // server drops the window's client connection.
    bool closeAbruptly(WindowId window) override;
    bool minimizeFirstWindowOf(std::int64_t pid, std::chrono::milliseconds timeout) override;

private:
    struct TopLevel {
        WindowId id;
        QString title;
    };
    std::optional<std::vector<TopLevel>> topLevelWindows();
    bool windowManagerRunning(Display* d);

    X11Connection& connection_;
};

}  // namespace zt::platform::linux_impl
