// A power action run by the real program from a scheme on the command line:
// the countdown shows a falling time and the headline, and logind (forced) or
// the desktop's session manager (not forced) is asked at the deadline.
#include "tests/e2e/run_task/run_expect.h"

#include <QElapsedTimer>
#include <gtest/gtest.h>

using namespace zt::test::run;
using zt::test::waitUntil;

TEST(RunPower, ForcedShutDownCountsDownAndAsksLogindAtTheDeadline)
{
    RunHarness h;
    // Minimised to the taskbar, where the entry shows the running title.
    SchemeLines scheme = shutDownAfter(4, false);
    setLine(scheme, "000020", QStringLiteral("1"));
    h.writeScheme(QStringLiteral("off"), scheme);
    h.start(QStringLiteral("off"));

    const Window countdown = waitForCountdownWindow(h);
    ASSERT_NE(countdown, 0u) << "the countdown window appears with no click";
    EXPECT_TRUE(waitUntil([&] { return h.view.iconic(countdown); })) << "minimised to its taskbar entry";
    QElapsedTimer sinceShown;
    sinceShown.start();
    EXPECT_TRUE(waitForNoWindow(h, kMainTitle, 2000)) << "the main window is hidden during the run";
    EXPECT_EQ(h.view.iconName(countdown), h.view.title(countdown));

    // The running title, which the taskbar shows: remaining time and action.
    QString first;
    ASSERT_TRUE(waitUntil([&] { return (first = h.view.title(countdown)).startsWith(QStringLiteral("00:00:0")); },
                          std::chrono::seconds(3)));
    EXPECT_TRUE(first.contains(QStringLiteral("Shut down"))) << first.toStdString();
    QString later;
    EXPECT_TRUE(waitUntil([&] { later = h.view.title(countdown); return later != first && later.startsWith(QStringLiteral("00:00:0")); },
                          std::chrono::seconds(3)));
    EXPECT_LT(later.left(8), first.left(8)) << "the time falls: " << first.toStdString() << " then " << later.toStdString();

    ASSERT_TRUE(waitUntil([&] { return !h.logindCalls().isEmpty(); }, std::chrono::seconds(10)));
    EXPECT_GE(sinceShown.elapsed(), 1500) << "not before the deadline";
    // Forced and unattended: no authentication prompt may hold it up.
    EXPECT_EQ(h.logindCalls(), QStringList{QStringLiteral("PowerOff(false)")});
}

TEST(RunPower, GracefulShutDownGoesToTheSessionManager)
{
    RunHarness h(RunHarness::Options{false, true});
    h.writeScheme(QStringLiteral("off"), shutDownAfter(2, true));
    h.start(QStringLiteral("off"));
    ASSERT_NE(waitForWindow(h, kCountdown), 0u);
    ASSERT_TRUE(waitUntil([&] { return !h.sessionManagerCalls().isEmpty(); }, std::chrono::seconds(10)));
    EXPECT_EQ(h.sessionManagerCalls(), QStringList{QStringLiteral("Shutdown()")});
    EXPECT_TRUE(h.logindCalls().isEmpty());
}
