/*
 * Asks the bus daemon itself whether a name has an owner, which does not start the service in
 * question; a closed connection, an error reply and a timeout all read as no.
 */
#include "platform/linux/dbus_names.h"

#include <QDBusMessage>

namespace zt::platform::linux_impl {

bool serviceOnBus(const QDBusConnection& bus, const QString& name, int timeoutMs)
{
    if (!bus.isConnected())
        return false;
    QDBusMessage question = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("NameHasOwner"));
    question << name;
    const QDBusMessage answer = bus.call(question, QDBus::Block, timeoutMs);
    return answer.type() == QDBusMessage::ReplyMessage && !answer.arguments().isEmpty()
           && answer.arguments().constFirst().toBool();
}

}  // namespace zt::platform::linux_impl
