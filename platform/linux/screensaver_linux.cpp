/*
 * Takes one inhibition of the screen saver and later gives it back. setActive(false) picks the
 * route: outside Wayland the session bus service and then the X server, in Wayland just the one
 * the mechanism string names. The route that succeeded leaves its mark in cookie_, xSuspended_ or
 * portalRequest_, and setActive(true) and the destructor go by these marks to undo it.
 * useWaylandMechanism has to come before the setActive(false) it is meant to steer.
 */
#include "platform/linux/screensaver_linux.h"

#include "platform/linux/dbus_names.h"

#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QVariantMap>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

namespace zt::platform::linux_impl {

namespace {
const QString kService = QStringLiteral("org.freedesktop.ScreenSaver");
const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");
constexpr int kCallTimeoutMs = 5000;
}  // namespace

LinuxScreenSaver::LinuxScreenSaver() : LinuxScreenSaver(QDBusConnection::sessionBus(), QByteArray())
{
}

LinuxScreenSaver::LinuxScreenSaver(QDBusConnection sessionBus, QByteArray displayName)
    : sessionBus_(std::move(sessionBus)), displayName_(std::move(displayName))
{
}

LinuxScreenSaver::~LinuxScreenSaver()
{
    // Release before closing: resuming the X saver still needs display_.
    setActive(true);
    if (display_)
        XCloseDisplay(display_);
}

// After this call setActive(false) no longer turns to the X server, and a mechanism it doesn't
// know, or an empty one, makes it return false.
void LinuxScreenSaver::useWaylandMechanism(const QString& mechanism)
{
    wayland_ = true;
    waylandMechanism_ = mechanism;
}

bool LinuxScreenSaver::setActive(bool active)
{
    if (active) {
        bool released = true;
        // The call stands to the left of && so that it runs even when an earlier release has
        // failed.
        if (cookie_)
            released = uninhibitOverDBus() && released;
        if (xSuspended_)
            released = suspendOnX(false) && released;
        if (!portalRequest_.isEmpty())
            released = releasePortal() && released;
        return released;
    }
    // A second request would overwrite the stored cookie or path, and the first inhibition could
    // then no longer be released by it.
    if (cookie_ || xSuspended_ || !portalRequest_.isEmpty())
        return true;
    if (!wayland_)
        return inhibitOverDBus() || suspendOnX(true);
    if (waylandMechanism_ == kService)
        return inhibitOverDBus();
    if (waylandMechanism_ == QLatin1String("org.freedesktop.portal.Inhibit"))
        return inhibitOverPortal();
    return false;
}

bool LinuxScreenSaver::inhibitOverPortal()
{
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.portal.Desktop"), QStringLiteral("/org/freedesktop/portal/desktop"),
        QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"));
    // The portal's flags are a bit mask; 8 sets the idle bit alone, so suspend and logout are not
    // inhibited.
    constexpr uint kInhibitIdle = 8;
    message.setArguments({QString(), kInhibitIdle,
                          QVariantMap{{QStringLiteral("reason"), QStringLiteral("A task keeps the screen saver off")}}});
    const QDBusMessage reply = sessionBus_.call(message, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // A reply that carries no object path casts to an empty one, which counts as failure because
    // nothing could be closed later.
    portalRequest_ = qvariant_cast<QDBusObjectPath>(reply.arguments().constFirst()).path();
    return !portalRequest_.isEmpty();
}

bool LinuxScreenSaver::releasePortal()
{
    QDBusMessage message = QDBusMessage::createMethodCall(QStringLiteral("org.freedesktop.portal.Desktop"),
                                                          portalRequest_, QStringLiteral("org.freedesktop.portal.Request"),
                                                          QStringLiteral("Close"));
    // A portal started just for this call would not know the request.
    message.setAutoStartService(false);
    const QDBusMessage reply = sessionBus_.call(message, QDBus::Block, kCallTimeoutMs);
    // Cleared whatever the reply, so a failed Close is not repeated and the next setActive(false)
    // asks anew.
    portalRequest_.clear();
    return reply.type() == QDBusMessage::ReplyMessage;
}

bool LinuxScreenSaver::inhibitOverDBus()
{
    if (!serviceOnBus(sessionBus_, kService))
        return false;
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("Inhibit"));
    message.setArguments({QStringLiteral("Zentor Timer"), QStringLiteral("A task keeps the screen saver off")});
    const QDBusMessage reply = sessionBus_.call(message, QDBus::Block, kCallTimeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return false;
    // Being an optional, cookie_ counts as held even when the service hands out 0.
    cookie_ = reply.arguments().first().toUInt();
    return true;
}

bool LinuxScreenSaver::uninhibitOverDBus()
{
    QDBusMessage message = QDBusMessage::createMethodCall(kService, kPath, kInterface, QStringLiteral("UnInhibit"));
    // Needs a held cookie; setActive checks that before calling.
    message.setArguments({*cookie_});
    message.setAutoStartService(false);
    const QDBusMessage reply = sessionBus_.call(message, QDBus::Block, kCallTimeoutMs);
    // The cookie is worthless after a failure too (the service went away or
    // forgot it), so it is dropped either way.
    cookie_.reset();
    return reply.type() == QDBusMessage::ReplyMessage;
}

bool LinuxScreenSaver::suspendOnX(bool suspend)
{
    // Opened on first use and then kept, since the server drops a client's suspension when it
    // disconnects.
    if (!display_) {
        display_ = XOpenDisplay(displayName_.isEmpty() ? nullptr : displayName_.constData());
        if (!display_)
            return false;
    }
    int eventBase = 0;
    int errorBase = 0;
    if (!XScreenSaverQueryExtension(display_, &eventBase, &errorBase))
        return false;
    // The server counts suspensions per client, hence the flag that keeps
    // every suspend paired with one resume.
    XScreenSaverSuspend(display_, suspend ? True : False);
    // Xlib only buffers the request, and no later call here would be sure to send it.
    XFlush(display_);
    xSuspended_ = suspend;
    return true;
}

}  // namespace zt::platform::linux_impl
