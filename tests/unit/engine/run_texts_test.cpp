// What the countdown window, the tray and the warning tell the user: the day
// of the end time, what an ended run did, what a measured condition waits
// for, and a program that is missing before and after the deadline.
#include "engine/countdown_texts.h"
#include "engine/due_time.h"
#include "scheduler_harness.h"
#include "tests/unit/actions/qt_printers.h"

#include <QTemporaryDir>
#include <ctime>
#include <gtest/gtest.h>

namespace zt::engine::testing {
namespace {

using task::Action;
using task::Condition;

// A harness reading the shipped English texts, so the sentences are checked
// whole (placeholders filled in).
struct EnglishHarness : Harness {
    // The catalogue is loaded once the base harness stands, and without this the texts would be
    // ids in brackets. The expected sentences come from the shipped language data, so rewording
    // one there means changing it here.
    EnglishHarness() { catalogue.load(QStringLiteral(ZT_SOURCE_DIR "/data/Lang"), QStringLiteral("en")); }
};

TEST(EndTime, ShowsTheDayWhenItIsNotToday)
{
    // Two minutes before midnight, so that an end a few minutes away already falls on another day:
    // the calendar day decides, not the hours in between.
    const QDateTime now(QDate(2024, 3, 5), QTime(23, 58));  // a Tuesday
    const QLocale english(QLocale::English);
    struct Case {
        QDateTime end;
        bool twelveHour;
        const char* expected;
    };
    // The seconds are cut, not rounded: 23:59:59 stays 23:59 and does not become midnight. Today
    // shows the bare time, the next day is called tomorrow, later days get weekday and date, and
    // the year is added when it differs from the current one.
    const Case cases[] = {
        {QDateTime(QDate(2024, 3, 5), QTime(23, 59, 59)), false, "23:59"},
        {QDateTime(QDate(2024, 3, 6), QTime(0, 1)), false, "tomorrow 00:01"},
        {QDateTime(QDate(2024, 3, 6), QTime(13, 35)), true, "tomorrow 01:35 PM"},
        {QDateTime(QDate(2024, 3, 7), QTime(9, 0)), false, "Thu 7 Mar 09:00"},
        {QDateTime(QDate(2024, 3, 20), QTime(9, 0)), false, "Wed 20 Mar 09:00"},  // beyond a week
        {QDateTime(QDate(2025, 1, 2), QTime(9, 0)), false, "Thu 2 Jan 2025 09:00"},
    };
    for (const Case& c : cases) {
        // The locale is handed in for the clock formats and the date alike, so the result does not
        // depend on the settings of the machine that runs the test.
        const ClockFormats formats(c.twelveHour, english);
        EXPECT_EQ(dayAndTime(c.end, now, formats, QStringLiteral("tomorrow %1"), english), QLatin1String(c.expected))
            << c.expected;
    }
}

TEST(EndTime, ClockTimeAcrossMidnightSaysTomorrowUntilTheDayTurns)
{
    EnglishHarness h;
    h.clock.wall = QDateTime(QDate(2024, 3, 5), QTime(23, 58, 30));
    // At 23:58:30 the time 00:01 has already gone by today, so it means the next day, while 23:59
    // is still to come.
    EXPECT_TRUE(clockTimeFallsTomorrow(h.clock.wall, QTime(0, 1)));
    EXPECT_FALSE(clockTimeFallsTomorrow(h.clock.wall, QTime(23, 59)));
    h.task().action = Action::LockComputer;
    h.task().condition = Condition::AtTime;
    h.task().atTime.time = QTime(0, 1);
    h.scheduler.Activate();
    ASSERT_TRUE(h.scheduler.state().armed);
    EXPECT_EQ(h.countdown().label6.text, QStringLiteral("tomorrow 00:01"));
    EXPECT_TRUE(h.shown().shell.trayHint.endsWith(QStringLiteral("\r\nExpected end: tomorrow 00:01")))
        << h.shown().shell.trayHint.toStdString();

    // The run has 60 seconds left at this moment and is not over. The end has not moved, but its
    // day is now today, so the word must go, which means the text has to be made anew during the
    // run.
    h.second(90);  // 00:00:00
    EXPECT_EQ(h.countdown().label6.text, QStringLiteral("00:01"));
}

TEST(EndTime, FollowsAClockSetAndAZoneChangedDuringTheRun)
{
    EnglishHarness h;
    // A fixed offset stands for the system's zone: the same instant can then
    // be read in another one, as after the user changes the time zone.
    h.clock.wall = QDateTime(QDate(2024, 3, 5), QTime(7, 5, 9), Qt::OffsetFromUTC, 0);
    h.task().action = Action::LockComputer;
    h.task().condition = Condition::AfterDelay;
    h.task().delay.time = QTime(0, 10, 0, 1);
    h.scheduler.Activate();
    h.second();
    EXPECT_EQ(h.countdown().label6.text, QStringLiteral("07:15"));
    EXPECT_TRUE(h.countdown().label6.hint.endsWith(QStringLiteral("2024-03-05 07:15")));

    // A delay is measured apart from the wall clock, so setting the clock leaves the rest of the
    // run unchanged. The end time is worked out again from the new clock reading and moves by the
    // same five minutes, from 07:15 to 07:20.
    h.clock.wall = h.clock.wall.addSecs(5 * 60);  // the wall clock set forward; the countdown keeps its pace
    h.second();
    EXPECT_EQ(h.countdown().label6.text, QStringLiteral("07:20"));

    // The instant stays the same and only its reading changes by an hour, so the end follows from
    // 07:20 to 08:20, in the label and in the hint.
    h.clock.wall = h.clock.wall.toOffsetFromUtc(3600);  // the same instant, an hour east
    h.second();
    EXPECT_EQ(h.countdown().label6.text, QStringLiteral("08:20"));
    EXPECT_TRUE(h.countdown().label6.hint.endsWith(QStringLiteral("2024-03-05 08:20")));
}

// A clock time stays a clock time when the system's time zone changes under
// the run: the action comes when the clock shows it, as it did when each tick
// asked the zone afresh.
TEST(ClockTime, ATimeZoneChangedDuringTheRunMovesTheDeadlineWithTheClock)
{
    // The process's zone, put back however the test ends.
    struct Zone {
        QByteArray saved = qgetenv("TZ");
        // Noted apart from the value, because qgetenv gives an empty result both for a variable
        // that is unset and for one that is set to nothing, and the two must be restored
        // differently.
        bool wasSet = qEnvironmentVariableIsSet("TZ");
        void set(const char* zone)
        {
            qputenv("TZ", zone);
            // The C library keeps the zone it read earlier, and a new value of the variable counts
            // for sure only after this call.
            tzset();
        }
        // The destructor also runs when an ASSERT leaves the test early, so the changed zone
        // cannot leak into later tests of the same process. The object is declared before the
        // harness and therefore outlives it.
        ~Zone()
        {
            if (wasSet)
                qputenv("TZ", saved);
            else
                qunsetenv("TZ");
            tzset();
        }
    } zone;
    zone.set("UTC0");
    EnglishHarness h;
    h.clock.wall = QDateTime(QDate(2024, 3, 5), QTime(9, 0, 0));
    h.task().action = Action::LockComputer;
    h.task().condition = Condition::AtTime;
    h.task().atTime.time = QTime(11, 0);
    h.scheduler.Activate();
    h.second();
    // From 09:00 to 11:00 are 7200 seconds, less the few already counted. The tolerance of 5
    // leaves room for them, since an hour is at stake here.
    EXPECT_NEAR(h.scheduler.state().remainingSeconds, 2 * 3600, 5);
    const QString endBefore = h.countdown().label6.text;

    // The same instant an hour east: the clock now shows 10:00, an hour to 11:00.
    const qint64 instant = h.clock.wall.toMSecsSinceEpoch();
    // In this notation the sign is turned round: -1 means one hour east of UTC, so the clock goes
    // from 09:00 to 10:00.
    zone.set("XXX-1");
    h.clock.wall = QDateTime::fromMSecsSinceEpoch(instant);
    // Makes sure that the new zone has really taken effect; without it the checks below would say
    // nothing about the engine.
    ASSERT_EQ(h.clock.wall.time().hour(), 10);
    h.second();
    EXPECT_NEAR(h.scheduler.state().remainingSeconds, 3600, 5);
    // The reverse of a delay: there the time left stays and the shown end moves, here the shown
    // end stays and the time left drops by an hour.
    EXPECT_EQ(h.countdown().label6.text, endBefore);
}

TEST(EndTime, TheWarningBeforeAShutdownNamesTheDayAcrossMidnight)
{
    EnglishHarness h;
    h.clock.wall = QDateTime(QDate(2024, 3, 5), QTime(23, 58, 30));
    h.task().action = Action::ShutDown;
    h.task().condition = Condition::AtTime;
    h.task().atTime.time = QTime(0, 0, 30);
    h.scheduler.Activate();
    // The target is 120 seconds away and the activation leaves 119, so 60 ticks lead to 59 seconds
    // at 23:59:30, with the warning up and the action still on the next day.
    h.second(60);
    ASSERT_TRUE(h.notifications.shown);
    // Everything after the first line break is compared, so the body has this one extra line and
    // no more.
    EXPECT_EQ(h.notifications.shown->body.section(QLatin1Char('\n'), 1), QStringLiteral("Expected end: tomorrow 00:00"));
    // The clock now reads 00:00:01 with 28 seconds to go. The warning is still up but the action
    // falls on the current day, so the line naming the day has to disappear from it.
    h.second(31);  // past midnight: the same day again
    ASSERT_TRUE(h.notifications.shown);
    EXPECT_FALSE(h.notifications.shown->body.contains(QLatin1Char('\n')));
}

TEST(EndedRun, SaysWhatWasDoneAndWhenAndOffersOnlyClose)
{
    struct Case {
        Action action;
        std::function<void(EnglishHarness&)> setup;
        QString caption;
        QString headline;
        QString detail;
    };
    QTemporaryDir dir;
    // Held by the temporary directory, which is removed with everything in it when the test ends.
    const QString shot = dir.filePath(QStringLiteral("shot.jpg"));
    const Case cases[] = {
        {Action::LockComputer, {}, QStringLiteral("Lock the screen"), QStringLiteral("The screen was locked at 07:05."),
         {}},
        {Action::KeyPress, [](EnglishHarness& h) { h.task().hotKey = 0x41; }, QStringLiteral("Press a key combination"),
         QStringLiteral("The key was pressed at 07:05."), {}},
        {Action::Screenshot,
         [shot](EnglishHarness& h) {
             h.task().screenshotOneFile.checked = true;
             h.task().screenshotPath.text = shot;
         },
         QStringLiteral("Save a screenshot"), QStringLiteral("The screenshot was saved at 07:05."), shot},
        {Action::RunProgram,
         [](EnglishHarness& h) {
             h.task().program.text = QStringLiteral("/opt/tools/backup");
             h.task().quiet.checked = true;  // no result window: the countdown window reports
             // The start fails with a reason, yet the ended window shows just the file name of the
             // program below its headline.
             h.shell.result = false;
             h.shell.failure = QStringLiteral("Permission denied");
         },
         QStringLiteral("Run a program"), QStringLiteral("The program could not be started at 07:05."),
         QStringLiteral("backup")},
    };
    for (const Case& c : cases) {
        EnglishHarness h;
        h.task().action = c.action;
        h.task().delay.time = QTime(0, 0, 3, 1);
        // The password is there for the end of the loop, where closing the ended run must not ask
        // for it.
        h.task().passwordOn.checked = true;
        h.task().password.text = QStringLiteral("secret");
        // The first row has no setup, and calling an empty std::function would throw.
        if (c.setup)
            c.setup(h);
        h.scheduler.Activate();
        ASSERT_TRUE(h.scheduler.state().armed) << h.view.calls.join(QLatin1Char('|')).toStdString();
        // The action fires at 07:05:11, two ticks after the activation at 07:05:09, so the
        // sentences name 07:05.
        ASSERT_EQ(h.secondsUntilFired(5), 2);
        ASSERT_TRUE(h.scheduler.state().ended);

        const CountdownScreen& w = h.countdown();
        EXPECT_EQ(w.label1.text, c.caption);
        EXPECT_EQ(w.statusLine.text, c.headline);
        EXPECT_TRUE(w.statusLine.visible);
        // Rows without a detail make no statement about this label, so it is left unchecked for
        // them.
        if (!c.detail.isEmpty()) {
            EXPECT_EQ(w.label4.text, c.detail);
        }
        EXPECT_EQ(h.shown().shell.appTitle, c.headline);
        EXPECT_FALSE(w.label8.visible);
        EXPECT_EQ(w.abortButton.caption, QStringLiteral("&Close"));
        EXPECT_TRUE(w.abortButton.visible);
        // With the run over there is nothing left to pause, hide or silence. These controls go,
        // and the abort button stays under a new caption as the one way out.
        for (const ButtonView* b : {&w.pauseButton, &w.toTaskbarButton, &w.toTrayButton, &w.closeAppButton,
                                    &w.quietButton, &w.stayOnTopBox})
            EXPECT_FALSE(b->visible) << c.headline.toStdString();

        // The run is over: closing asks for no password.
        h.scheduler.Abort();
        EXPECT_FALSE(h.shown().prompt.visible);
        EXPECT_FALSE(h.countdown().visible);
        EXPECT_TRUE(h.shown().shell.mainWindowVisible);
        EXPECT_FALSE(h.scheduler.state().armed);
    }
}

TEST(EndedRun, ARepeatingRunKeepsTheFutureTense)
{
    EnglishHarness h;
    h.task().action = Action::LockComputer;
    h.task().condition = Condition::Cyclic;
    h.task().cyclicPeriod.time = QTime(0, 0, 3, 1);
    h.scheduler.Activate();
    // The first round fires on the second tick, and the third already belongs to the next round,
    // whose firing is due on the fifth. So exactly one lock is expected, and the texts must speak
    // of the one to come.
    h.second(3);
    EXPECT_EQ(h.power.calls.count(QStringLiteral("lockSession")), 1);
    EXPECT_FALSE(h.scheduler.state().ended);
    EXPECT_EQ(h.countdown().label1.text, QStringLiteral("The screen will be locked"));
    EXPECT_EQ(h.countdown().abortButton.caption, QStringLiteral("&Abort"));
}

TEST(MeasuredConditions, SayWhatTheyWaitForAndTheLastCheck)
{
    struct Case {
        const char* name;
        std::function<void(EnglishHarness&)> setup;
        int seconds;  // to wait before looking
        QString expected;
        QString title;  // the running title leads with what was measured, not the next check
    };
    // The times of the last check lie one second before the clock, because the activation counts
    // as the first second: after 120 ticks the clock reads 07:07:09, while the two minutes were
    // full at 07:07:08. In the same way the one-minute network windows end at 07:06:08. Before a
    // first check the sentence leaves that part out.
    const Case cases[] = {
        {"program by file name, before the first check",
         [](EnglishHarness& h) {
             h.task().condition = Condition::AfterProgramEnds;
             h.task().watchedProgram.text = QStringLiteral("firefox");
             h.task().watchBy = task::WatchBy::FileName;
             h.task().watchInterval.text = QStringLiteral("30");
             h.task().watchIntervalUnit = task::TimeUnit::Seconds;
             h.monitors.runningPrograms = {QStringLiteral("firefox")};
         },
         0, QStringLiteral("Waiting for \"firefox\" to end; checked every 30 s"),
         QStringLiteral("Waiting for \"firefox\"  Press a key combination")},
        {"program by file name, after a check that found it",
         [](EnglishHarness& h) {
             h.task().condition = Condition::AfterProgramEnds;
             h.task().watchedProgram.text = QStringLiteral("firefox");
             h.task().watchBy = task::WatchBy::FileName;
             h.task().watchInterval.text = QStringLiteral("2");
             h.task().watchIntervalUnit = task::TimeUnit::Minutes;
             h.monitors.runningPrograms = {QStringLiteral("firefox")};
         },
         120, QStringLiteral("Waiting for \"firefox\" to end; checked every 2 min, last at 07:07:08"),
         QStringLiteral("Waiting for \"firefox\"  Press a key combination")},
        {"window by title",
         [](EnglishHarness& h) {
             h.task().condition = Condition::AfterProgramEnds;
             h.task().watchedProgram.text = QStringLiteral("Backup");
             h.task().watchBy = task::WatchBy::Title;
             h.task().watchInterval.text = QStringLiteral("10");
             h.task().watchIntervalUnit = task::TimeUnit::Seconds;
         },
         0, QStringLiteral("Waiting for the window \"Backup\" to close; checked every 10 s"),
         QStringLiteral("Waiting for \"Backup\"  Press a key combination")},
        {"processor load below",
         [](EnglishHarness& h) {
             h.task().condition = Condition::CpuUsage;
             h.task().cpuCompare = task::CpuCompare::Below;
             h.task().cpuThreshold.text = QStringLiteral("5");
             h.task().cpuWindow.text = QStringLiteral("60");
             h.monitors.cpu = 12;
         },
         3, QStringLiteral("Processor load 12 % (waiting for below 5 % during 60 s)"),
         QStringLiteral("Processor load 12 %  Press a key combination")},
        {"network above, after a window that was not met",
         [](EnglishHarness& h) {
             h.task().condition = Condition::NetUsage;
             h.task().netAdapter.selected = 0;
             h.task().netDirection = task::NetDirection::Upload;
             h.task().netCompare = task::NetCompare::Above;
             h.task().netRate.text = QStringLiteral("100");
             h.task().netWindowMinutes.text = QStringLiteral("1");
             // The single answer says that the first window did not meet the condition, so the run
             // goes on waiting. No rate is set, and text and title then do without a figure; the
             // next row sets one and shows it in both.
             h.monitors.netAnswers = {false};
         },
         60, QStringLiteral("Network (upload): waiting for above 100 KB/s on average over 1 min, last at 07:06:08"),
         QStringLiteral("Network (upload)  Press a key combination")},
        {"network below, after a window that measured a rate",
         [](EnglishHarness& h) {
             h.task().condition = Condition::NetUsage;
             h.task().netAdapter.selected = 0;
             h.task().netDirection = task::NetDirection::Download;
             h.task().netCompare = task::NetCompare::Below;
             h.task().netRate.text = QStringLiteral("5");
             h.task().netWindowMinutes.text = QStringLiteral("1");
             h.monitors.netAnswers = {false};
             h.monitors.netRate = 34;
         },
         60,
         QStringLiteral("Network (download) 34 KB/s (waiting for below 5 KB/s on average over 1 min), last at 07:06:08"),
         QStringLiteral("Network (download) 34 KB/s  Press a key combination")},
    };
    for (const Case& c : cases) {
        EnglishHarness h;
        // The same action for all rows, since it appears at the end of the expected titles.
        h.task().action = Action::KeyPress;
        h.task().hotKey = 0x41;
        c.setup(h);
        h.scheduler.Activate();
        ASSERT_TRUE(h.scheduler.state().armed) << c.name;
        h.second(c.seconds);
        EXPECT_EQ(h.countdown().statusLine.text, c.expected) << c.name << ": " << h.countdown().statusLine.text.toStdString();
        EXPECT_TRUE(h.countdown().statusLine.visible) << c.name;
        // A measured condition has no known end, so the digits of the countdown are hidden and the
        // status line takes their place.
        EXPECT_FALSE(h.countdown().label8.visible) << c.name;
        // Only the beginning is compared, which leaves the hint free to say more after the
        // sentence.
        EXPECT_TRUE(h.shown().shell.trayHint.startsWith(c.expected)) << c.name;
        EXPECT_EQ(h.shown().shell.appTitle, c.title) << c.name;
    }
}

TEST(MissingProgram, ActivationAsksAndNoLeavesTheEditor)
{
    struct Case {
        platform::OpenProblem problem;
        bool answerYes;
        QString question;
    };
    // The first row has no problem and must not ask at all, although a reason is set for it too.
    // When the file is not found the question leaves the reason out; when it cannot be run the
    // reason becomes part of the sentence.
    const Case cases[] = {
        {platform::OpenProblem::None, false, {}},
        {platform::OpenProblem::NotFound, false,
         QStringLiteral("The program \"/media/usb/tool\" cannot be found. Activate anyway?")},
        {platform::OpenProblem::NotFound, true,
         QStringLiteral("The program \"/media/usb/tool\" cannot be found. Activate anyway?")},
        {platform::OpenProblem::NotExecutable, false,
         QStringLiteral("The program \"/media/usb/tool\" cannot be run: Permission denied. Activate anyway?")},
    };
    for (const Case& c : cases) {
        EnglishHarness h;
        h.task().action = Action::RunProgram;
        h.task().program.text = QStringLiteral("/media/usb/tool");
        h.shell.checkResult = {c.problem, QStringLiteral("Permission denied")};
        h.view.answerYes = c.answerYes;
        h.scheduler.Activate();
        const QStringList asked = h.view.calls.filter(QStringLiteral("question"));
        // The program is checked before anything else is asked of the shell, together with the
        // folder it lies in.
        EXPECT_EQ(h.shell.calls.first(), QStringLiteral("check [/media/usb/tool] [/media/usb/]"));
        if (c.question.isEmpty()) {
            EXPECT_TRUE(asked.isEmpty());
        } else {
            EXPECT_EQ(asked, QStringList{QStringLiteral("question %1 Run a program").arg(c.question)});
        }
        // The run starts when there was nothing to ask or the user said yes. After a no, the
        // editor stays open with the task unarmed, so the path can be corrected.
        const bool armed = c.question.isEmpty() || c.answerYes;
        EXPECT_EQ(h.scheduler.state().armed, armed);
        EXPECT_EQ(h.countdown().visible, armed);
        EXPECT_EQ(h.shown().shell.mainWindowVisible, !armed);
    }
}

TEST(MissingProgram, AFailedStartSaysSoWithTheSystemsReason)
{
    EnglishHarness h;
    h.task().action = Action::RunProgram;
    h.task().program.text = QStringLiteral("/opt/tools/backup");
    h.task().delay.time = QTime(0, 0, 3, 1);
    h.shell.result = false;
    h.shell.failure = QStringLiteral("No such file or directory");
    h.scheduler.Activate();
    // The second tick fires the action at 07:05:11, the time in the caption below.
    h.second(2);
    const auto& shown = h.shown().results;
    ASSERT_TRUE(shown.program.visible);
    EXPECT_EQ(shown.programContent.caption, QStringLiteral("(07:05:11) Program not started"));
    EXPECT_TRUE(shown.programContent.label1.red);
    // Unlike the quiet run in the table further up, this one opens a result window, and there the
    // reason given by the system follows the file name on a line of its own.
    EXPECT_EQ(shown.programContent.label2, QStringLiteral("backup\nNo such file or directory"));
}

}  // namespace
}  // namespace zt::engine::testing
