#include "app/run/engine_timers.h"

#include <algorithm>

namespace zt::app::run {

using engine::EngineTimer;

namespace {
constexpr int kSecond = 1000;
}

EngineTimers::EngineTimers(Handlers handlers, QObject* parent)
    : QObject(parent)
    , handlers_(std::move(handlers))
{
    const std::pair<QTimer*, const char*> named[] = {
        {&tick_, "Timer1"},
        {&idle_, "IdleTimer"},
        {&stopwatch_, "Timer_stoper"},
    };
    for (auto [t, name] : named)
        t->setObjectName(QLatin1String(name));
    for (QTimer* t : {&tick_, &idle_, &stopwatch_}) {
        t->setTimerType(Qt::PreciseTimer);
        t->setInterval(kSecond);
        connect(t, &QTimer::timeout, this, [this, t] { fired(*t); });
    }
}

QTimer* EngineTimers::timer(EngineTimer which)
{
    return const_cast<QTimer*>(std::as_const(*this).timer(which));
}

const QTimer* EngineTimers::timer(EngineTimer which) const
{
    switch (which) {
    case EngineTimer::Tick:
        return &tick_;
    case EngineTimer::Idle:
        return &idle_;
    case EngineTimer::Stopwatch:
        return &stopwatch_;
    case EngineTimer::UpdateCheckDelay:
    case EngineTimer::ReminderDelay:
        break;
    }
    return nullptr;
}

bool EngineTimers::running(EngineTimer which) const
{
    const QTimer* t = timer(which);
    return t && t->isActive();
}

void EngineTimers::setTimerRunning(EngineTimer which, bool on)
{
    QTimer* found = timer(which);
    if (!found) {
        if (!on && handlers_.stopStartDelays)
            handlers_.stopStartDelays();
        return;
    }
    QTimer& t = *found;
    if (!on) {
        t.stop();
        return;
    }
    // A start begins a fresh interval. The trigger tick sets the pace: the
    // others restart with it, and the idle timer, when it starts while the
    // tick runs, first waits for the tick's next beat, then keeps its pace.
    if (&t == &tick_) {
        tick_.start(kSecond);
        for (QTimer* other : {&idle_, &stopwatch_}) {
            if (other->isActive())
                other->start(kSecond);
        }
    } else if (&t == &idle_ && tick_.isActive()) {
        t.start(std::max(1, tick_.remainingTime()));
    } else {
        t.start(kSecond);
    }
}

void EngineTimers::fired(QTimer& which)
{
    // A timer that waited for the pace of the trigger tick goes on at one second.
    if (which.interval() != kSecond)
        which.start(kSecond);
    if (&which == &tick_) {
        if (handlers_.tick)
            handlers_.tick();
    } else if (&which == &idle_) {
        if (handlers_.idleTick)
            handlers_.idleTick();
    } else if (handlers_.stopwatch) {
        handlers_.stopwatch();
    }
}

}  // namespace zt::app::run
