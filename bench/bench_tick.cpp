// One trigger tick: the heaviest one that does not fire (a Screenshot task,
// whose path with placeholders is expanded on every tick) and a plain one.
#include "tests/unit/engine/scheduler_harness.h"

#include <benchmark/benchmark.h>

namespace {

using zt::engine::testing::Harness;

void runTicks(benchmark::State& state, Harness& h)
{
    h.scheduler.Activate();
    for (auto _ : state) {
        h.clock.advanceMs(1000);
        h.scheduler.Tick();
        benchmark::DoNotOptimize(h.view.screen.countdown.label8.text);
        // Stay far from the deadline so nothing ever fires.
        if (h.scheduler.state().remainingSeconds < 100) {
            state.PauseTiming();
            h.scheduler.Activate();
            state.ResumeTiming();
        }
    }
}

void BM_TickScreenshotWithPlaceholders(benchmark::State& state)
{
    Harness h;
    h.task().action = zt::task::Action::Screenshot;
    h.task().screenshotPath.text = QStringLiteral("/home/anna/shots/%Y-%m-%d/%C_%U_%H%M%S.jpg");
    h.task().condition = zt::task::Condition::AfterDelay;
    h.task().delay.time = QTime(23, 0, 0, 1);
    runTicks(state, h);
}
BENCHMARK(BM_TickScreenshotWithPlaceholders);

void BM_TickKeyPress(benchmark::State& state)
{
    Harness h;
    h.task().action = zt::task::Action::KeyPress;
    h.task().hotKey = 0x41;
    h.task().condition = zt::task::Condition::AtTime;
    h.task().atTime.time = QTime(6, 0, 0, 1);
    runTicks(state, h);
}
BENCHMARK(BM_TickKeyPress);

}  // namespace

BENCHMARK_MAIN();
