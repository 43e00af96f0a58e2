// Idle time from a private X server and the processor load from the real
// /proc/stat.
#include "engine/monitors/processor_load_sampler.h"
#include "platform/linux/idle_x11.h"
#include "platform/linux/processor_load_proc.h"
#include "tests/support/wait.h"
#include "tests/support/x_server.h"

#include <QFile>
#include <gtest/gtest.h>
// After gtest: Xlib's macros clash with its names.
#include <X11/Xlib.h>
#include <X11/extensions/XTest.h>

#include <atomic>
#include <functional>
#include <thread>
#include <vector>

namespace {

using namespace std::chrono_literals;
using zt::platform::linux_impl::X11Connection;
using zt::platform::linux_impl::X11IdleTime;
using zt::test::waitUntil;

TEST(X11IdleTime, GrowsWithoutInputAndInputResetsIt)
{
    zt::test::XServer server;
    X11Connection connection(QByteArray::fromStdString(server.display()));
    X11IdleTime idle(connection);
    Display* input = XOpenDisplay(server.display().c_str());
    ASSERT_NE(input, nullptr);
    const auto move = [&] {
        XTestFakeMotionEvent(input, -1, 10, 10, CurrentTime);
        XFlush(input);
    };

    move();
    EXPECT_TRUE(waitUntil([&] { return idle.idleSeconds() == 0u; }, 2s));
    EXPECT_TRUE(waitUntil([&] { return idle.idleSeconds().value_or(0) >= 2; }, 6s));
    move();
    EXPECT_TRUE(waitUntil([&] { return idle.idleSeconds() == 0u; }, 2s)) << "an XTest event is input";
    XCloseDisplay(input);
}

TEST(X11IdleTime, UnavailableWithoutAServer)
{
    X11Connection connection("unix:/nonexistent-zt-display:0");
    X11IdleTime idle(connection);
    EXPECT_EQ(idle.idleSeconds(), std::nullopt);
}

// The machine's load over a stretch of time, straight from the kernel's counters.
class LoadMeter {
public:
    LoadMeter() : start_(read()) {}
    double percentSinceStart() const
    {
        const auto end = read();
        const double total = double(end.total - start_.total);
        return total > 0 ? 100.0 * (1.0 - double(end.idle - start_.idle) / total) : 0.0;
    }

private:
    static zt::platform::linux_impl::ProcStatJiffies read()
    {
        QFile file(QStringLiteral("/proc/stat"));
        file.open(QIODevice::ReadOnly);
        return zt::platform::linux_impl::parseProcStat(file.readAll()).value_or(
            zt::platform::linux_impl::ProcStatJiffies{});
    }
    zt::platform::linux_impl::ProcStatJiffies start_;
};

// Other tests and builds may run beside this one, so the quiet phase is
// compared with what the kernel reports for the same time, not with zero.
TEST(ProcessorLoadSampler, ReportsAHighLoadWhileEveryProcessorIsBusyAndFollowsTheMachineAfter)
{
    zt::platform::linux_impl::ProcStatProcessorLoad source;
    zt::engine::ProcessorLoadSampler sampler(source, 250ms);
    sampler.start();
    EXPECT_TRUE(waitUntil([&] { return sampler.hasSample(); }, 3s));

    std::atomic<bool> stop{false};
    std::vector<std::jthread> workers;
    const auto busyUntil = std::chrono::steady_clock::now() + 5s;  // bound, whatever happens below
    for (int i = 0; i < source.processorCount(); ++i)
        workers.emplace_back([&] {
            volatile std::uint64_t spin = 0;
            while (!stop && std::chrono::steady_clock::now() < busyUntil)
                spin = spin + 1;
        });
    std::this_thread::sleep_for(1500ms);
    const int busy = sampler.percent();
    stop = true;
    workers.clear();

    std::this_thread::sleep_for(500ms);  // the last busy sample goes by
    const LoadMeter meter;
    double sum = 0;
    int count = 0;
    for (int i = 0; i < 8; ++i, ++count) {
        std::this_thread::sleep_for(250ms);
        sum += sampler.percent();
    }
    const double machine = meter.percentSinceStart();

    EXPECT_GE(busy, 80);
    EXPECT_NEAR(sum / count, machine, 20.0) << "busy was " << busy;
    EXPECT_FALSE(sampler.ended());
}

}  // namespace
