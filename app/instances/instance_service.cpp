/*
 * Puts the scheduler's current run on the session bus and takes it off again. runChanged()
 * compares what the scheduler wants with what is registered and queues at most one apply(), which
 * makes the change from the event loop. The property getters read a fresh summary from the
 * scheduler on each call, so no run data is stored here, and the three slots pass the request on
 * and turn the result into an answer word.
 */
#include "app/instances/instance_service.h"

#include "app/instances/instance_bus.h"
#include "engine/scheduler.h"

#include <QCoreApplication>
#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QTimer>
#include <cstdio>

namespace zt::app::instances {

namespace {

// NoRun leaves the switch and shares the final return, so a value outside the enumeration would
// also be answered as no run.
QString answer(engine::RemoteAnswer a)
{
    switch (a) {
    case engine::RemoteAnswer::Done:
        return QLatin1String(kAnswerDone);
    case engine::RemoteAnswer::PasswordRequired:
        return QLatin1String(kAnswerPasswordRequired);
    case engine::RemoteAnswer::NoRun:
        break;
    }
    return QLatin1String(kAnswerNoRun);
}

}  // namespace

InstanceService::InstanceService(engine::Scheduler& scheduler)
    : scheduler_(scheduler)
{
}

InstanceService::~InstanceService()
{
    // Asking for sessionBus() can open a connection, so a service that registered nothing leaves
    // before that.
    if (!registered_)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    bus.unregisterObject(QLatin1String(kObjectPath));
    bus.unregisterService(serviceName(QCoreApplication::applicationPid()));
}

void InstanceService::runChanged()
{
    const bool wanted = scheduler_.runsForOthers();
    // The end of a run clears the failure mark, so the next run tries the bus again.
    if (!wanted)
        unreachable_ = false;
    // Nothing is queued while a change is already waiting, when the registration already fits, or
    // after a failed attempt in this run.
    if (pending_ || wanted == registered_ || (wanted && unreachable_))
        return;
    pending_ = true;
    // Passing this as the context drops the call if the service is destroyed before the timer
    // fires.
    QTimer::singleShot(0, this, [this] {
        pending_ = false;
        apply();
    });
}

void InstanceService::apply()
{
    // The scheduler is asked again because the run may have changed since the timer was set; one
    // that started and ended in between needs no bus call.
    const bool wanted = scheduler_.runsForOthers();
    if (wanted == registered_)
        return;
    QDBusConnection bus = QDBusConnection::sessionBus();
    const QString name = serviceName(QCoreApplication::applicationPid());
    if (!wanted) {
        bus.unregisterObject(QLatin1String(kObjectPath));
        bus.unregisterService(name);
        registered_ = false;
        return;
    }
    if (!bus.isConnected()) {
        unreachable_ = true;  // said once per run, not at every tick
        std::fprintf(stderr, "zentor-timer: no session bus, so other starts cannot reach this task: %s\n",
                     qPrintable(bus.lastError().message()));
        return;
    }
    // The object is registered before the name, so whoever sees the name can already reach the
    // object.
    if (!bus.registerObject(QLatin1String(kObjectPath), this,
                            QDBusConnection::ExportAllSlots | QDBusConnection::ExportAllProperties)
        || !bus.registerService(name)) {
        std::fprintf(stderr, "zentor-timer: cannot take the name %s on the session bus: %s\n", qPrintable(name),
                     qPrintable(bus.lastError().message()));
        // The object may be up although the name was refused; removing it leaves no half-finished
        // registration.
        bus.unregisterObject(QLatin1String(kObjectPath));
        unreachable_ = true;
        return;
    }
    registered_ = true;
}

QString InstanceService::action() const
{
    return scheduler_.Summary().action;
}

QString InstanceService::condition() const
{
    return scheduler_.Summary().condition;
}

QString InstanceService::headline() const
{
    return scheduler_.Summary().headline;
}

int InstanceService::remainingSeconds() const
{
    return scheduler_.Summary().remainingSeconds;
}

QString InstanceService::endTime() const
{
    const QDateTime end = scheduler_.Summary().end;
    if (!end.isValid())
        return {};
    // A plain local time is written without a zone. With the offset fixed first the text carries
    // it, so 18:00 two hours ahead of UTC ends in "+02:00".
    return end.toOffsetFromUtc(end.offsetFromUtc()).toString(Qt::ISODate);
}

bool InstanceService::paused() const
{
    return scheduler_.Summary().paused;
}

QString InstanceService::windowMode() const
{
    return windowModeWord(scheduler_.Summary().windowMode);
}

bool InstanceService::passwordProtected() const
{
    return scheduler_.Summary().passwordProtected;
}

QString InstanceService::Show()
{
    return answer(scheduler_.RemoteShow());
}

QString InstanceService::Abort()
{
    return answer(scheduler_.RemoteAbort());
}

QString InstanceService::Pause()
{
    return answer(scheduler_.RemotePause());
}

}  // namespace zt::app::instances
