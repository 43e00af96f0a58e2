#include "platform/linux/power_linux.h"

#include <QDBusMessage>

namespace zt::platform::linux_impl {

namespace {

SessionEnd sessionEndOf(std::uint32_t flags)
{
    if (flags & EwxReboot)
        return SessionEnd::Restart;
    if (flags & EwxShutdown)
        return SessionEnd::ShutDown;
    return SessionEnd::LogOff;
}

}  // namespace

LinuxPower::LinuxPower() : LinuxPower(QDBusConnection::systemBus(), QDBusConnection::sessionBus())
{
}

LinuxPower::LinuxPower(QDBusConnection systemBus, QDBusConnection sessionBus)
    : logind_(std::move(systemBus)), sessionManager_(sessionBus), sessionBus_(sessionBus)
{
}

PowerAvailability LinuxPower::availability()
{
    PowerAvailability result;
    result.shutdown = logind_.can(QStringLiteral("CanPowerOff"));
    result.suspend = logind_.can(QStringLiteral("CanSuspend"));
    result.hibernate = logind_.can(QStringLiteral("CanHibernate"));
    return result;
}

bool LinuxPower::exitSession(std::uint32_t ewxFlags)
{
    const SessionEnd what = sessionEndOf(ewxFlags);
    const bool forced = (ewxFlags & EwxForce) != 0;
    if (!forced && sessionManager_.request(what))
        return true;
    switch (what) {
    case SessionEnd::ShutDown: return logind_.powerOff();
    case SessionEnd::Restart: return logind_.reboot();
    case SessionEnd::LogOff: return logind_.terminateOwnSession();
    }
    return false;
}

bool LinuxPower::suspend(bool hibernate, bool /*force*/, bool /*disableWakeEvents*/)
{
    return hibernate ? logind_.hibernate() : logind_.suspend();
}

bool LinuxPower::lockSession()
{
    if (logind_.lockOwnSession())
        return true;
    if (!sessionBus_.isConnected())
        return false;
    QDBusMessage message = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("/org/freedesktop/ScreenSaver"),
        QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("Lock"));
    message.setAutoStartService(false);
    return sessionBus_.call(message, QDBus::Block, 10000).type() == QDBusMessage::ReplyMessage;
}

}  // namespace zt::platform::linux_impl
