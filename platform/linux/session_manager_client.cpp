/*
 * Turns one wish to end the session into a D-Bus call per supported desktop and tries them in a
 * fixed order until one is answered without an error. The builder functions only fill in a
 * Request; SessionManagerClient::request does all the bus traffic. An error or a timeout moves on
 * to the next candidate, so the waits add up: with the default 10 seconds, four services that
 * never answer block the caller for about 40.
 */
#include "platform/linux/session_manager_client.h"

#include "platform/linux/dbus_names.h"

#include <QDBusMessage>
#include <QString>
#include <QVariantList>

namespace zt::platform::linux_impl {

namespace {

struct Request {
    QString service;
    QString path;
    QString interface;
    QString method;
    QVariantList args;
};

// GNOME: Logout mode 1 skips the confirmation dialog but still lets
// applications inhibit; mode 2 would force.
Request gnomeRequest(SessionEnd what)
{
    // Method and arguments start empty; the switch must set the method for each SessionEnd value,
    // while the arguments stay empty where the call takes none.
    Request r{QStringLiteral("org.gnome.SessionManager"), QStringLiteral("/org/gnome/SessionManager"),
              QStringLiteral("org.gnome.SessionManager"), {}, {}};
    switch (what) {
    case SessionEnd::ShutDown: r.method = QStringLiteral("Shutdown"); break;
    case SessionEnd::Restart: r.method = QStringLiteral("Reboot"); break;
    // D-Bus matches argument types strictly: uint(1) is sent as unsigned, a plain 1 would go out
    // as a signed integer.
    case SessionEnd::LogOff: r.method = QStringLiteral("Logout"); r.args = {uint(1)}; break;
    }
    return r;
}

// Plasma 5.25 and later.
Request plasmaRequest(SessionEnd what)
{
    Request r{QStringLiteral("org.kde.Shutdown"), QStringLiteral("/Shutdown"), QStringLiteral("org.kde.Shutdown"),
              {}, {}};
    switch (what) {
    case SessionEnd::ShutDown: r.method = QStringLiteral("logoutAndShutdown"); break;
    case SessionEnd::Restart: r.method = QStringLiteral("logoutAndReboot"); break;
    case SessionEnd::LogOff: r.method = QStringLiteral("logout"); break;
    }
    return r;
}

// Older Plasma: logout(confirm, type, mode) with confirm 0 = no dialog,
// type 0 = log off only, 1 = reboot, 2 = halt, mode -1 = the desktop's default.
Request ksmserverRequest(SessionEnd what)
{
    // Restart, for example, gives type 1 and so the call logout(0, 1, -1).
    const int type = what == SessionEnd::ShutDown ? 2 : what == SessionEnd::Restart ? 1 : 0;
    return Request{QStringLiteral("org.kde.ksmserver"), QStringLiteral("/KSMServer"),
                   QStringLiteral("org.kde.KSMServerInterface"), QStringLiteral("logout"), {0, type, -1}};
}

// Xfce: allow_save keeps the user's "save session" behaviour of its own logout.
Request xfceRequest(SessionEnd what)
{
    Request r{QStringLiteral("org.xfce.SessionManager"), QStringLiteral("/org/xfce/SessionManager"),
              QStringLiteral("org.xfce.Session.Manager"), {}, {}};
    switch (what) {
    case SessionEnd::ShutDown: r.method = QStringLiteral("Shutdown"); r.args = {true}; break;
    case SessionEnd::Restart: r.method = QStringLiteral("Restart"); r.args = {true}; break;
    // Logout takes one more argument in front, whether to show the dialog; the second is
    // allow_save.
    case SessionEnd::LogOff: r.method = QStringLiteral("Logout"); r.args = {false, true}; break;
    }
    return r;
}

}  // namespace

SessionManagerClient::SessionManagerClient(QDBusConnection sessionBus, std::chrono::milliseconds timeout)
    : bus_(std::move(sessionBus)), timeout_(timeout)
{
}

bool SessionManagerClient::request(SessionEnd what) const
{
    if (!bus_.isConnected())
        return false;
    // The newer Plasma interface stands before the older one, so it is preferred where both are
    // present.
    const Request candidates[] = {gnomeRequest(what), plasmaRequest(what), ksmserverRequest(what),
                                  xfceRequest(what)};
    for (const Request& candidate : candidates) {
        if (!serviceOnBus(bus_, candidate.service))
            continue;
        QDBusMessage message =
            QDBusMessage::createMethodCall(candidate.service, candidate.path, candidate.interface, candidate.method);
        message.setArguments(candidate.args);
        // Never start a session manager just to ask it this.
        message.setAutoStartService(false);
        const QDBusMessage reply = bus_.call(message, QDBus::Block, static_cast<int>(timeout_.count()));
        // A reply means the manager accepted the request, not that the session is over: an
        // application may still object.
        if (reply.type() == QDBusMessage::ReplyMessage)
            return true;
    }
    return false;
}

}  // namespace zt::platform::linux_impl
