// ExpandPlaceholders runs on every tick of a screenshot task and on every
// keystroke in the target field, so it has to stay cheap.
#include "actions/placeholders.h"
#include "platform/fake/fakes.h"

#include <benchmark/benchmark.h>

namespace {

const QDateTime kNow(QDate(2024, 3, 5), QTime(7, 5, 9));

void BM_ExpandTypicalScreenshotPath(benchmark::State& state)
{
    zt::fake::FakeSystem system;
    const QString target = QStringLiteral("/home/anna/Pictures/Screenshots/%Y-%m-%d/shot-%H%M%S.jpg");
    for (auto _ : state)
        benchmark::DoNotOptimize(zt::actions::ExpandPlaceholders(target, kNow, system));
}
BENCHMARK(BM_ExpandTypicalScreenshotPath);

void BM_ExpandWithNames(benchmark::State& state)
{
    zt::fake::FakeSystem system;
    const QString target = QStringLiteral("/srv/shots/%C/%U/%Y-W%W/%j-%H%M%S.jpg");
    for (auto _ : state)
        benchmark::DoNotOptimize(zt::actions::ExpandPlaceholders(target, kNow, system));
}
BENCHMARK(BM_ExpandWithNames);

void BM_ExpandWithoutPlaceholders(benchmark::State& state)
{
    zt::fake::FakeSystem system;
    const QString target = QStringLiteral("/home/anna/Pictures/Screenshots/latest.jpg");
    for (auto _ : state)
        benchmark::DoNotOptimize(zt::actions::ExpandPlaceholders(target, kNow, system));
}
BENCHMARK(BM_ExpandWithoutPlaceholders);

}  // namespace

BENCHMARK_MAIN();
