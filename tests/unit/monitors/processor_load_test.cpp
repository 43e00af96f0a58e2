// The processor load: the arithmetic on two readings, the sampler around it and
// the /proc/stat reader that feeds it.
#include "engine/monitors/cpu_load_text.h"
#include "engine/monitors/processor_load_sampler.h"
#include "platform/fake/fakes.h"
#include "platform/linux/processor_load_proc.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace {

using zt::engine::ProcessorLoadSampler;
using zt::engine::processorLoadPercent;
using zt::platform::ProcessorTimes;

const QString fixtures = QStringLiteral(ZT_FIXTURES_DIR "/monitors/");

// The cases follow v = 100 - 100 * idle / (elapsed * processors) + 0.5, rounded up and kept within
// 0 to 100. Idle 30 % gives 70.5 and so 71. A fully idle machine gives 0.5 and so shows 1; 0
// appears only when the idle time exceeds the elapsed time.
TEST(ProcessorLoadPercent, RoundsUpAfterAddingAHalfAndClamps)
{
    struct Case {
        const char* what;
        std::uint64_t idleDelta, elapsed;
        int processors;
        int expected;
    } cases[] = {
        {"fully busy: 100.5 rounds up to 101, shown as 100", 0, 10'000'000, 1, 100},
        {"idle 30 % of one processor", 3'000'000, 10'000'000, 1, 71},
        {"idle 2 % more than elapsed (v = -1.5)", 10'200'000, 10'000'000, 1, 0},
        {"fully idle", 10'000'000, 10'000'000, 1, 1},
        {"two processors, one idle", 10'000'000, 10'000'000, 2, 51},
        {"two processors, both idle", 20'000'000, 10'000'000, 2, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The start is not zero, so a calculation on the absolute readings instead of their
        // differences would fail.
        const ProcessorTimes before{5'000'000, 7'000'000};
        const ProcessorTimes after{before.idle + c.idleDelta, before.system + c.elapsed};
        EXPECT_EQ(processorLoadPercent(before, after, c.processors), c.expected);
    }
    // Equal system times leave nothing to divide by, so the result has no value.
    EXPECT_EQ(processorLoadPercent({1, 7}, {1, 7}, 1), std::nullopt) << "no time passed";
}

TEST(ProcessorLoadSampler, ReadsZeroUntilTheSecondReadingAndKeepsTheLastValueOnFailure)
{
    zt::fake::FakeProcessorLoad source;
    // From the first to the second reading 300 of 1000 ticks are idle: 100 - 30 + 0.5 = 70.5,
    // which rounds up to 71. The third reading fails.
    source.readings = {ProcessorTimes{100, 1000}, ProcessorTimes{100 + 300, 1000 + 1000}, std::nullopt};
    ProcessorLoadSampler sampler(source);

    // The first step succeeds but only stores a baseline. percent() stays 0, and hasSample() tells
    // this 0 from a measured one.
    EXPECT_TRUE(sampler.step());
    EXPECT_EQ(sampler.percent(), 0);
    EXPECT_FALSE(sampler.hasSample());
    EXPECT_TRUE(sampler.step());
    EXPECT_EQ(sampler.percent(), 71);
    EXPECT_TRUE(sampler.hasSample());
    EXPECT_FALSE(sampler.step());
    EXPECT_EQ(sampler.percent(), 71);
}

TEST(ProcessorLoadSampler, ThreadEndsOnAFailedReadingAndStopsAtOnce)
{
    {
        // Declared before the sampler and so destroyed after it, because the sampler's thread
        // reads from it.
        zt::fake::FakeProcessorLoad source;
        source.readings = {ProcessorTimes{0, 1000}, ProcessorTimes{0, 2000}, std::nullopt};
        ProcessorLoadSampler sampler(source, std::chrono::milliseconds(1));
        sampler.start();
        // The wait is bounded, so a thread that never ends fails the check below instead of
        // hanging the test.
        for (int i = 0; i < 5000 && !sampler.ended(); ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        EXPECT_TRUE(sampler.ended());
        // No idle tick in 1000 gives 100.5, which rounds up to 101 and is cut to 100; the failed
        // third reading leaves that value in place.
        EXPECT_EQ(sampler.percent(), 100);
        sampler.start();  // one sampler per run: an ended one stays ended
        EXPECT_TRUE(sampler.ended());
    }
    {
        // With an hour between readings, a stop that waited for the period
        // would hold this test until the runner's timeout.
        zt::fake::FakeProcessorLoad source;
        source.readings = {ProcessorTimes{0, 1000}};
        ProcessorLoadSampler sampler(source, std::chrono::hours(1));
        sampler.start();
        sampler.stop();
        // A requested stop is not an end: ended() reports true after a failed reading, not after
        // stop().
        EXPECT_FALSE(sampler.ended());
    }
}

// A source whose readings never run out and which counts them across threads:
// each reading adds 1000 ticks of which half idle (51 % after the rounding up).
class CountingLoad : public zt::platform::ProcessorLoad {
public:
    // Atomic because the sampler's thread increments it while the test thread looks at it.
    std::atomic<int> reads{0};
    int processorCount() override { return 1; }
    std::optional<ProcessorTimes> read() override
    {
        // Both figures come from one copy of the count, so they always belong to the same reading.
        const std::uint64_t n = ++reads;
        return ProcessorTimes{n * 500, n * 1000};
    }
};

// Polls about once a millisecond, up to 5000 times, and asks once more after the last sleep. The
// condition runs on the calling thread.
template <typename Condition>
bool waitFor(Condition condition)
{
    for (int i = 0; i < 5000; ++i) {
        if (condition())
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return condition();
}

TEST(ProcessorLoadSampler, PausesWhenNobodyReadsAndResumesOnTheNextRead)
{
    using namespace std::chrono_literals;
    CountingLoad source;
    // Reads every 2 ms and pauses after 200 ms in which nobody asked for a value.
    ProcessorLoadSampler sampler(source, 2ms, 200ms);
    sampler.start();
    // paused() must not itself count as a read, or this polling would keep the sampler awake.
    ASSERT_TRUE(waitFor([&] { return sampler.paused(); })) << "never paused without readers";
    const int readsWhenPaused = source.reads;
    std::this_thread::sleep_for(50ms);
    EXPECT_EQ(source.reads, readsWhenPaused) << "a paused sampler must not read";

    // This call is also the read that wakes the sampler. Between any two readings half the ticks
    // are idle, so 50.5 rounds up to 51.
    EXPECT_EQ(int(sampler.percent()), 51) << "the last value stays across the pause";
    // The condition looks at the source and not at the sampler, so the percent() call above alone
    // must have caused the wake-up.
    EXPECT_TRUE(waitFor([&] { return source.reads >= readsWhenPaused + 2; })) << "a read resumes sampling";
    // Reading keeps it running.
    for (int i = 0; i < 60; ++i) {
        // Sixty rounds of 5 ms last at least 300 ms, longer than the 200 ms limit, so the sampler
        // would pause here if hasSample() did not count as a read.
        EXPECT_TRUE(sampler.hasSample());
        std::this_thread::sleep_for(5ms);
    }
    EXPECT_FALSE(sampler.paused());
    sampler.stop();
}

TEST(ProcStatProcessorLoad, ReadsIdleAndElapsedFromOneSnapshot)
{
    using zt::platform::linux_impl::ProcStatProcessorLoad;
    // Each object reads its own fixed file; taken in pairs they act as two readings of one
    // machine.
    ProcStatProcessorLoad start(fixtures + QStringLiteral("stat_start"));
    ProcStatProcessorLoad idle(fixtures + QStringLiteral("stat_idle_second"));
    ProcStatProcessorLoad busy(fixtures + QStringLiteral("stat_busy_second"));
    EXPECT_EQ(start.processorCount(), 2);

    const auto first = start.read();
    ASSERT_TRUE(first);
    // Jiffies are 1/100 s, i.e. 100'000 units of 100 ns; idle includes iowait,
    // elapsed is the total over the processor count.
    EXPECT_EQ(first->idle, (8000u + 100u) * 100'000u);
    // 9600 jiffies spread over two processors are 4800, so this is elapsed time and not the sum of
    // the processors' times.
    EXPECT_EQ(first->system, (1000u + 500u + 8000u + 100u) * 100'000u / 2u);
    // 196 idle jiffies of 200 on two processors: 100 - 98 + 0.5 -> 3.
    EXPECT_EQ(processorLoadPercent(*first, *idle.read(), 2), 3);
    EXPECT_EQ(processorLoadPercent(*first, *busy.read(), 2), 100);

    // Malformed content and a missing file both give no value, which the sampler treats as a
    // failed reading and ends on.
    EXPECT_FALSE(ProcStatProcessorLoad(fixtures + QStringLiteral("stat_malformed")).read());
    EXPECT_FALSE(ProcStatProcessorLoad(fixtures + QStringLiteral("no_such_file")).read());
}

TEST(CpuLoadText, ShowsDashesUntilTheFirstSample)
{
    zt::i18n::Catalogue catalogue;  // nothing loaded: ids show as "[id]"
    // No sample shows dashes, while a measured 0 is a real value and shows as "0%".
    EXPECT_EQ(zt::engine::cpuLoadText(catalogue, std::nullopt), QStringLiteral("---"));
    EXPECT_EQ(zt::engine::cpuLoadText(catalogue, 0), QStringLiteral("[001361]: 0%"));
    EXPECT_EQ(zt::engine::cpuLoadText(catalogue, 100), QStringLiteral("[001361]: 100%"));
}

}  // namespace
