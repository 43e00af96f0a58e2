#include "platform/linux/session_probe.h"

#include "platform/linux/portal_capabilities.h"

#include <QDBusMessage>
#include <QSet>

#include <wayland-client.h>

#include <cstdlib>

namespace zt::platform::linux_impl {

namespace {

constexpr int kBusTimeoutMs = 2000;

Capability unavailable(const char* reasonId)
{
    Capability c;
    c.available = false;
    c.reasonId = QLatin1String(reasonId);
    return c;
}

Capability through(const QString& mechanism, const char* noteId = "")
{
    Capability c;
    c.mechanism = mechanism;
    c.noteId = QLatin1String(noteId);
    return c;
}

QStringList namesFrom(const QDBusConnection& bus, const char* method)
{
    QDBusMessage question = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QLatin1String(method));
    const QDBusMessage answer = bus.call(question, QDBus::Block, kBusTimeoutMs);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return {};
    return answer.arguments().constFirst().toStringList();
}

void onGlobal(void* data, wl_registry*, uint32_t, const char* interface, uint32_t)
{
    static_cast<QStringList*>(data)->append(QString::fromUtf8(interface));
}

void onGlobalRemove(void*, wl_registry*, uint32_t)
{
}

const wl_registry_listener kRegistryListener{onGlobal, onGlobalRemove};

}  // namespace

SessionType sessionTypeFrom(const QByteArray& waylandDisplay, const QByteArray& xdgSessionType)
{
    if (!waylandDisplay.isEmpty() || xdgSessionType == "wayland")
        return SessionType::Wayland;
    return SessionType::X11;
}

QStringList waylandGlobals()
{
    QStringList globals;
    wl_display* display = wl_display_connect(nullptr);
    if (!display)
        return globals;
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &globals);
    if (wl_display_roundtrip(display) < 0)
        globals.clear();
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return globals;
}

QStringList sessionBusNames(const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return {};
    QStringList names = namesFrom(bus, "ListNames");
    names += namesFrom(bus, "ListActivatableNames");
    names.removeDuplicates();
    return names;
}

SessionCapabilities capabilitiesFrom(const SessionFacts& facts)
{
    if (facts.session == SessionType::X11)
        return SessionCapabilities::x11();

    const QSet<QString> names(facts.busNames.cbegin(), facts.busNames.cend());
    const QSet<QString> globals(facts.waylandGlobals.cbegin(), facts.waylandGlobals.cend());
    const bool seat = globals.contains(QStringLiteral("wl_seat"));

    SessionCapabilities c;
    c.session = SessionType::Wayland;

    // Rootless Xwayland has no screen-saver extension, and where it has one it
    // counts X input only: the user typing into a native window would look idle.
    if (names.contains(QStringLiteral("org.gnome.Mutter.IdleMonitor")))
        c.idleTime = through(QStringLiteral("org.gnome.Mutter.IdleMonitor"));
    else if (seat && globals.contains(QStringLiteral("ext_idle_notifier_v1")))
        c.idleTime = through(QStringLiteral("ext-idle-notify-v1"), "002006");
    else if (seat && globals.contains(QStringLiteral("org_kde_kwin_idle")))
        c.idleTime = through(QStringLiteral("org_kde_kwin_idle"), "002006");
    else
        c.idleTime = unavailable("002000");

    // The portal's backends pass an inhibition on to GNOME's session manager,
    // else to org.freedesktop.ScreenSaver (used directly where it exists);
    // without either they accept it and nothing keeps the screen awake.
    const bool portal = names.contains(QStringLiteral("org.freedesktop.portal.Desktop"));
    if (names.contains(QStringLiteral("org.freedesktop.ScreenSaver")))
        c.screenSaverInhibit = through(QStringLiteral("org.freedesktop.ScreenSaver"));
    else if (portal && names.contains(QStringLiteral("org.gnome.SessionManager")))
        c.screenSaverInhibit = through(QStringLiteral("org.freedesktop.portal.Inhibit"));
    else
        c.screenSaverInhibit = unavailable(portal ? "002354" : "002001");

    // The X client list shows the Xwayland windows only, never the native ones.
    if (names.contains(QStringLiteral("org.kde.KWin")))
        c.windowList = through(QStringLiteral("org.kde.kwin.Scripting"));
    else if (globals.contains(QStringLiteral("zwlr_foreign_toplevel_manager_v1")))
        c.windowList = through(QStringLiteral("zwlr-foreign-toplevel-management-v1"));
    else
        c.windowList = unavailable("002002");

    // An X capture of a Wayland session is black, and XTest events reach the
    // Xwayland windows only.
    c.screenCapture = unavailable("002003");
    c.keyboardInput = unavailable("002004");
    c.pointerInput = unavailable("002005");
    // Xwayland sees the pointer only while it is over an X window: a point
    // picked over a native one would come out wrong.
    c.cursorPosition = unavailable("002352");
    return c;
}

SessionCapabilities probeSession(const QDBusConnection& sessionBus)
{
    SessionFacts facts;
    facts.session = sessionTypeFrom(qgetenv("WAYLAND_DISPLAY"), qgetenv("XDG_SESSION_TYPE"));
    if (facts.session == SessionType::X11)
        return capabilitiesFrom(facts);
    facts.busNames = sessionBusNames(sessionBus);
    facts.waylandGlobals = waylandGlobals();
    SessionCapabilities capabilities = capabilitiesFrom(facts);
    // Screenshots, keys and clicks reach native windows only through the
    // desktop's portals, which ask the user for permission; the screen saver
    // goes through them where nothing else keeps it off, if they can.
    const PortalCapabilities portals = probePortalCapabilities(sessionBus);
    capabilities.screenCapture = portals.screenCapture;
    capabilities.keyboardInput = portals.keyboardInput;
    capabilities.pointerInput = portals.pointerInput;
    if (capabilities.screenSaverInhibit.mechanism == QLatin1String("org.freedesktop.portal.Inhibit"))
        capabilities.screenSaverInhibit = portals.screenSaverInhibit;
    return capabilities;
}

}  // namespace zt::platform::linux_impl
