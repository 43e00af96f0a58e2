#pragma once
#include "platform/notifications.h"

#include <QDBusConnection>
#include <QObject>
#include <optional>

class QDBusPendingCall;

namespace zt::platform::linux_impl {

// The desktop's notification server (org.freedesktop.Notifications on the
// session bus). Every call is asynchronous: a server that hangs costs the user
// interface nothing, and one that does not answer within the bound counts as
// absent. Updates sent while an earlier call is under way are folded into one.
class DbusNotifications : public QObject, public Notifications {
    Q_OBJECT
public:
    // `sessionBus` is connected on first use only, so a program that never
    // shows a notification never touches the bus.
    explicit DbusNotifications(QString appName = QStringLiteral("Zentor Timer"), int timeoutMs = 3000);
    DbusNotifications(QDBusConnection sessionBus, QString appName, int timeoutMs = 3000);
    ~DbusNotifications() override;

    void setEvents(NotificationEvents events) override;
    void show(const NotificationContent& content) override;
    void close() override;

private Q_SLOTS:
    void onActionInvoked(uint id, const QString& key);
    void onNotificationClosed(uint id, uint reason);

private:
    QDBusConnection& bus();
    bool subscribe();
    void askCapabilities();
    void sendLatest();
    void reportUnavailable();
    void closeOnServer(uint id);
    void watch(const QDBusPendingCall& call, std::function<void(const QDBusPendingCall&)> done);

    std::optional<QDBusConnection> bus_;
    QString appName_;
    int timeoutMs_;
    NotificationEvents events_;
    bool subscribed_ = false;
    // The content the desktop should show; empty once closed.
    std::optional<NotificationContent> wanted_;
    // The server's id of what it shows for us; 0: nothing.
    uint id_ = 0;
    // A call is under way; what it returns decides the next step.
    bool busy_ = false;
    // Whether the content in wanted_ was sent since it last changed.
    bool sent_ = false;
    // The server reads the body as markup: it is escaped, so a catalogue text
    // the user edited cannot turn into a link or a picture.
    bool bodyMarkup_ = false;
    // Bumped by close(): answers to calls made before belong to a closed notification.
    quint64 generation_ = 0;
};

}  // namespace zt::platform::linux_impl
