// The scheduler's view of the monitors on top of the platform sources.
#include "engine/monitors/system_monitors.h"
#include "i18n/catalogue.h"
#include "platform/fake/fakes.h"

#include <gtest/gtest.h>

#include <thread>

namespace {

TEST(SystemMonitors, AnswersFromTheSourcesAndSaysWhatCannotBeMeasured)
{
    zt::fake::FakeIdle idle;
    zt::fake::FakeProcessorLoad load;
    zt::fake::FakeNetwork network;
    zt::fake::FakeWindows windows;
    zt::fake::FakeProcesses processes;
    // No idle time in 1000 elapsed ticks, which makes the 100 expected below.
    load.readings = {zt::platform::ProcessorTimes{0, 1000}, zt::platform::ProcessorTimes{0, 2000}};
    zt::engine::SystemMonitors monitors(idle, load, network, windows, processes);

    idle.seconds = 42;
    EXPECT_EQ(monitors.idleSeconds(), 42u);
    idle.seconds.reset();
    EXPECT_EQ(monitors.idleSeconds(), std::nullopt);

    // Until two readings exist, cpuSample() has no value while cpuPercent() answers 0, so only the
    // first shows that nothing was measured yet.
    EXPECT_EQ(monitors.cpuSample(), std::nullopt);
    EXPECT_EQ(monitors.cpuPercent(), 0);
    monitors.startProcessorSampler();
    // The sampler works on its own thread, so the test polls for the first sample, with a limit,
    // instead of expecting it at once.
    for (int i = 0; i < 5000 && !monitors.cpuSample(); ++i)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    EXPECT_EQ(monitors.cpuSample(), 100);
    EXPECT_EQ(monitors.cpuPercent(), 100);

    network.rows = std::vector{zt::platform::InterfaceRow{3, QStringLiteral("eth0"), 0, 0}};
    network.addresses = std::map<std::uint32_t, QString>{{3, QStringLiteral("10.1.1.1")}};
    // Neither call needs a refresh beforehand. adapterNames() gives the bare names, while
    // listAdapters() puts a catalogue text in front, so eth0 is at position 0 here and at position
    // 1 below.
    EXPECT_EQ(monitors.adapterNames(), QStringList{QStringLiteral("eth0")});
    zt::i18n::Catalogue catalogue;
    EXPECT_EQ(monitors.listAdapters(catalogue), (QStringList{QStringLiteral("[001704]"), QStringLiteral("eth0")}));
}

}  // namespace
