/*
 * Translates between what travels on the bus and the program's own values: process ids to and from
 * service names, window modes to and from words, and a property map into a record. The functions
 * keep no state, and input that does not fit gives 0, -1, an empty string or a default field
 * instead of an error.
 */
#include "app/instances/instance_bus.h"

namespace zt::app::instances {

namespace {
// The index is the window mode. Both lookups below use a fixed count of 4, which must change
// together with this list.
const char* const kModeWords[] = {"countdown", "minimized", "tray", "hidden"};
}

QString serviceName(qint64 pid)
{
    return QLatin1String(kServicePrefix) + QString::number(pid);
}

qint64 pidOfService(const QString& service)
{
    const QLatin1String prefix(kServicePrefix);
    if (!service.startsWith(prefix))
        return 0;
    bool ok = false;
    const qint64 pid = service.mid(prefix.size()).toLongLong(&ok);
    // The whole rest of the name must be a positive number: "12x", "0" or nothing after the prefix
    // gives 0.
    return ok && pid > 0 ? pid : 0;
}

QString windowModeWord(int mode)
{
    return mode >= 0 && mode < 4 ? QLatin1String(kModeWords[mode]) : QString();
}

int windowModeFromWord(const QString& word)
{
    for (int i = 0; i < 4; ++i) {
        if (word == QLatin1String(kModeWords[i]))
            return i;
    }
    return -1;
}

InstanceInfo instanceFromProperties(const QString& service, const QVariantMap& p)
{
    InstanceInfo i;
    i.service = service;
    i.pid = pidOfService(service);
    // A property missing from the map reads as an invalid QVariant, which converts to an empty
    // string, 0 or false.
    i.action = p.value(QStringLiteral("Action")).toString();
    i.condition = p.value(QStringLiteral("Condition")).toString();
    i.headline = p.value(QStringLiteral("Headline")).toString();
    i.remainingSeconds = p.value(QStringLiteral("RemainingSeconds")).toInt();
    const QString end = p.value(QStringLiteral("EndTime")).toString();
    if (!end.isEmpty())
        i.end = QDateTime::fromString(end, Qt::ISODate);
    i.paused = p.value(QStringLiteral("Paused")).toBool();
    i.windowMode = p.value(QStringLiteral("WindowMode")).toString();
    i.passwordProtected = p.value(QStringLiteral("PasswordProtected")).toBool();
    return i;
}

}  // namespace zt::app::instances
