// What the user does with a run: pause, abort, keys, tray, password prompt,
// result windows.
#include "scheduler_harness.h"

#include <gtest/gtest.h>

namespace zt::engine::testing {
namespace {

using task::Action;
using task::Condition;

void protect(Harness& h)
{
    // Entries are compared exactly: other case, a trailing space, a part of the word and an empty
    // entry are refused in a test below.
    h.task().passwordOn.checked = true;
    h.task().password.text = QStringLiteral("Secret");
}

TEST(RunControl, PauseFreezesTheCountdownAndResumeContinuesIt)
{
    Harness h;
    h.task().delay.time = QTime(0, 1, 0, 1);
    h.scheduler.Activate();
    // The activation takes the delay from 60 to 59, and five ticks bring it to 54, the figure the
    // pause must hold.
    h.second(5);
    h.scheduler.TogglePause();
    EXPECT_EQ(h.countdown().caption, tr("000300") + QStringLiteral(" (") + tr("000322") + QLatin1Char(')'));
    EXPECT_EQ(h.shown().shell.icon, IconColour::Yellow);
    EXPECT_TRUE(h.countdown().pauseShowsPlay);

    // These events move the clock on by ten minutes as well. After the resume the next tick shows
    // 53, so the deadline has to move along with the pause; measured against the old one, the run
    // would long be over.
    h.second(600);  // a timer event that slips through while paused changes nothing
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:00:54"));

    h.scheduler.TogglePause();
    EXPECT_EQ(h.countdown().caption, tr("000300"));
    EXPECT_EQ(h.shown().shell.icon, IconColour::Green);
    h.second();
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:00:53"));
}

TEST(RunControl, KeyFFiresTwoTicksLaterUnlessProtected)
{
    for (bool withPassword : {false, true}) {
        Harness h;
        h.task().delay.time = QTime(1, 0, 0, 1);
        if (withPassword)
            protect(h);
        h.scheduler.Activate();
        h.scheduler.KeyPressed(CountdownKey::F);
        // The unprotected run has an hour left and still fires on the second tick. With a password
        // the key may not bring the action forward, since that would get round the prompt, and
        // three ticks pass without a firing.
        EXPECT_EQ(h.secondsUntilFired(3), withPassword ? -1 : 2) << withPassword;
    }
    // Wherever between two ticks the key comes, the next tick shows one
    // second and the one after fires.
    for (int afterTickMs : {100, 499, 501, 900}) {
        Harness h;
        h.task().delay.time = QTime(1, 0, 0, 1);
        h.scheduler.Activate();
        h.second(3);
        h.clock.advanceMs(afterTickMs);
        h.scheduler.KeyPressed(CountdownKey::F);
        // The rest of the second is passed and ticked by hand, so the tick lands where it was due
        // anyway. A plain second() would add a whole second to the offset and the key would no
        // longer lie between two regular ticks.
        h.clock.advanceMs(1000 - afterTickMs);
        h.scheduler.IdleTick();
        h.scheduler.Tick();
        EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:00:01")) << afterTickMs;
        EXPECT_EQ(h.secondsUntilFired(3), 1) << afterTickMs;
    }
}

TEST(RunControl, EscapeAbortsOnlyWhenConfigured)
{
    // Without the setting the key must leave the run armed, so that a stray Escape does not end
    // it.
    for (bool configured : {false, true}) {
        Harness h;
        if (configured)
            h.config.set(QStringLiteral("000014"), QStringLiteral("1"));
        h.scheduler.Activate();
        h.scheduler.KeyPressed(CountdownKey::Escape);
        EXPECT_EQ(h.scheduler.state().armed, !configured);
    }
}

TEST(RunControl, AbortWithoutPasswordReturnsToTheEditor)
{
    Harness h;
    h.task().action = Action::PlaySound;
    h.task().soundFile.text = QStringLiteral("/snd/bell.wav");
    h.task().windowMode = int(task::WindowMode::MinimizeToTray);
    h.scheduler.Activate();
    // The player is set to playing by hand, since the action has not fired at this point. It gives
    // the abort a sound to stop, which the check for "stop" below relies on.
    h.actionPlayer.state = platform::PlayerStatus::Playing;
    h.scheduler.Abort();

    EXPECT_FALSE(h.scheduler.state().armed);
    EXPECT_FALSE(h.timers.running[EngineTimer::Tick]);
    // The run was started in tray mode, so the abort has to undo that too: the tray icon goes, the
    // main window returns and is brought to the front as the last step.
    EXPECT_TRUE(h.shown().shell.mainWindowVisible);
    EXPECT_FALSE(h.shown().shell.trayVisible);
    EXPECT_FALSE(h.countdown().visible);
    EXPECT_EQ(h.shown().shell.appTitle, QStringLiteral("Zentor Timer"));
    EXPECT_TRUE(h.actionPlayer.calls.contains(QStringLiteral("stop")));
    EXPECT_EQ(h.view.calls.back(), QStringLiteral("bringToFront"));
}

TEST(RunControl, TrayClicksAlternateInTrayMode)
{
    Harness h;
    h.task().windowMode = int(task::WindowMode::MinimizeToTray);
    h.scheduler.Activate();
    EXPECT_FALSE(h.countdown().visible);
    // In this mode the run starts with its window hidden. One click shows it and the next hides it
    // again, so the double click is tried from the hidden state and must show it.
    h.scheduler.TrayClick();
    EXPECT_TRUE(h.countdown().visible);
    h.scheduler.TrayClick();
    EXPECT_FALSE(h.countdown().visible);
    h.scheduler.TrayDoubleClick();
    EXPECT_TRUE(h.countdown().visible);
}

TEST(Password, PausingAsksResumingDoesNot)
{
    Harness h;
    protect(h);
    h.scheduler.Activate();
    h.scheduler.TogglePause();
    EXPECT_TRUE(h.shown().prompt.visible);
    EXPECT_FALSE(h.countdown().enabled);
    // The prompt does not stop the time: until the password is accepted the run counts on, with
    // the countdown window disabled. Otherwise opening the prompt would already be a pause without
    // a password.
    EXPECT_TRUE(h.scheduler.timerRunning(EngineTimer::Tick));

    h.scheduler.PasswordOk(QStringLiteral("Secret"));
    EXPECT_FALSE(h.shown().prompt.visible);
    EXPECT_TRUE(h.countdown().enabled);
    EXPECT_FALSE(h.scheduler.timerRunning(EngineTimer::Tick));
    EXPECT_EQ(h.shown().shell.icon, IconColour::Yellow);

    // Resuming takes no password, as it only lets the protected run go on.
    h.scheduler.TogglePause();
    EXPECT_FALSE(h.shown().prompt.visible);
    EXPECT_TRUE(h.scheduler.timerRunning(EngineTimer::Tick));
    EXPECT_EQ(h.shown().shell.icon, IconColour::Green);
}

// The run keeps counting while the prompt asks; if it fires and ends meanwhile,
// the password must not bring it back to life for a second firing.
TEST(Password, CorrectPasswordAfterTheRunEndedOnlyClosesThePrompt)
{
    for (Action action : {Action::KeyPress, Action::ShowText}) {
        SCOPED_TRACE(int(action));
        Harness h;
        protect(h);
        h.task().action = action;
        h.task().hotKey = 0x41;
        h.task().delay.time = QTime(0, 0, 5, 1);
        h.scheduler.Activate();
        h.second();
        h.scheduler.TogglePause();
        ASSERT_TRUE(h.shown().prompt.visible);
        // One tick after the activation 3 seconds are left. The third of these four ticks fires
        // the action and the fourth shows that the ended run stays quiet, all with the prompt
        // still open.
        h.second(4);
        ASSERT_FALSE(h.countdown().pauseButton.visible);  // fired and ended behind the prompt
        // Both values are kept to compare after the password: a second firing would add input
        // calls or change the time of firing in the hint.
        const QStringList inputSoFar = h.input.calls;
        const QString firedAt = h.countdown().label5.hint;

        h.scheduler.PasswordOk(QStringLiteral("Secret"));
        EXPECT_FALSE(h.shown().prompt.visible);
        EXPECT_FALSE(h.scheduler.timerRunning(EngineTimer::Tick));
        // Ended is not the same as disarmed. The run keeps its window until the user closes it,
        // although its timer is off and no end time is shown any more.
        EXPECT_TRUE(h.scheduler.state().armed);  // still there to be dismissed
        EXPECT_EQ(h.shown().shell.icon, IconColour::Grey);
        h.second(5);
        EXPECT_EQ(h.input.calls, inputSoFar);
        EXPECT_EQ(h.countdown().label5.hint, firedAt);
        EXPECT_EQ(h.countdown().label6.text, QStringLiteral("--:--"));
    }
}

TEST(Password, WrongEntriesAreRefusedWithoutLockOut)
{
    Harness h;
    protect(h);
    h.scheduler.Activate();
    h.scheduler.Abort();
    for (const char* wrong : {"secret", "Secret ", "", "Secre"}) {
        // Cleared for each entry, so that the emptied password field is proved for this attempt
        // and not left over from the one before.
        h.view.calls.clear();
        h.scheduler.PasswordOk(QString::fromLatin1(wrong));
        EXPECT_TRUE(h.shown().prompt.visible) << wrong;
        EXPECT_TRUE(h.shown().prompt.errorVisible);
        EXPECT_EQ(h.shown().prompt.error, tr("000505"));
        EXPECT_TRUE(h.view.calls.contains(QStringLiteral("clearPasswordEntry")));
        EXPECT_TRUE(h.scheduler.state().armed);
    }
    // After four refusals the right password still works at once, and it carries out the abort
    // that was asked for before the first of them.
    h.scheduler.PasswordOk(QStringLiteral("Secret"));
    EXPECT_FALSE(h.scheduler.state().armed);
    EXPECT_FALSE(h.shown().prompt.visible);
    EXPECT_TRUE(h.shown().shell.mainWindowVisible);
}

TEST(Password, CancelLeavesTheRunAsItWas)
{
    Harness h;
    protect(h);
    h.scheduler.Activate();
    // The request from the tray opens the same prompt as the abort in the window. Giving it up
    // must enable the countdown again, or the running task could no longer be controlled.
    h.scheduler.TrayAbort();
    h.scheduler.PasswordCancel();
    EXPECT_FALSE(h.shown().prompt.visible);
    EXPECT_TRUE(h.countdown().enabled);
    EXPECT_TRUE(h.scheduler.state().armed);
    EXPECT_TRUE(h.scheduler.timerRunning(EngineTimer::Tick));
}

TEST(Password, ClosingFromTheTray)
{
    // Running and protected: the password decides, even after an earlier pause request.
    {
        Harness h;
        protect(h);
        h.scheduler.Activate();
        h.scheduler.TogglePause();
        // The pause is given up here and the close is asked for next. The password then has to
        // quit the program; a pause request that was still remembered would stop the run instead.
        h.scheduler.PasswordCancel();
        h.scheduler.TrayCloseApplication();
        EXPECT_TRUE(h.shown().prompt.visible);
        EXPECT_FALSE(h.view.quitCalled());
        h.scheduler.PasswordOk(QStringLiteral("Secret"));
        EXPECT_TRUE(h.view.quitCalled());
    }
    // Paused (its timer off): ends at once, and switches the screen saver on.
    {
        Harness h;
        protect(h);
        h.scheduler.Activate();
        h.scheduler.TogglePause();
        // This password was given for the pause. With the run paused, the close that follows needs
        // no second one and quits straight away.
        h.scheduler.PasswordOk(QStringLiteral("Secret"));
        h.scheduler.TrayCloseApplication();
        EXPECT_TRUE(h.view.quitCalled());
        EXPECT_EQ(h.screenSaver.calls, QStringList{QStringLiteral("setActive 1")});
    }
}

TEST(Password, ClosingTheMainWindowOfAProtectedRunKeepsWhatTheRunHolds)
{
    // A shut-down in its warning, and a screen saver kept off.
    for (Action action : {Action::ShutDown, Action::ScreensaverOff}) {
        Harness h;
        protect(h);
        h.task().action = action;
        h.task().delay.time = QTime(0, 2, 0, 1);
        h.scheduler.Activate();
        // From 119 seconds after the activation, 61 ticks lead to 58, inside the last minute. The
        // shut-down is being warned by now, whereas switching the screen saver off is no power
        // action and gets no warning.
        h.second(61);
        ASSERT_EQ(bool(h.notifications.shown), action == Action::ShutDown);
        // Emptied so that the check below sees only calls made by the attempt to close, not those
        // of the activation.
        h.screenSaver.calls.clear();

        // False means that the window must stay open. The clean-up has to wait for the password as
        // well: if it ran first, giving up the prompt would leave an armed run without its warning
        // or with the screen saver back on.
        EXPECT_FALSE(h.scheduler.CloseMainWindow());
        EXPECT_TRUE(h.shown().prompt.visible);
        h.scheduler.PasswordCancel();
        EXPECT_TRUE(h.scheduler.state().armed);
        EXPECT_TRUE(h.screenSaver.calls.isEmpty()) << int(action);
        if (action == Action::ShutDown) {
            ASSERT_TRUE(h.notifications.shown);
            h.second();
            EXPECT_EQ(h.notifications.shown->body, QStringLiteral("[001940] 00:00:57"));
        }
    }
    // Unprotected, the window closes and the clean-up runs.
    Harness h;
    h.task().action = Action::ShutDown;
    h.task().delay.time = QTime(0, 2, 0, 1);
    h.scheduler.Activate();
    h.second(61);
    ASSERT_TRUE(h.notifications.shown);
    // Without a password nothing can hold the closing back, so the same call returns true and
    // takes the warning down.
    EXPECT_TRUE(h.scheduler.CloseMainWindow());
    EXPECT_FALSE(h.notifications.shown);
}

TEST(RemoteControl, OthersSeeTheRunAndControlItAsTheCountdownWindowDoes)
{
    for (bool withPassword : {false, true}) {
        Harness h;
        if (withPassword)
            protect(h);
        h.task().action = Action::ShutDown;
        h.task().windowMode = int(task::WindowMode::HideFromTaskbar);
        h.task().delay.time = QTime(1, 0, 0, 1);
        // With nothing armed there is nothing to control, and the request is answered with NoRun
        // and has no effect.
        EXPECT_FALSE(h.scheduler.runsForOthers());
        EXPECT_EQ(h.scheduler.RemoteAbort(), RemoteAnswer::NoRun);
        h.scheduler.Activate();
        h.second(5);
        h.clock.advanceMs(400);  // asked between two ticks

        ASSERT_TRUE(h.scheduler.runsForOthers());
        RunSummary s = h.scheduler.Summary();
        EXPECT_EQ(s.action, QStringLiteral("shutdown"));
        EXPECT_EQ(s.condition, QStringLiteral("after-delay"));
        EXPECT_EQ(s.headline, h.countdown().label1.text);
        // Five ticks after the activation the countdown stands at 3594. The summary also counts
        // the 400 ms since the last tick, which leaves 3593.6 seconds, cut down to 3593; the end
        // time keeps the exact value.
        EXPECT_EQ(s.remainingSeconds, 3593);
        EXPECT_EQ(h.clock.now().msecsTo(s.end), 3593600);
        EXPECT_FALSE(s.paused);
        EXPECT_EQ(s.windowMode, 3);
        EXPECT_EQ(s.passwordProtected, withPassword);

        // Show brings up the window a hidden run does not show.
        EXPECT_EQ(h.scheduler.RemoteShow(), RemoteAnswer::Done);
        EXPECT_TRUE(h.countdown().visible);

        // Pause and abort ask for the password on screen, and nothing happens until it comes.
        EXPECT_EQ(h.scheduler.RemotePause(), withPassword ? RemoteAnswer::PasswordRequired : RemoteAnswer::Done);
        if (withPassword) {
            EXPECT_TRUE(h.shown().prompt.visible);
            EXPECT_EQ(h.view.calls.constLast(), QStringLiteral("bringToFront"));
            EXPECT_FALSE(h.scheduler.Summary().paused);
            h.scheduler.PasswordOk(QStringLiteral("Secret"));
        }
        EXPECT_TRUE(h.scheduler.Summary().paused);
        // A minute passes during the pause without being taken off. The figure is the 3594 of the
        // last tick, because the part of a second before the pause is not charged either.
        h.clock.advanceMs(60000);
        EXPECT_EQ(h.scheduler.Summary().remainingSeconds, 3594) << "a paused run is due that long after it resumes";
        EXPECT_EQ(h.scheduler.RemotePause(), RemoteAnswer::Done) << "resuming needs no password";

        // The run is going again after the resume, so an abort needs the password anew; the one
        // given for the pause does not carry over.
        EXPECT_EQ(h.scheduler.RemoteAbort(), withPassword ? RemoteAnswer::PasswordRequired : RemoteAnswer::Done);
        if (withPassword) {
            EXPECT_TRUE(h.shown().prompt.visible);
            EXPECT_TRUE(h.scheduler.runsForOthers());
            h.second(3);
            EXPECT_TRUE(h.scheduler.timerRunning(EngineTimer::Tick)) << "the run keeps counting while the prompt asks";
            h.scheduler.PasswordOk(QStringLiteral("Secret"));
        }
        EXPECT_FALSE(h.scheduler.runsForOthers());
        EXPECT_EQ(h.scheduler.RemoteShow(), RemoteAnswer::NoRun);
    }
}

TEST(Password, EmptyPasswordStartsUnprotected)
{
    Harness h;
    // The protection is ticked but no password is entered. The activation takes the tick away
    // again instead of refusing to start, so the abort below goes through without a prompt that
    // nobody could answer meaningfully.
    h.task().passwordOn.checked = true;
    h.scheduler.Activate();
    EXPECT_TRUE(h.scheduler.state().armed);
    EXPECT_FALSE(h.task().passwordOn.checked);
    h.scheduler.Abort();
    EXPECT_FALSE(h.shown().prompt.visible);
    EXPECT_FALSE(h.scheduler.state().armed);
}

TEST(ResultWindows, FinishEndsQuitsOrHidesByTheTask)
{
    // One-shot: back to the editor.
    {
        Harness h;
        h.task().delay.time = QTime(0, 0, 2, 1);
        h.scheduler.Activate();
        // Of 2 seconds the activation uses one, so a single tick fires the action and opens the
        // message.
        h.second();
        ASSERT_TRUE(h.shown().results.message.visible);
        h.scheduler.ResultWindowFinish(actions::ResultWindowKind::Message);
        EXPECT_FALSE(h.shown().results.message.visible);
        EXPECT_FALSE(h.scheduler.state().armed);
        EXPECT_TRUE(h.shown().shell.mainWindowVisible);
        EXPECT_FALSE(h.view.quitCalled());
    }
    // Repeating: only the window goes, the run goes on.
    {
        Harness h;
        h.task().condition = Condition::Cyclic;
        h.task().cyclicPeriod.time = QTime(0, 0, 2, 1);
        h.scheduler.Activate();
        h.second();
        // A repeating run goes on behind its message, so the message offers its own way to abort.
        // Finishing it only closes it and must leave the timer and the countdown window working.
        ASSERT_TRUE(h.shown().results.message.abortVisible);
        h.scheduler.ResultWindowFinish(actions::ResultWindowKind::Message);
        EXPECT_FALSE(h.shown().results.message.visible);
        EXPECT_TRUE(h.scheduler.state().armed);
        EXPECT_TRUE(h.countdown().enabled);
        EXPECT_TRUE(h.scheduler.timerRunning(EngineTimer::Tick));
    }
    // End after the run: the program ends from every result window.
    for (auto [action, kind] : {std::pair{Action::ShowText, actions::ResultWindowKind::Message},
                                std::pair{Action::PlaySound, actions::ResultWindowKind::Sound},
                                std::pair{Action::CloseProgram, actions::ResultWindowKind::ProgramClosed}}) {
        Harness h;
        h.task().action = action;
        h.task().soundFile.text = QStringLiteral("/snd/bell.wav");
        h.task().closeTarget.text = QStringLiteral("Nothing");
        h.scheduler.Activate();
        h.task().endAfterRun = task::Flag{true, true, true};  // set after arming so CloseProgram does not quit at once
        // The finish is called right after the activation, with no tick for the action. What is
        // tested is how each kind of window ends the program, not how it is opened.
        h.scheduler.ResultWindowFinish(kind);
        EXPECT_TRUE(h.view.quitCalled()) << int(action);
    }
}

TEST(ResultWindows, QuietSoundKeepsTheCountdownUsable)
{
    Harness h;
    h.task().action = Action::PlaySound;
    h.task().soundFile.text = QStringLiteral(ZT_SOURCE_DIR "/CMakeLists.txt");  // any existing file
    h.task().quiet = task::Flag{true, true, true};
    h.task().delay.time = QTime(0, 0, 2, 1);
    h.scheduler.Activate();
    h.second();
    EXPECT_FALSE(h.shown().results.sound.visible);
    // In quiet mode no sound window opens, so the countdown window takes over its job: it stays
    // enabled and offers the stop button for as long as the sound plays.
    EXPECT_TRUE(h.countdown().enabled);
    EXPECT_TRUE(h.countdown().stopSoundButton.visible);
    h.scheduler.ActionSoundEnded();
    EXPECT_FALSE(h.countdown().stopSoundButton.visible);
}

}  // namespace
}  // namespace zt::engine::testing
