#pragma once
#include <QDBusConnection>
#include <QString>

namespace zt::platform::linux_impl {

// Whether `name` has an owner on `bus`, asked with a bounded wait: a bus that
// hangs must not hold the user interface for Qt's default 25 seconds.
bool serviceOnBus(const QDBusConnection& bus, const QString& name, int timeoutMs = 2000);

}  // namespace zt::platform::linux_impl
