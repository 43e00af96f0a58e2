#pragma once
#include "platform/screensaver.h"

#include <QByteArray>
#include <QDBusConnection>
#include <optional>

struct _XDisplay;

namespace zt::platform::linux_impl {

// Keeps the screen saver (and display power saving) off without touching the
// user's settings: the desktop's inhibit service on the session bus when there is
// one, else a suspension of the X server's saver on a connection kept open for
// it. In a Wayland session the X server's saver is not the desktop's, so there
// the portal's inhibit stands in for it. All are released when the program
// ends, so nothing outlives it.
class LinuxScreenSaver : public ScreenSaver {
public:
    LinuxScreenSaver();
    // `displayName` empty: $DISPLAY.
    LinuxScreenSaver(QDBusConnection sessionBus, QByteArray displayName);
    // How a Wayland session is asked, by the probe's mechanism:
    // "org.freedesktop.ScreenSaver", "org.freedesktop.portal.Inhibit" or
    // empty (nothing keeps the saver off there).
    void useWaylandMechanism(const QString& mechanism);
    ~LinuxScreenSaver() override;
    LinuxScreenSaver(const LinuxScreenSaver&) = delete;
    LinuxScreenSaver& operator=(const LinuxScreenSaver&) = delete;

    // Switching off while already off keeps the one inhibition; switching on
    // while nothing is held is a success.
    bool setActive(bool active) override;

private:
    bool inhibitOverDBus();
    bool uninhibitOverDBus();
    bool suspendOnX(bool suspend);
    bool inhibitOverPortal();
    bool releasePortal();

    QDBusConnection sessionBus_;
    QByteArray displayName_;
    std::optional<uint> cookie_;
    _XDisplay* display_ = nullptr;
    bool xSuspended_ = false;
    bool wayland_ = false;
    QString waylandMechanism_;
    QString portalRequest_;  // the object whose closing ends the portal's inhibition
};

}  // namespace zt::platform::linux_impl
