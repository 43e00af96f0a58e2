/*
 * Makes one portal call and passes its outcome to a callback at most once. A request object
 * subscribes to the Response signal on a path worked out beforehand, sends the call, then waits
 * for the signal, a call error or the timer. Whichever comes first goes through finish(), which
 * also disposes of the object. The owner is its parent, so destroying the owner drops the request
 * without running the callback.
 */
#include "platform/linux/portal_request.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusObjectPath>
#include <QCoreApplication>

namespace zt::platform::linux_impl {

namespace {
const QString kRequestInterface = QStringLiteral("org.freedesktop.portal.Request");
}

// The process id and a running counter keep tokens distinct: process 4321 gets zentor_4321_1, then
// zentor_4321_2.
QString PortalRequest::freshToken()
{
    static quint64 counter = 0;
    return QStringLiteral("zentor_%1_%2").arg(QCoreApplication::applicationPid()).arg(++counter);
}

// The portal builds the path from the caller's unique bus name without its colon and with dots as
// underscores, so :1.42 becomes 1_42.
QString PortalRequest::pathFor(const QDBusConnection& bus, const QString& kind, const QString& token)
{
    QString sender = bus.baseService();
    sender.remove(0, sender.startsWith(QLatin1Char(':')) ? 1 : 0);
    sender.replace(QLatin1Char('.'), QLatin1Char('_'));
    return QStringLiteral("/org/freedesktop/portal/desktop/%1/%2/%3").arg(kind, sender, token);
}

PortalRequest::PortalRequest(const QDBusConnection& bus, QObject* owner, Done done)
    : QObject(owner), bus_(bus), done_(std::move(done))
{
    timer_.setSingleShot(true);
    connect(&timer_, &QTimer::timeout, this, [this] {
        if (!path_.isEmpty()) {
            // Asks the portal to withdraw the request, such as a dialog still open. The call does
            // not block, and the caller is answered without waiting for it.
            bus_.call(QDBusMessage::createMethodCall(QLatin1String(kPortalService), path_, kRequestInterface,
                                                     QStringLiteral("Close")),
                      QDBus::NoBlock);
        }
        finish(kPortalNoAnswer, {});
    });
}

// Follows one path at a time: a new path replaces the old subscription, and the current one is
// left as it is.
bool PortalRequest::listenOn(const QString& path)
{
    if (path == path_)
        return true;
    if (!path_.isEmpty())
        bus_.disconnect(QLatin1String(kPortalService), path_, kRequestInterface, QStringLiteral("Response"), this,
                        SLOT(onResponse(uint, QVariantMap)));
    path_ = path;
    return bus_.connect(QLatin1String(kPortalService), path_, kRequestInterface, QStringLiteral("Response"), this,
                        SLOT(onResponse(uint, QVariantMap)));
}

void PortalRequest::start(const QDBusConnection& bus, const QString& interface, const QString& method,
                          const QVariantList& leading, QVariantMap options, int timeoutMs, QObject* owner,
                          Done done)
{
    auto* request = new PortalRequest(bus, owner, std::move(done));
    const QString token = freshToken();
    options.insert(QStringLiteral("handle_token"), token);
    // Listening before the call means a Response sent straight after the reply
    // cannot slip past.
    if (!request->listenOn(pathFor(bus, QStringLiteral("request"), token))) {
        // Queued so that the callback does not run while start() is still on the caller's stack.
        QMetaObject::invokeMethod(
            request,
            [request] {
                request->finish(kPortalCallFailed,
                                {{QStringLiteral("error"), request->bus_.lastError().message()}});
            },
            Qt::QueuedConnection);
        return;
    }
    QDBusMessage call =
        QDBusMessage::createMethodCall(QLatin1String(kPortalService), QLatin1String(kPortalPath), interface, method);
    QVariantList args = leading;
    args << options;
    call.setArguments(args);
    // This bounds the wait for the Response, the user's decision included; the timeout given to
    // asyncCall covers just the method's reply, which carries the request path.
    request->timer_.start(timeoutMs);
    auto* watcher = new QDBusPendingCallWatcher(bus.asyncCall(call, timeoutMs), request);
    connect(watcher, &QDBusPendingCallWatcher::finished, request, [request](QDBusPendingCallWatcher* w) {
        w->deleteLater();
        const QDBusPendingReply<QDBusObjectPath> reply = *w;
        if (reply.isError()) {
            request->finish(kPortalCallFailed, {{QStringLiteral("error"), reply.error().message()}});
            return;
        }
        // Older portals chose the path themselves.
        request->listenOn(reply.value().path());
    });
}

void PortalRequest::onResponse(uint response, const QVariantMap& results)
{
    finish(response, results);
}

void PortalRequest::finish(uint response, const QVariantMap& results)
{
    // A timeout, an error and a Response can still arrive one after another before the object is
    // deleted; the first one wins.
    if (finished_)
        return;
    finished_ = true;
    timer_.stop();
    bus_.disconnect(QLatin1String(kPortalService), path_, kRequestInterface, QStringLiteral("Response"), this,
                    SLOT(onResponse(uint, QVariantMap)));
    Done done = std::move(done_);
    // Deletion is deferred because this runs inside handlers of the object's own timer, watcher
    // and signal. The callback is moved out and run last, so it may start the next request.
    deleteLater();
    done(response, results);
}

}  // namespace zt::platform::linux_impl
