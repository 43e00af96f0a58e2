#include "platform/linux/notifications_dbus.h"

#include <QDBusMessage>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QMetaObject>
#include <QVariantMap>

namespace zt::platform::linux_impl {

namespace {
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");
const QString kInterface = QStringLiteral("org.freedesktop.Notifications");

// Urgency levels of the notification specification.
constexpr uchar kNormalUrgency = 1;
constexpr uchar kCriticalUrgency = 2;

QDBusMessage method(const QString& name)
{
    return QDBusMessage::createMethodCall(kService, kPath, kInterface, name);
}
}  // namespace

DbusNotifications::DbusNotifications(QString appName, int timeoutMs)
    : appName_(std::move(appName)), timeoutMs_(timeoutMs)
{
}

DbusNotifications::DbusNotifications(QDBusConnection sessionBus, QString appName, int timeoutMs)
    : bus_(std::move(sessionBus)), appName_(std::move(appName)), timeoutMs_(timeoutMs)
{
}

DbusNotifications::~DbusNotifications()
{
    // A warning must not outlive the program that would have acted on it.
    close();
}

QDBusConnection& DbusNotifications::bus()
{
    if (!bus_)
        bus_ = QDBusConnection::sessionBus();
    return *bus_;
}

void DbusNotifications::setEvents(NotificationEvents events)
{
    events_ = std::move(events);
}

bool DbusNotifications::subscribe()
{
    if (subscribed_)
        return true;
    const bool clicks = bus().connect(kService, kPath, kInterface, QStringLiteral("ActionInvoked"), this,
                                      SLOT(onActionInvoked(uint, QString)));
    const bool closes = bus().connect(kService, kPath, kInterface, QStringLiteral("NotificationClosed"), this,
                                      SLOT(onNotificationClosed(uint, uint)));
    subscribed_ = clicks && closes;
    return subscribed_;
}

void DbusNotifications::show(const NotificationContent& content)
{
    const bool fresh = !wanted_;
    wanted_ = content;
    sent_ = false;
    if (fresh && (!bus().isConnected() || !subscribe())) {
        reportUnavailable();
        return;
    }
    if (busy_)
        return;  // the answer to the call under way sends the latest content
    if (id_ == 0)
        askCapabilities();
    else
        sendLatest();
}

void DbusNotifications::close()
{
    ++generation_;
    wanted_.reset();
    sent_ = false;
    if (id_ != 0) {
        closeOnServer(id_);
        id_ = 0;
    }
}

void DbusNotifications::watch(const QDBusPendingCall& call, std::function<void(const QDBusPendingCall&)> done)
{
    busy_ = true;
    auto* watcher = new QDBusPendingCallWatcher(call, this);
    connect(watcher, &QDBusPendingCallWatcher::finished, this,
            [this, done = std::move(done)](QDBusPendingCallWatcher* w) {
                busy_ = false;
                done(*w);
                w->deleteLater();
            });
}

void DbusNotifications::askCapabilities()
{
    const quint64 generation = generation_;
    watch(bus().asyncCall(method(QStringLiteral("GetCapabilities")), timeoutMs_),
          [this, generation](const QDBusPendingCall& call) {
              if (generation != generation_) {
                  // Closed meanwhile; a notification shown since starts afresh.
                  if (wanted_)
                      askCapabilities();
                  return;
              }
              if (!wanted_)
                  return;
              const QDBusPendingReply<QStringList> reply(call);
              const bool needsButtons = !wanted_->buttons.empty();
              if (reply.isError() || (needsButtons && !reply.value().contains(QStringLiteral("actions")))) {
                  reportUnavailable();
                  return;
              }
              bodyMarkup_ = reply.value().contains(QStringLiteral("body-markup"));
              sendLatest();
          });
}

void DbusNotifications::sendLatest()
{
    const NotificationContent& c = *wanted_;
    QStringList actions;
    for (const NotificationButton& b : c.buttons)
        actions << b.key << b.label;
    QVariantMap hints;
    hints.insert(QStringLiteral("urgency"), QVariant::fromValue(c.critical ? kCriticalUrgency : kNormalUrgency));
    // An update of what is on the screen must not sound like a new arrival.
    if (id_ != 0)
        hints.insert(QStringLiteral("suppress-sound"), true);
    QDBusMessage notify = method(QStringLiteral("Notify"));
    // A critical notification never expires by itself: -1 would let the
    // server take it away while the user is not looking.
    notify << appName_ << id_ << c.icon << c.summary << (bodyMarkup_ ? c.body.toHtmlEscaped() : c.body) << actions << hints << (c.critical ? 0 : -1);
    sent_ = true;
    const quint64 generation = generation_;
    watch(bus().asyncCall(notify, timeoutMs_), [this, generation](const QDBusPendingCall& call) {
        const QDBusPendingReply<uint> reply(call);
        if (generation != generation_) {
            // Closed while the server was showing it: take it away again.
            if (!reply.isError() && reply.value() != 0)
                closeOnServer(reply.value());
            if (wanted_)
                askCapabilities();
            return;
        }
        if (reply.isError() || reply.value() == 0) {
            id_ = 0;
            reportUnavailable();
            return;
        }
        id_ = reply.value();
        if (wanted_ && !sent_)
            sendLatest();
    });
}

void DbusNotifications::closeOnServer(uint id)
{
    QDBusMessage message = method(QStringLiteral("CloseNotification"));
    message << id;
    message.setAutoStartService(false);
    // Nothing waits for the answer: a server that is gone has closed it anyway.
    bus().asyncCall(message, timeoutMs_);
}

void DbusNotifications::reportUnavailable()
{
    wanted_.reset();
    sent_ = false;
    const quint64 generation = generation_;
    // Never from inside show(): the caller is still in the middle of its step.
    QMetaObject::invokeMethod(
        this,
        [this, generation] {
            if (generation == generation_ && events_.unavailable)
                events_.unavailable();
        },
        Qt::QueuedConnection);
}

void DbusNotifications::onActionInvoked(uint id, const QString& key)
{
    if (id_ != 0 && id == id_ && events_.buttonClicked)
        events_.buttonClicked(key);
}

void DbusNotifications::onNotificationClosed(uint id, uint /*reason*/)
{
    if (id_ == 0 || id != id_)
        return;
    // Whatever is still under way belongs to the notification that is gone.
    ++generation_;
    id_ = 0;
    wanted_.reset();
    sent_ = false;
    if (events_.closedOnDesktop)
        events_.closedOnDesktop();
}

}  // namespace zt::platform::linux_impl
