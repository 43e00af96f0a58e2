// Activation: the warnings that stop it, what it shows, and what it arms.
#include "scheduler_harness.h"

#include <gtest/gtest.h>

namespace zt::engine::testing {
namespace {

using task::Action;
using task::Condition;

// Each test changes the harness's task record, calls Activate() once and then reads what the
// scheduler, the countdown, the shell, the timers and the recorded view calls have become. An
// activation can end in three ways: invalid fields are marked without a message, a failed check
// gives one warning, or the task is armed. An armed task counts its first second during activation
// itself, so the clock shows one second less than totalSeconds. The AtTime cases rely on the
// harness clock standing at 07:05:09 on 2024-03-05. Tables build a new Harness for each row,
// because an activation leaves its state behind.
TEST(Activation, TenSecondDelayShowsNineAtOnceAndFiresNineSecondsLater)
{
    Harness h;
    // The record is left as the harness sets it up: a message task with a delay of ten seconds.
    // The expectations below therefore also pin down those defaults, which other tests here build
    // on by changing single fields.
    h.scheduler.Activate();

    EXPECT_TRUE(h.scheduler.state().armed);
    // The total keeps the full ten seconds although one is already counted off on the display. The
    // progress follows from both: 9 of 10 seconds left gives 90.
    EXPECT_EQ(h.scheduler.state().totalSeconds, 10);
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:00:09"));
    EXPECT_EQ(h.countdown().progress, 90);
    EXPECT_EQ(h.countdown().progressHint, QStringLiteral("90%"));
    EXPECT_EQ(h.countdown().label1.text, QStringLiteral("Tea is ready"));
    EXPECT_EQ(h.countdown().label5.text, QStringLiteral("07:05"));
    EXPECT_EQ(h.countdown().label6.text, QStringLiteral("07:05"));
    // The same remaining time and headline appear in the title and in the tray hint, so a change
    // to the clock text has to reach all three places.
    EXPECT_EQ(h.shown().shell.appTitle, QStringLiteral("00:00:09  Tea is ready"));
    EXPECT_EQ(h.shown().shell.trayHint, QStringLiteral("00:00:09\r\nTea is ready\r\n[000318] 07:05"));
    EXPECT_EQ(h.countdown().label8.hint, tr("000323"));
    EXPECT_EQ(h.shown().shell.icon, IconColour::Green);
    EXPECT_TRUE(h.countdown().visible);
    EXPECT_FALSE(h.shown().shell.mainWindowVisible);
    // A successful activation remembers the task exactly once; the refused ones in the next test
    // must leave this counter at 0.
    EXPECT_EQ(h.remembered, 1);
    EXPECT_TRUE(h.timers.running[EngineTimer::Tick]);
    EXPECT_TRUE(h.timers.running[EngineTimer::Idle]);
    EXPECT_FALSE(h.timers.running[EngineTimer::UpdateCheckDelay]);

    // One of the ten seconds went by in Activate(), so nine more remain until the firing.
    EXPECT_EQ(h.secondsUntilFired(20), 9);
    EXPECT_TRUE(h.shown().results.message.visible);
    EXPECT_FALSE(h.shown().results.message.abortVisible);  // a one-shot task ended
    // After a one-shot firing there is no next due time, so the field shows dashes instead of
    // keeping the old 07:05, and the icon falls back from green to grey.
    EXPECT_EQ(h.countdown().label6.text, QStringLiteral("--:--"));
    EXPECT_EQ(h.shown().shell.icon, IconColour::Grey);
    EXPECT_FALSE(h.countdown().enabled);
}

// The checks run on after a failure and each one overwrites the warning of the one before, so the
// user sees a single message. With neither a key nor a usable delay, both the key check (000204)
// and the time check (000202) fail, and 000202 is shown.
TEST(Activation, WarningsStopItAndTheLastFailingCheckWins)
{
    // One row: a change to the default task and the warning it must lead to.
    struct Case {
        const char* name;
        std::function<void(task::TaskRecord&)> setup;
        QString expected;  // the warning line, empty: armed
    };
    // The caption most warnings share. Two NetUsage rows expect 001713 instead, so the caption is
    // part of what is tested: the text 001714 comes with 001713 for a rate that is no number, but
    // with this caption for a rate of 10000.
    const QString caption = tr("000203");
    // The rows sit on both sides of the two-second minimum. A delay of 1 s is refused and 2 s is
    // armed; at 07:05:09 a clock time of 07:05:10 is refused and 07:05:11 is armed.
    const Case cases[] = {
        {"delay of one second", [](task::TaskRecord& t) { t.delay.time = QTime(0, 0, 1, 1); },
         QStringLiteral("warning %1 %2").arg(tr("000202"), caption)},
        {"delay of two seconds", [](task::TaskRecord& t) { t.delay.time = QTime(0, 0, 2, 1); }, QString()},
        {"key press without a key", [](task::TaskRecord& t) { t.action = Action::KeyPress; },
         QStringLiteral("warning %1 %2").arg(tr("000204"), caption)},
        {"no key and no time: the later check's text",
         [](task::TaskRecord& t) { t.action = Action::KeyPress; t.delay.time = QTime(0, 0, 0, 1); },
         QStringLiteral("warning %1 %2").arg(tr("000202"), caption)},
        {"AtTime one second ahead",
         [](task::TaskRecord& t) { t.condition = Condition::AtTime; t.atTime.time = QTime(7, 5, 10, 1); },
         QStringLiteral("warning %1 %2").arg(tr("000202"), caption)},
        {"AtTime two seconds ahead",
         [](task::TaskRecord& t) { t.condition = Condition::AtTime; t.atTime.time = QTime(7, 5, 11, 1); }, QString()},
        {"NetUsage without adapter",
         [](task::TaskRecord& t) { t.condition = Condition::NetUsage; t.netAdapter.selected = -1; },
         QStringLiteral("warning %1 %2").arg(tr("001712"), tr("001713"))},
        {"NetUsage rate not a number",
         [](task::TaskRecord& t) { t.condition = Condition::NetUsage; t.netAdapter.selected = 0; t.netRate.text = QStringLiteral("ten"); },
         QStringLiteral("warning %1 %2").arg(tr("001714"), tr("001713"))},
        {"NetUsage rate 10000",
         [](task::TaskRecord& t) { t.condition = Condition::NetUsage; t.netAdapter.selected = 0; t.netRate.text = QStringLiteral("10000"); },
         QStringLiteral("warning %1 %2").arg(tr("001714"), caption)},
    };
    for (const Case& c : cases) {
        Harness h;
        c.setup(h.task());
        h.scheduler.Activate();
        // Only the warnings are kept, since the view records other calls in the same list.
        const QStringList warnings = h.view.calls.filter(QStringLiteral("warning"));
        if (c.expected.isEmpty()) {
            EXPECT_TRUE(warnings.isEmpty()) << c.name;
            EXPECT_TRUE(h.scheduler.state().armed) << c.name;
        } else {
            // Comparing the whole list demands exactly one warning, so a run that showed the
            // earlier failure as well as the last one would not pass.
            EXPECT_EQ(warnings, QStringList{c.expected}) << c.name;
            EXPECT_FALSE(h.scheduler.state().armed) << c.name;
            // A refused activation must leave nothing half done: no running tick that could fire
            // later, and no remembered task.
            EXPECT_FALSE(h.timers.running[EngineTimer::Tick]) << c.name;
            EXPECT_EQ(h.remembered, 0) << c.name;
        }
    }
}

TEST(Activation, InvalidFieldsArmNothingAndShowNoMessage)
{
    Harness h;
    // Three spaces count as blank. This is a fault in a field, which is reported by marking the
    // field and not by a warning, unlike the failed checks in the table above.
    h.task().message.text = QStringLiteral("   ");
    h.scheduler.Activate();
    EXPECT_TRUE(h.task().message.invalid);
    EXPECT_FALSE(h.view.warned());
    EXPECT_FALSE(h.scheduler.state().armed);
    EXPECT_FALSE(h.countdown().visible);
}

TEST(Activation, AtTimeThatHasPassedArmsForTomorrow)
{
    Harness h;
    h.task().condition = Condition::AtTime;
    h.task().atTime.time = QTime(7, 5, 8, 1);  // a second ago
    h.scheduler.Activate();
    // A clock time that has passed gets a full day less the whole seconds since then. It is less
    // than one whole second past due here, because the target counts as a tenth of a second later
    // than its clock time, so nothing is taken off 86400.
    EXPECT_EQ(h.scheduler.state().totalSeconds, 86400 - 0);
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("23:59:59"));
    // The due time is still 07:05, so the date in the hint is what tells the user that it means
    // tomorrow.
    EXPECT_TRUE(h.countdown().label6.hint.contains(QStringLiteral("2024-03-06 07:05")));
}

// Checks the two headline texts and the buttons for each action. The pause button and the tray's
// pause entry must agree, because they are compared with the same expected value.
TEST(Activation, HeadlinesAndButtonsByAction)
{
    struct Case {
        Action action;
        QString label1;
        QString label4;
        bool pauseVisible;
        bool quietVisible;
    };
    // Exactly 45 characters, the length from which a headline gets dots appended. The ShowText row
    // therefore expects all 45 characters followed by "...".
    const QString longText(45, QLatin1Char('m'));
    // Paths are reduced to their last part: "/snd/bell.mp3" becomes "bell.mp3" and
    // "/usr/bin/editor" becomes "editor". ScreensaverOff is the one action here that offers no
    // pause.
    const Case cases[] = {
        {Action::ShutDown, tr("000302"), QString(), true, false},
        {Action::ShowText, longText + QStringLiteral("..."), QString(), true, false},
        {Action::PlaySound, tr("000021"), QStringLiteral("bell.mp3"), true, true},
        {Action::RunProgram, tr("000022"), QStringLiteral("editor"), true, true},
        {Action::CloseProgram, tr("001300"), QStringLiteral("Calculator"), true, true},
        {Action::ScreensaverOff, tr("001092"), QString(), false, false},
        {Action::KeyPress, tr("001095"), QString(), true, false},
        {Action::MouseClick, tr("001560") + QLatin1Char(' ') + tr("001563"), tr("001567") + QStringLiteral(" 5x6"), true, false},
    };
    for (const Case& c : cases) {
        Harness h;
        task::TaskRecord& t = h.task();
        t.action = c.action;
        // The fields of all the actions are filled in for each row, so that validation passes and
        // the action alone makes the difference. It also shows that the message text does not leak
        // into the headline of, say, PlaySound.
        t.message.text = longText;
        t.soundFile.text = QStringLiteral("/snd/bell.mp3");
        t.program.text = QStringLiteral("/usr/bin/editor");
        t.closeTarget.text = QStringLiteral("Calculator");
        t.hotKey = 0x41;
        t.mouseButton = 2;
        t.mouseFixedPoint.checked = true;
        t.mouseX.text = QStringLiteral("5");
        t.mouseY.text = QStringLiteral("6");
        h.scheduler.Activate();
        // Ends the test at once if a row is not armed, since the labels and buttons compared below
        // are set by a successful activation.
        ASSERT_TRUE(h.scheduler.state().armed) << int(c.action);
        EXPECT_EQ(h.countdown().label1.text, c.label1) << int(c.action);
        EXPECT_EQ(h.countdown().label4.text, c.label4) << int(c.action);
        EXPECT_EQ(h.countdown().pauseButton.visible, c.pauseVisible) << int(c.action);
        EXPECT_EQ(h.shown().shell.trayPauseEnabled, c.pauseVisible) << int(c.action);
        EXPECT_EQ(h.countdown().quietButton.visible, c.quietVisible) << int(c.action);
    }
}

// A Wayland session without the desktop's help: nothing that needs idle time,
// input, capture, the screen saver or windows by title may be armed there.
TEST(Activation, TasksTheSessionCannotPerformAreRefusedWithTheReason)
{
    // Six abilities are switched off, each with its own reason text, so the warning shows which of
    // them stopped the task.
    platform::SessionCapabilities wayland;
    wayland.session = platform::SessionType::Wayland;
    const auto off = [](platform::Capability& c, const char* reason) {
        c.available = false;
        c.reasonId = QLatin1String(reason);
    };
    off(wayland.idleTime, "002000");
    off(wayland.screenSaverInhibit, "002001");
    off(wayland.windowList, "002002");
    off(wayland.screenCapture, "002003");
    off(wayland.keyboardInput, "002004");
    off(wayland.pointerInput, "002005");

    // One row: a change to the default task and the reason for its refusal.
    struct Case {
        const char* name;
        std::function<void(task::TaskRecord&)> setup;
        const char* reason;  // nullptr: armed
    };
    // Rows that need input or a target fill it in, so that the missing ability is the one thing
    // that can refuse them. ScreensaverOff expects 002001 and not the idle reason 002000, because
    // its condition is not used. Closing by file name is armed, as only the search by title needs
    // the window list.
    const Case cases[] = {
        {"message after a delay", [](task::TaskRecord&) {}, nullptr},
        {"screenshot", [](task::TaskRecord& t) { t.action = Action::Screenshot; }, "002003"},
        {"key press", [](task::TaskRecord& t) { t.action = Action::KeyPress; t.hotKey = 0x41; }, "002004"},
        {"mouse click", [](task::TaskRecord& t) { t.action = Action::MouseClick; }, "002005"},
        {"screen saver off, with an idle condition left in the record",
         [](task::TaskRecord& t) { t.action = Action::ScreensaverOff; t.condition = Condition::AfterIdle; }, "002001"},
        {"close by title",
         [](task::TaskRecord& t) { t.action = Action::CloseProgram; t.closeBy = task::CloseBy::Title; t.closeTarget.text = QStringLiteral("Calc"); },
         "002002"},
        {"close by file name",
         [](task::TaskRecord& t) { t.action = Action::CloseProgram; t.closeBy = task::CloseBy::FileName; t.closeTarget.text = QStringLiteral("calc"); },
         nullptr},
        {"screenshot before the message", [](task::TaskRecord& t) { t.preActionScreenshot.checked = true; }, "002003"},
        {"after idle", [](task::TaskRecord& t) { t.condition = Condition::AfterIdle; t.afterIdleTime.time = QTime(0, 0, 10, 1); },
         "002000"},
        {"when a program by title ends",
         [](task::TaskRecord& t) {
             t.condition = Condition::AfterProgramEnds;
             t.watchBy = task::WatchBy::Title;
             t.watchedProgram.text = QStringLiteral("Calc");
             t.watchInterval.text = QStringLiteral("5");
         },
         "002002"},
    };
    for (const Case& c : cases) {
        Harness h;
        // The abilities have to be set before Activate(), which decides by them whether the task
        // may be armed.
        h.editor.setSessionCapabilities(wayland);
        c.setup(h.task());
        h.scheduler.Activate();
        const QStringList warnings = h.view.calls.filter(QStringLiteral("warning"));
        if (!c.reason) {
            EXPECT_TRUE(warnings.isEmpty()) << c.name;
            EXPECT_TRUE(h.scheduler.state().armed) << c.name;
            continue;
        }
        EXPECT_EQ(warnings, QStringList{QStringLiteral("warning %1 %2").arg(tr(c.reason), tr("000203"))}) << c.name;
        EXPECT_FALSE(h.scheduler.state().armed) << c.name;
        EXPECT_FALSE(h.timers.running[EngineTimer::Tick]) << c.name;
    }

    // The same tasks in an X11 session run as before.
    Harness x11;
    x11.editor.setSessionCapabilities(platform::SessionCapabilities::x11());
    // Combines a key press with an idle condition, both refused above, so one activation shows
    // that neither is blocked here.
    x11.task().action = Action::KeyPress;
    x11.task().hotKey = 0x41;
    x11.task().condition = Condition::AfterIdle;
    x11.task().afterIdleTime.time = QTime(0, 0, 10, 1);
    x11.scheduler.Activate();
    EXPECT_TRUE(x11.scheduler.state().armed);
}

TEST(Activation, ScreenshotPathIsExpandedWithoutTrailingSeparator)
{
    Harness h;
    h.task().action = Action::Screenshot;
    // The year comes from the harness clock, so %Y turns into 2024. The label keeps the closing
    // slash of the path, while the hint shows the expanded path without it.
    h.task().screenshotPath.text = QStringLiteral("/shots/%Y/");
    h.scheduler.Activate();
    EXPECT_EQ(h.countdown().label1.text, tr("001366"));
    EXPECT_EQ(h.countdown().label4.text, QStringLiteral("/shots/2024/"));
    EXPECT_EQ(h.countdown().label4.hint, QStringLiteral("/shots/2024"));
}

TEST(Activation, PasswordHidesQuietToggleAndChangesTheHint)
{
    Harness h;
    h.task().action = Action::PlaySound;
    h.task().soundFile.text = QStringLiteral("/snd/bell.wav");
    h.task().passwordOn.checked = true;
    // The password must not be empty: validation would mark the field and nothing would be armed.
    h.task().password.text = QStringLiteral("secret");
    h.scheduler.Activate();
    // PlaySound normally offers the quiet button, as the action table shows, so its absence here
    // is due to the password alone.
    EXPECT_FALSE(h.countdown().quietButton.visible);
    EXPECT_EQ(h.countdown().label8.hint, tr("000324"));
}

TEST(Activation, ScreensaverOffArmsFifteenSecondsWhateverTheCondition)
{
    Harness h;
    h.task().action = Action::ScreensaverOff;
    h.task().condition = Condition::AtTime;
    // This clock time falls in the very second of the activation. Were the condition used, the
    // total would come from the clock; the fixed 15 shows that it is passed over.
    h.task().atTime.time = QTime(7, 5, 9, 1);
    h.scheduler.Activate();
    EXPECT_EQ(h.scheduler.state().totalSeconds, 15);
    // No remaining time is shown for this action, so the title consists of the headline without a
    // clock in front.
    EXPECT_TRUE(h.countdown().label8.text.isEmpty());
    EXPECT_EQ(h.shown().shell.appTitle, tr("001092"));
}

// The window mode decides where an armed task can be seen. Mode 1 differs from mode 0 only in
// being minimised, mode 2 leaves just the tray icon, and mode 3 shows none of them. The main
// window is hidden in all four.
TEST(Activation, WindowModes)
{
    struct Case {
        int mode;
        bool countdown;
        bool tray;
        bool taskbar;
        bool minimised;
    };
    const Case cases[] = {
        {0, true, false, true, false},
        {1, true, false, true, true},
        {2, false, true, false, false},
        {3, false, false, false, false},
    };
    for (const Case& c : cases) {
        Harness h;
        h.task().windowMode = c.mode;
        h.scheduler.Activate();
        EXPECT_EQ(h.countdown().visible, c.countdown) << c.mode;
        EXPECT_EQ(h.shown().shell.trayVisible, c.tray) << c.mode;
        EXPECT_EQ(h.shown().shell.taskbarButton, c.taskbar) << c.mode;
        EXPECT_FALSE(h.shown().shell.mainWindowVisible) << c.mode;
        EXPECT_EQ(h.view.calls.contains(QStringLiteral("minimizeApplication")), c.minimised) << c.mode;
    }
}

}  // namespace
}  // namespace zt::engine::testing
