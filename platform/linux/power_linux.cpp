/*
 * Ends sessions, suspends and locks through logind, turning to services on the session bus where
 * the desktop has a say. An unforced session end asks the session manager first and logind only if
 * that fails, while locking asks logind first and the screen saver second. Suspending blocks its
 * caller until the sleep watch reports the end of the sleep.
 */
#include "platform/linux/power_linux.h"

#include <QDBusMessage>

namespace zt::platform::linux_impl {

namespace {

// Restart wins when both bits are set, and flags with neither bit mean a log-off.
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

// logind_ is declared before systemBus_ and so is initialised first; it gets its copy of the
// connection before the move.
LinuxPower::LinuxPower(QDBusConnection systemBus, QDBusConnection sessionBus, SleepBounds sleepBounds)
    : logind_(systemBus), sessionManager_(sessionBus), systemBus_(std::move(systemBus)), sessionBus_(sessionBus),
      sleepBounds_(sleepBounds)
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
    // A forced end skips the session manager, where applications could object. The logind calls
    // below receive true only when an unforced request has fallen through.
    if (!forced && sessionManager_.request(what))
        return true;
    switch (what) {
    case SessionEnd::ShutDown: return logind_.powerOff(!forced);
    case SessionEnd::Restart: return logind_.reboot(!forced);
    case SessionEnd::LogOff: return logind_.terminateOwnSession();
    }
    return false;
}

bool LinuxPower::suspend(bool hibernate, bool /*force*/, bool /*disableWakeEvents*/)
{
    // Callers restart their timing when this returns, so it must not return
    // before the sleep it asked for is over.
    LogindSleepWatch watch(systemBus_);
    // The watch is created before this request, so a sleep that begins at once falls within its
    // life. A refused request returns without waiting.
    if (!(hibernate ? logind_.hibernate() : logind_.suspend()))
        return false;
    watch.waitUntilAwake(sleepBounds_);
    return true;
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
    // Without this the bus might launch a screen saver service just to answer the call. An error
    // reply or no reply within ten seconds counts as not locked.
    message.setAutoStartService(false);
    return sessionBus_.call(message, QDBus::Block, 10000).type() == QDBusMessage::ReplyMessage;
}

}  // namespace zt::platform::linux_impl
