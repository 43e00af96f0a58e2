#pragma once
#include <QDBusConnection>
#include <chrono>

namespace zt::platform::linux_impl {

enum class SessionEnd { LogOff, ShutDown, Restart };

// The desktop's own session manager on the session bus. Ending the session
// through it lets running applications save their work or object first, which
// is what an unforced shut down, restart or log off is for.
class SessionManagerClient {
public:
    explicit SessionManagerClient(QDBusConnection sessionBus,
                                  std::chrono::milliseconds timeout = std::chrono::seconds(10));

    // Asks the first session manager running on the bus (GNOME and the desktops
    // sharing its interface, KDE Plasma, Xfce) to end the session. False when
    // none runs or every one present answered with an error.
    bool request(SessionEnd what) const;

private:
    QDBusConnection bus_;
    std::chrono::milliseconds timeout_;
};

}  // namespace zt::platform::linux_impl
