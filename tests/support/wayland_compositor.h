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
    // ":<n>" of its Xwayland and the cookie file; empty for sway, which starts
    // its Xwayland only when an X client asks.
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

}  // namespace zt::test
