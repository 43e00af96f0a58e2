#pragma once
// A headless Wayland compositor for tests, as a desktop session would run it:
// its own runtime folder (mode 0700), the session bus the test gives it, and
// (for mutter and KWin) its rootless Xwayland. Stopped with the guard, also
// when the test fails. One per test program: they take a few seconds to start.
#include "tests/support/dbus_bus.h"

#include <chrono>
#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace zt::test {

enum class CompositorKind { Mutter, KWin, Sway };

class WaylandCompositor {
public:
    // Throws std::runtime_error when the compositor (or its Xwayland) does not
    // come up within the timeout.
    WaylandCompositor(CompositorKind kind, const PrivateBus& sessionBus,
                      std::chrono::milliseconds timeout = std::chrono::seconds(40));
    ~WaylandCompositor();
    WaylandCompositor(const WaylandCompositor&) = delete;
    WaylandCompositor& operator=(const WaylandCompositor&) = delete;

    CompositorKind kind() const { return kind_; }
    const std::string& runtimeDir() const { return runtimeDir_; }
    // WAYLAND_DISPLAY, a socket name inside runtimeDir().
    const std::string& socket() const { return socket_; }
    // ":<n>" of its Xwayland and the cookie file (none for sway, whose
    // Xwayland lets in the test's user by name instead).
    const std::string& xDisplay() const { return xDisplay_; }
    const std::string& xAuthority() const { return xAuthority_; }
    // What a client of this session finds in its environment: the runtime
    // folder, the Wayland socket, the X display, the session type and the
    // session bus (also for sway, which itself runs without one).
    std::vector<std::pair<std::string, std::string>> clientEnvironment() const;
    // Sets clientEnvironment() in this process until the guard is destroyed.
    void exportEnvironment();

    pid_t pid() const { return pid_; }

private:
    void waitForSwayXwayland();
    void start(const PrivateBus& sessionBus);
    void waitForXwayland();
    void shutdown();

    CompositorKind kind_;
    std::chrono::milliseconds timeout_;
    std::string runtimeDir_;
    std::string socket_;
    std::string xDisplay_;
    std::string xAuthority_;
    std::string sessionBus_;
    pid_t pid_ = -1;
    std::vector<std::pair<std::string, std::string>> previousEnvironment_;  // restored on destruction
    bool exported_ = false;
};

// The desktop portals of a wlroots session, as the desktop starts them on its
// session bus: PipeWire, xdg-desktop-portal-wlr (screenshots and screen casts)
// and xdg-desktop-portal-gtk (the Access dialog without which the front end
// offers no Screenshot), then xdg-desktop-portal itself. They run as the
// test's user, who owns the bus. Stopped with the guard, also on failure.
class DesktopPortals {
public:
    // Throws std::runtime_error when a part does not come up within the timeout.
    DesktopPortals(const WaylandCompositor& compositor, const PrivateBus& sessionBus,
                   std::chrono::milliseconds timeout = std::chrono::seconds(30));
    ~DesktopPortals();
    DesktopPortals(const DesktopPortals&) = delete;
    DesktopPortals& operator=(const DesktopPortals&) = delete;

private:
    void shutdown();
    std::vector<pid_t> pids_;
};

}  // namespace zt::test
