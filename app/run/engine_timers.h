#pragma once
// The scheduler's timers as QTimers: Timer1, IdleTimer and Timer_stoper every
// second. The one-second timers run in step, so a counting task wakes the
// program once a second rather than once per timer. The two start delays of
// the services (timer_aktualizacja, Timer_dotacje) belong to the services; the
// scheduler only ever stops them, which is handed on.
#include "engine/countdown_view.h"

#include <QObject>
#include <QTimer>
#include <functional>

namespace zt::app::run {

class EngineTimers : public QObject, public engine::TimerControl {
    Q_OBJECT
public:
    struct Handlers {
        std::function<void()> tick;       // Timer1
        std::function<void()> idleTick;   // IdleTimer
        std::function<void()> stopwatch;  // Timer_stoper
        std::function<void()> stopStartDelays;  // timer_aktualizacja and Timer_dotacje
    };
    explicit EngineTimers(Handlers handlers, QObject* parent = nullptr);

    void setTimerRunning(engine::EngineTimer timer, bool running) override;
    bool running(engine::EngineTimer timer) const;

private:
    // Null for the start delays, which live elsewhere.
    QTimer* timer(engine::EngineTimer which);
    const QTimer* timer(engine::EngineTimer which) const;
    void fired(QTimer& which);

    Handlers handlers_;
    QTimer tick_;
    QTimer idle_;
    QTimer stopwatch_;
};

}  // namespace zt::app::run
