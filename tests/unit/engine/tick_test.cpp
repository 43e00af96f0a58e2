// The tick: conditions, firing, repeats, and a countdown that keeps to its
// deadline however the timer events arrive.
#include "scheduler_harness.h"

#include "actions/input_actions.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace zt::engine::testing {
namespace {

using task::Action;
using task::Condition;

// Checks when the scheduler's action fires and what the countdown shows on the way. A test adjusts
// the harness task, activates it, lets fake time pass and reads the calls the fakes recorded;
// pressing the A key serves as the action where only the moment of firing matters. The first round
// of a delay or cyclic period fires on the tick one second before its nominal end, so 3 s take two
// ticks, while later cyclic rounds take their full length. The Drift tests move the clock without
// matching ticks, to show that the count follows the clock and not the number of events.
int keyPressesSent(const Harness& h)
{
    // 0x41 is 65, so this counts the A key going down and leaves out its release and any Ctrl or S
    // press sent around it.
    return int(h.input.calls.filter(QStringLiteral("key 65 down")).size());
}

// Sets no delay or period: a test adds the field its condition reads before it calls Activate.
void keyPressTask(Harness& h, Condition condition)
{
    h.task().action = Action::KeyPress;
    h.task().hotKey = 0x41;
    h.task().condition = condition;
}

TEST(Tick, CpuWindowRestartsAtTheThresholdBelowAndAbove)
{
    struct Case {
        task::CpuCompare compare;
        std::uint8_t load;
        bool fires;
    };
    const Case cases[] = {
        {task::CpuCompare::Below, 20, false},  // at the threshold: not below
        {task::CpuCompare::Below, 19, true},
        {task::CpuCompare::Above, 50, true},  // at the threshold counts as above
        {task::CpuCompare::Above, 49, false},
    };
    for (const Case& c : cases) {
        Harness h;
        keyPressTask(h, Condition::CpuUsage);
        h.task().cpuCompare = c.compare;
        h.task().cpuThreshold.text = c.compare == task::CpuCompare::Below ? QStringLiteral("20") : QStringLiteral("50");
        h.task().cpuWindow.text = QStringLiteral("10");
        h.monitors.cpu = c.load;
        h.scheduler.Activate();
        // Two ticks more than the 10 s window, so that the load has been judged by the time of the
        // check.
        h.second(12);
        EXPECT_EQ(keyPressesSent(h) > 0, c.fires) << int(c.compare) << " " << int(c.load);
        if (!c.fires) {
            // A load that fails the comparison puts the count back to the whole window, so 12 s of
            // it still leave 10 s to go.
            EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:00:10"));
        }
    }
}

TEST(Tick, AfterIdleCountsOnlyUninterruptedInactivity)
{
    Harness h;
    keyPressTask(h, Condition::AfterIdle);
    h.task().afterIdleTime.time = QTime(0, 1, 0, 1);
    h.scheduler.Activate();
    // Idle time and clock grow together, as they do with nobody at the machine: 40 of the 60 s
    // leave 20.
    for (int i = 0; i < 40; ++i) {
        h.monitors.idle += 1;
        h.second();
    }
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:00:20"));
    h.monitors.idle = 0;  // the mouse moved
    // A single tick with idle time back at zero restores the whole minute; the 40 s counted before
    // are lost.
    h.second();
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:01:00"));
    // Stops as soon as the run ends, and the bound of 60 keeps a run that fails to fire from
    // looping forever.
    for (int i = 0; i < 60 && h.scheduler.timerRunning(EngineTimer::Tick); ++i) {
        h.monitors.idle += 1;
        h.second();
    }
    EXPECT_EQ(keyPressesSent(h), 1);
    EXPECT_EQ(h.countdown().label6.text, QStringLiteral("--:--"));
}

// A desktop that stops reporting idle time mid-run: the count holds instead
// of running on or silently never moving, and the run says why.
TEST(Tick, AnUnreadableIdleTimeHoldsTheCountAndSaysSo)
{
    Harness h;
    keyPressTask(h, Condition::AfterIdle);
    h.task().afterIdleTime.time = QTime(0, 0, 30, 1);
    h.scheduler.Activate();
    for (int i = 0; i < 10; ++i) {
        h.monitors.idle += 1;
        h.second();
    }
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:00:20"));

    h.monitors.idleReadable = false;
    // Twice the 30 s asked for goes by without a reading, so a count that ran on the clock alone
    // would have fired.
    h.second(60);
    EXPECT_EQ(keyPressesSent(h), 0);
    EXPECT_FALSE(h.countdown().label8.visible);
    EXPECT_TRUE(h.countdown().statusLine.visible);
    EXPECT_TRUE(h.countdown().statusLine.red);
    EXPECT_EQ(h.countdown().statusLine.text, tr("002351"));
    EXPECT_TRUE(h.shown().shell.trayHint.startsWith(tr("002351")));
    EXPECT_EQ(h.notifications.calls.filter(tr("002351")).size(), 1) << "told once, not every second";

    // Reported again, and the user never came back: the count goes on.
    h.monitors.idleReadable = true;
    // Idle time now stands at 70 s, well past the 30 s asked for, yet the count only moves from 20
    // to 19: the stretch that could not be read earns no credit.
    h.monitors.idle += 60;
    h.second();
    EXPECT_TRUE(h.countdown().label8.visible);
    EXPECT_FALSE(h.countdown().statusLine.visible);
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:00:19"));
    for (int i = 0; i < 19; ++i) {
        h.monitors.idle += 1;
        h.second();
    }
    EXPECT_EQ(keyPressesSent(h), 1);
}

TEST(Tick, IdleRepeatingWaitsAFullPeriodAfterEachFiring)
{
    Harness h;
    keyPressTask(h, Condition::IdleRepeating);
    h.task().idleRepeatTime.time = QTime(0, 0, 5, 1);
    h.scheduler.Activate();
    int firedAt[2] = {};
    int fired = 0;
    // Idle time climbs without a break, so comparing it directly with the 5 s period would fire on
    // every tick once it was reached. The gap between the two firings shows that each one starts a
    // new count.
    for (int s = 1; s <= 12 && fired < 2; ++s) {
        h.monitors.idle += 1;  // the user stays away the whole time
        h.second();
        if (keyPressesSent(h) > fired)
            firedAt[fired++] = s;
    }
    ASSERT_EQ(fired, 2);
    EXPECT_EQ(firedAt[1] - firedAt[0], 5);  // a fresh full period
    EXPECT_TRUE(h.scheduler.timerRunning(EngineTimer::Tick));
}

TEST(Tick, AfterProgramEndsMatchesTheNameIgnoringCase)
{
    Harness h;
    keyPressTask(h, Condition::AfterProgramEnds);
    h.task().watchedProgram.text = QStringLiteral("GEDIT");
    h.task().watchBy = task::WatchBy::FileName;
    h.task().watchInterval.text = QStringLiteral("3");
    h.task().watchIntervalUnit = task::TimeUnit::Seconds;
    h.monitors.runningPrograms = {QStringLiteral("gedit")};
    h.scheduler.Activate();

    // A 3 s interval makes its first check within two ticks. The program is still found, so
    // nothing fires and a full interval of 3 s begins.
    h.second(2);
    EXPECT_EQ(h.monitors.calls, QStringList{QStringLiteral("watched GEDIT")});
    EXPECT_EQ(keyPressesSent(h), 0);
    EXPECT_TRUE(h.scheduler.timerRunning(EngineTimer::Tick));  // checked again in 3 s
    EXPECT_EQ(h.scheduler.state().remainingSeconds, 3);

    h.monitors.runningPrograms.clear();
    h.second(3);
    EXPECT_EQ(keyPressesSent(h), 1);
    EXPECT_FALSE(h.scheduler.timerRunning(EngineTimer::Tick));
}

TEST(Tick, NetUsageNotMetStartsANewWindowWithoutActing)
{
    // A key press shows up in the fake input, the two text actions in the message window; none of
    // them may appear when the usage condition is not met.
    for (Action action : {Action::KeyPress, Action::ShowText, Action::TextAndSound}) {
        Harness h;
        keyPressTask(h, Condition::NetUsage);
        h.task().action = action;
        h.task().netAdapter.selected = 0;
        h.task().netWindowMinutes.text = QStringLiteral("1");
        h.monitors.netAnswers = {false, true};
        h.scheduler.Activate();
        EXPECT_EQ(h.monitors.netWindowsStarted, 1);

        // The first window closes after 59 ticks but is judged as 60 s long. The refused check
        // opens a second window, which takes its full 60 ticks.
        h.second(59);
        EXPECT_EQ(h.monitors.calls, QStringList{QStringLiteral("netUsageMet 60")});
        EXPECT_EQ(h.monitors.netWindowsStarted, 2) << int(action);
        EXPECT_EQ(keyPressesSent(h), 0);
        EXPECT_FALSE(h.shown().results.message.visible) << int(action);
        EXPECT_EQ(h.shown().shell.icon, IconColour::Green);

        h.second(60);
        EXPECT_EQ(h.monitors.calls.size(), 2);
        // Each action leaves one of the two traces, so the sum is 1 whichever action ran.
        EXPECT_EQ(keyPressesSent(h) + int(h.shown().results.message.visible), 1) << int(action);
    }
}

TEST(Tick, DailyRepeatReArmsForTheSameTimeTomorrow)
{
    Harness h;
    keyPressTask(h, Condition::AtTime);
    h.task().atTime.time = QTime(7, 5, 19, 1);
    h.task().dailyRepeat.checked = true;
    h.scheduler.Activate();
    // The fake clock starts at 07:05:09, which makes the first round 10 s long; it fires on the
    // ninth tick.
    h.second(9);
    EXPECT_EQ(keyPressesSent(h), 1);
    EXPECT_TRUE(h.scheduler.timerRunning(EngineTimer::Tick));
    // Fired about a second before the clock time; the next round is a day.
    EXPECT_NEAR(h.scheduler.state().remainingSeconds, 86400, 2);
    EXPECT_EQ(h.scheduler.state().totalSeconds, 10);  // the progress keeps the first duration
}

// The next round is the clock time of the day after the round that fired,
// however early or late the firing tick came.
TEST(Tick, DailyRepeatCountsTheNextRoundFromItsOwnClockTime)
{
    const QDate today(2024, 3, 5);
    // Each tick arrives 50 ms before its second, as coarse timers may.
    for (int earlyMs : {0, 50}) {
        SCOPED_TRACE(earlyMs);
        Harness h;
        keyPressTask(h, Condition::AtTime);
        h.task().atTime.time = QTime(7, 5, 19);
        h.task().dailyRepeat.checked = true;
        // The target is 9.86 s away. After the eight steps the clock reads 07:05:17.140, or
        // 07:05:17.090 when the last tick is early, so the action fires with just under 2 s left.
        h.clock.wall = QDateTime(today, QTime(7, 5, 9, 140));
        h.scheduler.Activate();
        h.second(7);
        h.clock.advanceMs(1000 - earlyMs);
        h.scheduler.Tick();
        ASSERT_EQ(keyPressesSent(h), 1);
        // These 60 s run across 07:05:19 itself. If the next round were simply the next 07:05:19
        // to come, the key would be pressed again within 2 s.
        h.second(60);
        EXPECT_EQ(keyPressesSent(h), 1);

        // Tomorrow the key is pressed at the clock time, not before.
        h.clock.wall = QDateTime(today.addDays(1), QTime(7, 5, 18, 500));
        // Half a second ahead, the repeated round still holds back, unlike the first one. Only the
        // wall clock was moved, so the round has to be measured against it.
        h.scheduler.Tick();
        EXPECT_EQ(keyPressesSent(h), 1);
        h.clock.wall = QDateTime(today.addDays(1), QTime(7, 5, 19, 100));
        h.scheduler.Tick();
        EXPECT_EQ(keyPressesSent(h), 2);
        h.second(60);
        EXPECT_EQ(keyPressesSent(h), 2);
    }
    // A round held back by a pause does not move the rounds after it.
    Harness h;
    keyPressTask(h, Condition::AtTime);
    h.task().atTime.time = QTime(7, 5, 19);
    h.task().dailyRepeat.checked = true;
    h.scheduler.Activate();
    h.scheduler.TogglePause();
    // The pause pushes this round to about 08:05. The following one is still due at 07:05:19 the
    // next day, not 24 hours after the late firing.
    h.second(3600);
    h.scheduler.TogglePause();
    h.second(9);
    ASSERT_EQ(keyPressesSent(h), 1);
    h.clock.wall = QDateTime(today.addDays(1), QTime(7, 5, 19, 100));
    h.scheduler.Tick();
    EXPECT_EQ(keyPressesSent(h), 2);
}

// The click goes where validation understood the fields to point.
TEST(Tick, MouseClickReadsTheFixedPointAsWholeNumbers)
{
    // A dollar sign, 0x or 0X marks a hexadecimal number: $78 is 120 and 0x1F is 31. Leading
    // blanks and a plus sign are accepted too.
    const struct {
        const char* x;
        const char* y;
        const char* cursor;
    } cases[] = {
        {"640", "400", "setCursorPos 640 400"},
        {"$78", "0x1F", "setCursorPos 120 31"},
        {"  +12", "0X0a", "setCursorPos 12 10"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.x);
        Harness h;
        h.task().action = Action::MouseClick;
        h.task().mouseButton = actions::ClickLeft;
        h.task().mouseFixedPoint.checked = true;
        h.task().mouseX.text = QString::fromLatin1(c.x);
        h.task().mouseY.text = QString::fromLatin1(c.y);
        h.task().delay.time = QTime(0, 0, 2, 1);
        h.scheduler.Activate();
        // Confirms that the fields passed validation, so that a refused start is not mistaken for
        // a click in the wrong place.
        ASSERT_TRUE(h.scheduler.state().armed);
        h.second();
        EXPECT_TRUE(h.input.calls.contains(QLatin1String(c.cursor))) << h.input.calls.join(u'|').toStdString();
    }
}

TEST(Tick, KeyPressOnACyclicTaskSavesFirstOnEveryRound)
{
    Harness h;
    keyPressTask(h, Condition::Cyclic);
    h.task().cyclicPeriod.time = QTime(0, 0, 3, 1);
    h.task().hotKey = 0x4000 | 0x41;  // Ctrl+A
    h.scheduler.Activate();
    // The first round comes after 2 s and the second a full 3 s later.
    h.second(2 + 3);
    // Ctrl+S (keys 17 and 83) is pressed and released completely before Ctrl+A (17 and 65), so
    // Ctrl goes down twice instead of being held across both.
    const QStringList round = {
        QStringLiteral("key 17 down"), QStringLiteral("key 83 down"), QStringLiteral("key 83 up"),
        QStringLiteral("key 17 up"),   QStringLiteral("key 17 down"), QStringLiteral("key 65 down"),
        QStringLiteral("key 65 up"),   QStringLiteral("key 17 up"),
    };
    // Comparing the whole list also rules out extra or reordered key events.
    EXPECT_EQ(h.input.calls, round + round);
}

TEST(Tick, PowerActionsEndTheRunAndAskForTheSession)
{
    struct Case {
        Action action;
        bool noForce;
        QString call;
    };
    // Forcing adds 4 to the number passed: ShutDown gives 1 with the box ticked and 1 + 4 = 5
    // without, LogOff 0 + 4 = 4, and Restart with the box ticked a plain 2.
    const Case cases[] = {
        {Action::ShutDown, false, QStringLiteral("exitSession 5")},
        {Action::ShutDown, true, QStringLiteral("exitSession 1")},
        {Action::LogOff, false, QStringLiteral("exitSession 4")},
        {Action::Restart, true, QStringLiteral("exitSession 2")},
        {Action::Standby, false, QStringLiteral("suspend 0 1 1")},
        {Action::LockComputer, false, QStringLiteral("lockSession")},
    };
    for (const Case& c : cases) {
        Harness h;
        h.task().action = c.action;
        // The three boxes are set together so that the table needs one column instead of one for
        // each action.
        h.task().shutdownNoForce.checked = h.task().logoffNoForce.checked = h.task().restartNoForce.checked = c.noForce;
        h.task().delay.time = QTime(0, 0, 3, 1);
        h.scheduler.Activate();
        // A result of -1 would mean that the run was still counting after five seconds.
        EXPECT_EQ(h.secondsUntilFired(5), 2);
        EXPECT_EQ(h.power.calls, QStringList{c.call}) << int(c.action);
        EXPECT_EQ(h.countdown().label6.text, QStringLiteral("--:--"));
        EXPECT_EQ(h.shown().shell.icon, IconColour::Grey);
        EXPECT_EQ(h.countdown().label5.text, QStringLiteral("07:05"));
    }
}

TEST(Tick, RepeatingStandbyCountsItsNextRoundFromTheWakeUp)
{
    for (Action action : {Action::Standby, Action::Hibernate}) {
        Harness h;
        h.task().action = action;
        h.task().condition = Condition::Cyclic;
        h.task().cyclicPeriod.time = QTime(0, 1, 0, 1);
        // Runs inside the suspend call and moves both clocks by an hour without a tick, so the
        // time has already jumped when the scheduler gets control back.
        h.power.whileAsleep = [&h] {
            h.clock.mono += 3600 * 1000;
            h.clock.wall = h.clock.wall.addSecs(3600);
        };
        h.scheduler.Activate();
        h.second(59);
        ASSERT_EQ(h.power.calls.size(), 1) << int(action);
        // Counted from before the sleep, the 60 s round would be long over and these ticks would
        // suspend again. Counted from the wake-up, 5 s are gone and 55 remain.
        h.second(5);
        EXPECT_EQ(h.power.calls.size(), 1) << int(action);  // not straight back to sleep
        EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:00:55")) << int(action);
        h.second(55);
        EXPECT_EQ(h.power.calls.size(), 2) << int(action);
    }
}

TEST(Tick, TicksWhileTheMachineSleepsStartNoSecondSuspend)
{
    Harness h;
    h.task().action = Action::Standby;
    h.task().condition = Condition::Cyclic;
    h.task().cyclicPeriod.time = QTime(0, 0, 2, 1);
    // The suspend call keeps the event loop running: the timer goes on ticking.
    h.power.whileAsleep = [&h] {
        // These ticks re-enter the scheduler while its suspend call is still open, and their 5 s
        // outlast the 2 s period. A nested round would add a second call and run this callback
        // again.
        for (int i = 0; i < 5; ++i) {
            h.clock.advanceMs(1000);
            h.scheduler.Tick();
        }
    };
    h.scheduler.Activate();
    h.second(1);
    EXPECT_EQ(h.power.calls.size(), 1);
}

TEST(Tick, EndAfterRunQuitsOnceAOneShotActionIsDone)
{
    Harness h;
    keyPressTask(h, Condition::AfterDelay);
    h.task().delay.time = QTime(0, 0, 3, 1);
    h.task().endAfterRun = task::Flag{true, true, true};
    h.scheduler.Activate();
    h.second(2);
    EXPECT_EQ(keyPressesSent(h), 1);
    // The view only records the request to quit, so the harness lives on and its state can still
    // be read.
    EXPECT_TRUE(h.view.quitCalled());
    EXPECT_FALSE(h.countdown().visible);
}

TEST(Tick, PreActionScreenshotIsTakenBeforeTheAction)
{
    Harness h;
    keyPressTask(h, Condition::AfterDelay);
    h.task().delay.time = QTime(0, 0, 2, 1);
    h.task().preActionScreenshot.checked = true;
    h.config.set(QStringLiteral("000001"), QStringLiteral("2"));
    QTemporaryDir dir;
    h.config.set(QStringLiteral("000002"), dir.path());
    h.scheduler.Activate();
    h.second();
    ASSERT_EQ(h.imageWriter.calls.size(), 1);
    // The file name carries the moment of firing: the start at 07:05:09 plus the one tick that a 2
    // s delay takes.
    EXPECT_EQ(h.imageWriter.calls.front(), QStringLiteral("jpeg 85 %1/2024-03-05 07-05-10.jpg").arg(dir.path()));
    EXPECT_EQ(keyPressesSent(h), 1);
}

TEST(Tick, ScreensaverOffEveryFifteenSecondsUntilAborted)
{
    Harness h;
    h.task().action = Action::ScreensaverOff;
    h.scheduler.Activate();
    // This action keeps a 15 s period of its own and ignores the harness's 10 s delay: the first
    // call comes after 14 ticks, the second 15 later.
    h.second(14 + 15);
    EXPECT_EQ(h.screenSaver.calls, (QStringList{QStringLiteral("setActive 0"), QStringLiteral("setActive 0")}));
    EXPECT_TRUE(h.countdown().label8.text.isEmpty());
    EXPECT_TRUE(h.scheduler.timerRunning(EngineTimer::Tick));
    // Ending the run has to switch the screensaver back on, hence the closing call with 1 after
    // the calls with 0.
    h.scheduler.Abort();
    EXPECT_EQ(h.screenSaver.calls.back(), QStringLiteral("setActive 1"));
    EXPECT_FALSE(h.scheduler.state().armed);
}

TEST(Tick, FailedScreenshotTurnsTheIconAndTimeRed)
{
    Harness h;
    h.task().action = Action::Screenshot;
    h.task().condition = Condition::Cyclic;  // the ended state of a one-shot task would turn it grey
    h.task().cyclicPeriod.time = QTime(0, 0, 2, 1);
    h.task().screenshotOneFile.checked = true;
    QTemporaryDir dir;
    h.task().screenshotPath.text = dir.filePath(QStringLiteral("one.jpg"));
    h.task().delay.time = QTime(0, 0, 2, 1);
    h.imageWriter.result = false;
    h.scheduler.Activate();
    h.second();
    EXPECT_EQ(h.shown().shell.icon, IconColour::Red);
    EXPECT_TRUE(h.countdown().label5.red);
    // The reason for the failure stands on a line of its own after the catalogue text.
    EXPECT_TRUE(h.countdown().label5.hint.endsWith(tr("001339") + QStringLiteral("\r\nPermission denied")));
}

// Timer events that come late, stop for a while, or a machine that sleeps
// must not move the moment the action fires.
TEST(Drift, LateTicksStillFireAtTheDeadline)
{
    Harness h;
    keyPressTask(h, Condition::AfterDelay);
    h.task().delay.time = QTime(0, 0, 30, 1);
    h.scheduler.Activate();
    // Every event arrives 5 s apart: a per-tick count would need 145 s.
    for (int i = 0; i < 5; ++i) {
        h.clock.advanceMs(5000);
        h.scheduler.Tick();
    }
    // After 25 of the 30 s, 5 are left; the display runs one second below that.
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:00:04"));
    h.clock.advanceMs(5000);
    h.scheduler.Tick();
    EXPECT_EQ(keyPressesSent(h), 1);
}

TEST(Drift, AtTimeFiresOnTheFirstTickAfterAnHourWithoutTicks)
{
    Harness h;
    keyPressTask(h, Condition::AtTime);
    h.task().atTime.time = QTime(7, 35, 9, 1);
    h.scheduler.Activate();
    // The clock now reads 08:05:09, half an hour past the target. A target that slipped by between
    // ticks counts as due and must not roll over to tomorrow.
    h.clock.advanceMs(3600 * 1000);
    h.scheduler.Tick();
    EXPECT_EQ(keyPressesSent(h), 1);
}

TEST(Drift, AtTimeFollowsAWallClockCorrection)
{
    Harness h;
    keyPressTask(h, Condition::AtTime);
    h.task().atTime.time = QTime(8, 5, 9, 1);
    h.scheduler.Activate();
    h.clock.wall = h.clock.wall.addSecs(1800);  // the clock was set forward
    h.second();
    // The correction skips 1800 s of the hour and the tick takes 1 more. That leaves 1799 s, shown
    // one lower as 1798 s, or 29:58. The monotonic clock did not jump, so a count based on it
    // alone would still show almost an hour.
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:29:58"));
}

TEST(Drift, ASuspendShowsTheTrueRemainingTime)
{
    Harness h;
    keyPressTask(h, Condition::AfterDelay);
    h.task().delay.time = QTime(1, 0, 0, 1);
    h.scheduler.Activate();
    h.second(9);
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:59:50"));
    // Both clocks move on with no tick in between, so the next tick has to make up the whole gap
    // at once.
    h.clock.mono += 20 * 60 * 1000;  // asleep for 20 minutes
    h.clock.wall = h.clock.wall.addSecs(20 * 60);
    h.second();
    // 3600 - 9 - 1200 - 1 leaves 2390 s, shown one lower as 2389 s, or 39:49.
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:39:49"));
}

}  // namespace
}  // namespace zt::engine::testing
