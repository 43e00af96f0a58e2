// A countdown runs to a deadline: a program stopped past its deadline fires
// as soon as it runs again, not a whole delay later.
#include "tests/e2e/run_task/run_expect.h"

#include <QThread>
#include <gtest/gtest.h>
#include <signal.h>

using namespace zt::test::run;

TEST(RunDrift, AStoppedProgramFiresAtOnceWhenContinuedPastItsDeadline)
{
    RunHarness h;
    h.writeScheme(QStringLiteral("late"), showTextAfter(20, QStringLiteral("Late")));
    h.start(QStringLiteral("late"));
    ASSERT_NE(waitForWindow(h, kCountdown), 0u);

    ASSERT_EQ(::kill(pid_t(h.pid()), SIGSTOP), 0);
    QThread::sleep(30);
    ASSERT_EQ(::kill(pid_t(h.pid()), SIGCONT), 0);
    // Twenty seconds later would be the fault; a few seconds is the tick.
    EXPECT_NE(waitForMessageWindow(h, 5000), 0u);
}
