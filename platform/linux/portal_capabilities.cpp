/*
 * Turns blocking D-Bus property reads into four offered-or-refused answers. The probe reads its
 * numeric properties one after another on the calling thread, and a read that fails counts the
 * same as a feature that is not there. Device and source types are asked for only once
 * RemoteDesktop has given a version. Nothing is kept between probes, so a later call sees portals
 * that have come or gone since.
 */
#include "platform/linux/portal_capabilities.h"

#include "platform/linux/portal_request.h"

#include <QDBusMessage>
#include <QDBusVariant>
#include <optional>

namespace zt::platform::linux_impl {

namespace {

// Bits of RemoteDesktop.AvailableDeviceTypes and ScreenCast.AvailableSourceTypes.
constexpr uint kKeyboard = 1;
constexpr uint kPointer = 2;
constexpr uint kMonitor = 1;

// An error reply, a timeout, an empty answer and a value that is no number all end as nullopt, so
// callers need not tell them apart.
std::optional<uint> portalProperty(const QDBusConnection& bus, const QString& interface, const QString& name,
                                   int timeoutMs)
{
    QDBusMessage get = QDBusMessage::createMethodCall(QLatin1String(kPortalService), QLatin1String(kPortalPath),
                                                      QStringLiteral("org.freedesktop.DBus.Properties"),
                                                      QStringLiteral("Get"));
    get.setArguments({interface, name});
    const QDBusMessage reply = bus.call(get, QDBus::Block, timeoutMs);
    if (reply.type() != QDBusMessage::ReplyMessage || reply.arguments().isEmpty())
        return std::nullopt;
    bool ok = false;
    // Properties.Get wraps its result in a D-Bus variant, which has to be unwrapped before the
    // conversion; ok tells a real 0 from a failed conversion.
    const uint value = reply.arguments().constFirst().value<QDBusVariant>().variant().toUInt(&ok);
    return ok ? std::optional<uint>(value) : std::nullopt;
}

// Leaves available at Capability's default; refused() is the one that sets it.
Capability offered(const char* mechanism, const char* noteId)
{
    Capability c;
    c.mechanism = QLatin1String(mechanism);
    c.noteId = QLatin1String(noteId);
    return c;
}

Capability refused(const char* reasonId)
{
    Capability c;
    c.available = false;
    c.reasonId = QLatin1String(reasonId);
    return c;
}

}  // namespace

// At most five reads run in sequence, so a timeout of 3000 ms can hold the caller for nearly 15
// seconds; without RemoteDesktop there are three.
PortalCapabilities probePortalCapabilities(const QDBusConnection& sessionBus, int timeoutMs)
{
    PortalCapabilities caps;
    const auto screenshot = portalProperty(sessionBus, QStringLiteral("org.freedesktop.portal.Screenshot"),
                                           QStringLiteral("version"), timeoutMs);
    caps.screenCapture = screenshot ? offered("org.freedesktop.portal.Screenshot", "002250") : refused("002252");

    // Input needs a remote-control session offering the device; a click at a
    // fixed point also needs a screen-cast stream, since absolute pointer
    // positions are given within a stream.
    const auto remote = portalProperty(sessionBus, QStringLiteral("org.freedesktop.portal.RemoteDesktop"),
                                       QStringLiteral("version"), timeoutMs);
    const uint devices = remote ? portalProperty(sessionBus, QStringLiteral("org.freedesktop.portal.RemoteDesktop"),
                                                 QStringLiteral("AvailableDeviceTypes"), timeoutMs)
                                      .value_or(0)
                                : 0;
    const uint sources = remote ? portalProperty(sessionBus, QStringLiteral("org.freedesktop.portal.ScreenCast"),
                                                 QStringLiteral("AvailableSourceTypes"), timeoutMs)
                                      .value_or(0)
                                : 0;
    caps.keyboardInput = (devices & kKeyboard) ? offered("org.freedesktop.portal.RemoteDesktop", "002251")
                                               : refused("002253");
    // With devices 3 and sources 1 both bits are found and the pointer is offered; with sources 2
    // the monitor bit is missing, so the pointer is refused while the keyboard stays offered.
    caps.pointerInput = ((devices & kPointer) && (sources & kMonitor))
                            ? offered("org.freedesktop.portal.RemoteDesktop", "002251")
                            : refused("002254");

    // The portal's front end is on the bus whenever any backend runs, but it
    // offers Inhibit only where one of them implements it.
    const auto inhibit = portalProperty(sessionBus, QStringLiteral("org.freedesktop.portal.Inhibit"),
                                        QStringLiteral("version"), timeoutMs);
    caps.screenSaverInhibit = inhibit ? offered("org.freedesktop.portal.Inhibit", "") : refused("002350");
    return caps;
}

}  // namespace zt::platform::linux_impl
