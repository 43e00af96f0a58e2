// The stopwatch: start fields, display, pause and reset.
#include "scheduler_harness.h"

#include <gtest/gtest.h>

namespace zt::engine::testing {
namespace {

// Runs the scheduler's stopwatch action and checks what the countdown window, application title
// and tray hint show. The start fields are filled as typed text before Activate reads them. Tests
// that count then move the fake clock and deliver the stopwatch's timer event by hand, so nothing
// waits for real time.
void stopwatch(Harness& h, const char* hours, const char* minutes, const char* seconds)
{
    h.task().action = task::Action::Stopwatch;
    h.task().stopwatchLabel.text = QStringLiteral("Lap");
    h.task().stopwatchHours.text = QString::fromLatin1(hours);
    h.task().stopwatchMinutes.text = QString::fromLatin1(minutes);
    h.task().stopwatchSeconds.text = QString::fromLatin1(seconds);
}

// Harness::second fires only the idle and trigger timers, so the stopwatch's own tick needs this
// helper. The clock moves first, so that the tick finds the second already passed.
void stopwatchSecond(Harness& h)
{
    h.clock.advanceMs(1000);
    h.scheduler.StopwatchTick();
}

TEST(Stopwatch, FirstDisplayAsTypedThenNormalised)
{
    struct Case {
        const char* h;
        const char* m;
        const char* s;
        const char* first;
        const char* next;
    };
    // 75 minutes first show as typed, 00:75:00; the next tick carries 4501 seconds into 01:15:01.
    // Hours may pass 99, and text that is no number counts as 0.
    const Case cases[] = {
        {"1", "2", "3", "01:02:03", "01:02:04"},
        {"0", "75", "0", "00:75:00", "01:15:01"},
        {"100", "0", "0", "100:00:00", "100:00:01"},
        {"abc", "0", "5", "00:00:05", "00:00:06"},
    };
    for (const Case& c : cases) {
        Harness h;
        stopwatch(h, c.h, c.m, c.s);
        h.scheduler.Activate();
        EXPECT_EQ(h.countdown().label8.text, QString::fromLatin1(c.first));
        EXPECT_EQ(h.shown().shell.appTitle, QString::fromLatin1(c.first) + QStringLiteral("  Lap"));
        stopwatchSecond(h);
        EXPECT_EQ(h.countdown().label8.text, QString::fromLatin1(c.next));
        EXPECT_EQ(h.shown().shell.trayHint, QString::fromLatin1(c.next) + QStringLiteral("\r\nLap"));
    }
}

TEST(Stopwatch, StartFieldsOutsideTheRangeAreMarkedAndNothingStarts)
{
    Harness h;
    // The upper limit is inclusive: 65536 is accepted, while 65537 and -1 are marked and stop the
    // start.
    stopwatch(h, "65537", "-1", "65536");
    h.scheduler.Activate();
    EXPECT_TRUE(h.task().stopwatchHours.invalid);
    EXPECT_TRUE(h.task().stopwatchMinutes.invalid);
    EXPECT_FALSE(h.task().stopwatchSeconds.invalid);
    EXPECT_FALSE(h.scheduler.state().armed);
    EXPECT_FALSE(h.timers.running[EngineTimer::Stopwatch]);
}

TEST(Stopwatch, StartPausedHoldsUntilResumedAndResetKeepsTheState)
{
    Harness h;
    stopwatch(h, "0", "0", "10");
    h.task().stopwatchStartPaused.checked = true;
    h.scheduler.Activate();
    EXPECT_EQ(h.countdown().caption, tr("001388") + QStringLiteral(" (") + tr("000322") + QLatin1Char(')'));
    EXPECT_EQ(h.shown().shell.icon, IconColour::Yellow);
    // The tick is delivered although the run is paused, so the pause itself must hold the display,
    // not a lack of events.
    stopwatchSecond(h);
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:00:10"));

    h.scheduler.TogglePause();
    EXPECT_EQ(h.countdown().caption, tr("001389"));
    stopwatchSecond(h);
    stopwatchSecond(h);
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:00:12"));

    // The reset goes to zero, not back to the typed 10 s, and the run keeps counting.
    h.scheduler.KeyPressed(CountdownKey::R);
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:00:00"));
    stopwatchSecond(h);
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:00:01"));

    h.scheduler.Abort();
    EXPECT_FALSE(h.scheduler.state().armed);
    EXPECT_FALSE(h.timers.running[EngineTimer::Stopwatch]);
}

TEST(Stopwatch, ResetStampsTheTimeInTwentyFourHourFormWhateverTheClockFlag)
{
    Harness h;
    h.config.set(QStringLiteral("000007"), QStringLiteral("1"));
    h.clock.wall = QDateTime(QDate(2024, 3, 5), QTime(15, 31, 7));
    stopwatch(h, "0", "0", "0");
    h.scheduler.Activate();
    EXPECT_EQ(h.countdown().label5.text, QStringLiteral("03:31 PM"));  // the start follows the flag

    stopwatchSecond(h);
    h.scheduler.ResetStopwatch();
    EXPECT_EQ(h.countdown().label5.text, QStringLiteral("15:31"));
    EXPECT_EQ(h.countdown().label5.hint, tr("000317") + QStringLiteral("\r\n2024-03-05 15:31:08"));
}

}  // namespace
}  // namespace zt::engine::testing
