// The warning before a power action: when it comes, what Cancel and Postpone
// do (with and without the password), and the countdown window standing in
// when the desktop cannot show a notification.
#include "scheduler_harness.h"

#include <gtest/gtest.h>

namespace zt::engine::testing {
namespace {

using task::Action;
using task::Condition;

// A shut-down after `delay`, its countdown just started.
void shutDownAfter(Harness& h, QTime delay, Action action = Action::ShutDown)
{
    h.task().action = action;
    h.task().condition = Condition::AfterDelay;
    // Hours, minutes and seconds come from the argument, while its own milliseconds are dropped
    // and replaced by 1.
    h.task().delay.time = QTime(delay.hour(), delay.minute(), delay.second(), 1);
    // Activation already counts the first second: a delay of 5:00 stands at 299 seconds when this
    // returns, not at 300. The tick counts in the tests below rest on that, so a change to it
    // shifts nearly all their numbers by one.
    h.scheduler.Activate();
}

// Ticks until the warning comes; the remaining seconds shown then, or -1 when
// the run fired (or `limit` ticks passed) without one.
int remainingWhenWarned(Harness& h, int limit = 4000)
{
    // The look comes before the tick, so a warning raised by the activation itself is found
    // without moving the clock, and one that is still up is reported at once. A repeating run does
    // not stop its timer after firing, so there the limit is what ends the loop.
    for (int i = 0; i < limit && h.scheduler.timerRunning(EngineTimer::Tick); ++i) {
        // Either form of the warning counts, the desktop notification or the line in the countdown
        // window.
        if (h.notifications.shown || h.countdown().warningLine.visible)
            return h.scheduler.state().remainingSeconds;
        h.second();
    }
    return -1;
}

int shows(const Harness& h)
{
    // The filter matches "show " anywhere in a recorded call, so this counts the requests made to
    // the desktop. A notification that was refused or dismissed afterwards still counts, which
    // lets a test prove that no second request followed.
    return int(h.notifications.calls.filter(QStringLiteral("show ")).size());
}

void protect(Harness& h)
{
    // Done before the run is activated. The capital S matters: a test below enters the same word
    // in lower case and expects a refusal.
    h.task().passwordOn.checked = true;
    h.task().password.text = QStringLiteral("Secret");
}

TEST(PowerWarning, ComesAtTheLeadTimeKeepsCountingAndClosesBeforeTheActionFires)
{
    Harness h;
    shutDownAfter(h, QTime(0, 5, 0));
    // The activation leaves 299 seconds, and 238 ticks bring that to 61, one second short of the
    // default lead time of 60. The next tick reaches 60 and must raise the warning, which pins the
    // moment from both sides.
    h.second(238);
    EXPECT_TRUE(h.notifications.calls.isEmpty());
    h.second();
    ASSERT_TRUE(h.notifications.shown);
    // No language is loaded in this harness, so texts appear as their ids in square brackets. The
    // buttons are recorded as key=caption, and the key is what click() takes in later tests.
    EXPECT_EQ(h.notifications.calls.value(0),
              QStringLiteral("show [000302] | [001940] 00:01:00 | cancel=[001941],postpone=[001942] | critical"));
    EXPECT_EQ(h.notifications.shown->icon, QStringLiteral("system-shutdown"));
    h.second();
    EXPECT_EQ(h.notifications.shown->body, QStringLiteral("[001940] 00:00:59"));  // replaced, not added

    // Ignored, it changes nothing: the action fires when it would have anyway.
    EXPECT_EQ(h.secondsUntilFired(100), 59);
    EXPECT_FALSE(h.notifications.shown);
    EXPECT_EQ(h.notifications.calls.constLast(), QStringLiteral("close"));
    EXPECT_EQ(h.power.calls, QStringList{QStringLiteral("exitSession 5")});
    // The pattern also matches "alertCountdown", so this proves that the countdown window did not
    // step in while the desktop was showing the warning.
    EXPECT_TRUE(h.view.calls.filter(QStringLiteral("alert")).isEmpty());
}

TEST(PowerWarning, OnlyPowerActionsWithAKnownMomentAndLongEnoughRunsAreWarned)
{
    struct Case {
        const char* name;
        Action action;
        Condition condition;
        QTime duration;
        std::vector<std::pair<const char*, const char*>> config;
        int warnedAt;  // remaining seconds, -1: never
    };
    // With the default lead of 60 the margin is 10 seconds. A run of 70 s is warned at 60, but one
    // of 69 s falls below the sum and is warned two ticks after the activation: 69, 68 with the
    // activation, then 67 and 66. From 10 s down to 9 s the rule changes again: 10 gives 7, while
    // 9 is warned by the activation itself at 8. The rows sit on both sides of these borders, so
    // keep the pairs together when a limit changes.
    const Case cases[] = {
        {"shut down", Action::ShutDown, Condition::AfterDelay, QTime(0, 10, 0), {}, 60},
        {"restart", Action::Restart, Condition::AfterDelay, QTime(0, 10, 0), {}, 60},
        {"log off", Action::LogOff, Condition::AfterDelay, QTime(0, 10, 0), {}, 60},
        {"stand by", Action::Standby, Condition::AfterDelay, QTime(0, 10, 0), {}, 60},
        {"hibernate", Action::Hibernate, Condition::AfterDelay, QTime(0, 10, 0), {}, 60},
        {"cyclic", Action::Standby, Condition::Cyclic, QTime(0, 10, 0), {}, 60},
        {"lock", Action::LockComputer, Condition::AfterDelay, QTime(0, 10, 0), {}, -1},
        {"after idle", Action::ShutDown, Condition::AfterIdle, QTime(0, 10, 0), {}, -1},
        {"idle repeating", Action::Standby, Condition::IdleRepeating, QTime(0, 10, 0), {}, -1},
        // Shorter than the lead time plus the margin: a few seconds after
        // the start (the first tick comes with the activation), and a very
        // short countdown at once.
        {"just long enough", Action::ShutDown, Condition::AfterDelay, QTime(0, 1, 10), {}, 60},
        {"shorter than lead + margin", Action::ShutDown, Condition::AfterDelay, QTime(0, 1, 9), {}, 66},
        {"twenty seconds", Action::ShutDown, Condition::AfterDelay, QTime(0, 0, 20), {}, 17},
        {"shorter than the lead time itself", Action::Restart, Condition::AfterDelay, QTime(0, 0, 45), {}, 42},
        {"ten seconds", Action::ShutDown, Condition::AfterDelay, QTime(0, 0, 10), {}, 7},
        {"under ten seconds: at once", Action::ShutDown, Condition::AfterDelay, QTime(0, 0, 9), {}, 8},
        {"three seconds: at once", Action::LogOff, Condition::AfterDelay, QTime(0, 0, 3), {}, 2},
        {"short cyclic round", Action::Standby, Condition::Cyclic, QTime(0, 0, 30), {}, 27},
        {"switched off", Action::ShutDown, Condition::AfterDelay, QTime(0, 10, 0), {{"000030", "0"}}, -1},
        {"own lead time", Action::ShutDown, Condition::AfterDelay, QTime(0, 10, 0), {{"000031", "300"}}, 300},
        {"lead time not a number", Action::ShutDown, Condition::AfterDelay, QTime(0, 10, 0), {{"000031", "x"}}, 60},
        {"lead time too short", Action::ShutDown, Condition::AfterDelay, QTime(0, 10, 0), {{"000031", "1"}}, 10},
    };
    for (const Case& c : cases) {
        Harness h;
        for (const auto& [key, value] : c.config)
            h.config.set(QLatin1String(key), QLatin1String(value));
        h.monitors.idle = 100000;  // the idle conditions count down too
        h.task().action = c.action;
        h.task().condition = c.condition;
        const QTime t(c.duration.hour(), c.duration.minute(), c.duration.second(), 1);
        // The same duration goes into the time field of four conditions, so a row needs to name
        // only its condition and one duration, whichever field that condition reads.
        h.task().delay.time = t;
        h.task().cyclicPeriod.time = t;
        h.task().afterIdleTime.time = t;
        h.task().idleRepeatTime.time = t;
        h.scheduler.Activate();
        EXPECT_EQ(remainingWhenWarned(h), c.warnedAt) << c.name;
    }
}

TEST(PowerWarning, TheActionFiresOnTheSameSecondWithOrWithoutTheWarning)
{
    // The four delays take the different ways to a warning: 4 s at once, 20 s and 65 s shortly
    // after the start, 600 s at the lead time. None of them may cost or gain a second.
    for (const QTime delay : {QTime(0, 0, 4), QTime(0, 0, 20), QTime(0, 1, 5), QTime(0, 10, 0)}) {
        // Indexed by the bool of the inner loop: slot 0 holds the run with the warning switched
        // off, slot 1 the run with it on.
        int fired[2] = {};
        for (bool warned : {false, true}) {
            Harness h;
            h.config.set(QStringLiteral("000030"), warned ? QStringLiteral("1") : QStringLiteral("0"));
            h.task().windowMode = int(task::WindowMode::HideFromTaskbar);
            shutDownAfter(h, delay);
            fired[warned] = h.secondsUntilFired(700);
            EXPECT_EQ(h.power.calls, QStringList{QStringLiteral("exitSession 5")});
            EXPECT_EQ(h.notifications.calls.isEmpty(), !warned) << delay.toString().toStdString();
        }
        EXPECT_EQ(fired[true], fired[false]) << delay.toString().toStdString();
        // The expected count is the delay less the second that the activation has used up: 4 s
        // fires after 3 ticks and 600 s after 599, which is why the limit of 700 above is enough.
        EXPECT_EQ(fired[true], QTime(0, 0).secsTo(delay) - 1) << delay.toString().toStdString();
    }
}

TEST(PowerWarning, AHiddenShortCountdownIsWarnedAtOnceAndItsWindowComesUpWithoutAServer)
{
    Harness h;
    h.task().windowMode = int(task::WindowMode::HideFromTaskbar);
    shutDownAfter(h, QTime(0, 0, 5));
    ASSERT_TRUE(h.notifications.shown);  // with the activation, no tick later
    EXPECT_FALSE(h.countdown().visible);
    // The refusal arrives after the notification was requested and taken as shown, so the engine
    // has to change over to its own window in the middle of a warning. The hidden countdown
    // becomes visible and the user is alerted to it.
    h.notifications.refuse();
    EXPECT_TRUE(h.countdown().visible);
    EXPECT_TRUE(h.countdown().warningLine.visible);
    EXPECT_EQ(h.view.calls.constLast(), QStringLiteral("alertCountdown"));
    // Bringing up the window costs no time: of 5 seconds the activation used one, and the other 4
    // are still to come.
    EXPECT_EQ(h.secondsUntilFired(10), 4);
}

TEST(PowerWarning, SettingsWrittenByTheOptionsAreReadBackWithinRange)
{
    storage::ConfigStore config;
    EXPECT_TRUE(readPowerWarningSettings(config).enabled);
    EXPECT_EQ(readPowerWarningSettings(config).leadSeconds, 60);
    // The last number is what must be stored. A lead of 5 is raised to 10 and 99999 is cut to
    // 3600, while 45 is kept even though the warning is off, so switching it on again finds the
    // old value. Just the first entry spells out the tuple type; the braces after it take that
    // type over.
    for (const auto& [enabled, lead, stored] : {std::tuple{false, 45, 45}, {true, 5, 10}, {true, 99999, 3600}}) {
        PowerWarningSettings s;
        s.enabled = enabled;
        s.leadSeconds = lead;
        storePowerWarningSettings(config, s);
        EXPECT_EQ(config.value(QStringLiteral("000030")), enabled ? QStringLiteral("1") : QStringLiteral("0"));
        // The limits apply when writing, as the raw text shows. Reading applies the lower one too:
        // the table above puts a bare "1" into the store and gets a warning at 10.
        EXPECT_EQ(config.value(QStringLiteral("000031")), QString::number(stored));
        EXPECT_EQ(readPowerWarningSettings(config).enabled, enabled);
        EXPECT_EQ(readPowerWarningSettings(config).leadSeconds, stored);
    }
}

TEST(PowerWarning, AtTimeWarnsBeforeTheClockTime)
{
    Harness h;  // the clock reads 07:05:09
    h.task().action = Action::Hibernate;
    h.task().condition = Condition::AtTime;
    h.task().atTime.time = QTime(7, 30, 0);
    h.scheduler.Activate();
    EXPECT_EQ(remainingWhenWarned(h), 60);
    // From 07:05:09 to 07:30:00 are 1491 seconds, shown as 1490 after the activation. It takes
    // 1430 ticks to reach 60, which puts the clock at 07:28:59, so the shown value runs one second
    // ahead of the clock.
    EXPECT_EQ(h.clock.now().time().toString(QStringLiteral("HH:mm:ss")), QStringLiteral("07:28:59"));
}

TEST(PowerWarning, EveryCyclicRoundIsWarnedAgain)
{
    Harness h;
    h.task().action = Action::Standby;
    h.task().condition = Condition::Cyclic;
    h.task().cyclicPeriod.time = QTime(0, 3, 0, 1);
    h.scheduler.Activate();
    // The first round fires at tick 179 because the activation counts as its first second, and the
    // next two at 359 and 539. The five extra ticks go past the third firing and stay far from the
    // fourth warning at tick 659.
    h.second(3 * 180 + 5);
    EXPECT_EQ(h.power.calls.filter(QStringLiteral("suspend")).size(), 3);
    EXPECT_EQ(h.notifications.calls.filter(QStringLiteral("| [001940] 00:01:00 |")).size(), 3);
}

TEST(PowerWarning, CancelAbortsTheRunAndAsksForThePasswordFirstWhenThereIsOne)
{
    for (bool withPassword : {false, true}) {
        Harness h;
        if (withPassword)
            protect(h);
        shutDownAfter(h, QTime(0, 2, 0));
        ASSERT_EQ(remainingWhenWarned(h), 60);
        h.notifications.click(QStringLiteral("cancel"));
        // With a password the click is only a request: the run stays armed and the program comes
        // to the front so that the prompt can be seen. The abort itself happens in PasswordOk,
        // after which both variants must look the same.
        if (withPassword) {
            EXPECT_TRUE(h.shown().prompt.visible);
            EXPECT_TRUE(h.scheduler.state().armed);
            EXPECT_EQ(h.view.calls.constLast(), QStringLiteral("bringToFront"));
            h.scheduler.PasswordOk(QStringLiteral("Secret"));
        }
        EXPECT_FALSE(h.scheduler.state().armed) << withPassword;
        EXPECT_TRUE(h.shown().shell.mainWindowVisible);
        EXPECT_FALSE(h.notifications.shown);
        // At the click 60 seconds were left, so 100 ticks go well beyond the moment at which the
        // computer would have shut down.
        h.second(100);
        EXPECT_TRUE(h.power.calls.isEmpty());
    }
}

TEST(PowerWarning, PostponeMovesTheActionTenMinutesAndWarnsAgainBeforeIt)
{
    Harness h;
    shutDownAfter(h, QTime(0, 2, 0));
    ASSERT_EQ(remainingWhenWarned(h), 60);
    h.second(20);
    h.clock.advanceMs(300);  // the click comes between two ticks
    h.notifications.click(QStringLiteral("postpone"));
    EXPECT_FALSE(h.notifications.shown);
    // The ten minutes are added to what is left, not counted from the click: 60 less 20 ticks is
    // 40, and 40 + 600 = 640 seconds. The 300 ms since the last tick must not change the figure.
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:10:40"));
    EXPECT_EQ(h.shown().shell.appTitle, QStringLiteral("00:10:40  [000005]"));
    EXPECT_EQ(h.countdown().label6.text, QStringLiteral("07:17"));  // 07:06:28.3 + 10:40
    // The run is now longer than the delay it started with, and the progress must still not go
    // past its upper end.
    EXPECT_LE(h.countdown().progress, 100);

    EXPECT_EQ(remainingWhenWarned(h), 60);  // in step with the ticks: 580 later
    EXPECT_EQ(h.secondsUntilFired(100), 60);
    EXPECT_EQ(h.power.calls, QStringList{QStringLiteral("exitSession 5")});
}

TEST(PowerWarning, PostponeWithAPasswordWaitsForTheRightOneAndOtherRequestsStayTheirOwn)
{
    Harness h;
    protect(h);
    shutDownAfter(h, QTime(0, 2, 0));
    ASSERT_EQ(remainingWhenWarned(h), 60);
    h.notifications.click(QStringLiteral("postpone"));
    EXPECT_TRUE(h.shown().prompt.visible);
    // A wrong entry leaves the postpone pending, so the right one can follow in the same prompt.
    // No tick passes in between, hence 60 + 600 = 660 seconds, shown as 00:11:00.
    h.scheduler.PasswordOk(QStringLiteral("secret"));
    EXPECT_TRUE(h.shown().prompt.errorVisible);
    h.scheduler.PasswordOk(QStringLiteral("Secret"));
    EXPECT_FALSE(h.shown().prompt.visible);
    EXPECT_TRUE(h.countdown().enabled);
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:11:00"));

    // A postpone given up at the prompt leaves the run as it was; an abort
    // asked for afterwards is an abort, not a postpone.
    ASSERT_EQ(remainingWhenWarned(h), 60);
    h.notifications.click(QStringLiteral("postpone"));
    h.scheduler.PasswordCancel();
    h.second();
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:00:59"));
    // If the postpone given up above were still remembered, this password would move the action
    // and leave the run armed instead of ending it.
    h.scheduler.TrayAbort();
    h.scheduler.PasswordOk(QStringLiteral("Secret"));
    EXPECT_FALSE(h.scheduler.state().armed);
}

TEST(PowerWarning, APostponeWaitingForThePasswordIsDroppedWhenItsRoundFires)
{
    Harness h;
    protect(h);
    h.task().action = Action::Standby;
    h.task().condition = Condition::Cyclic;
    h.task().cyclicPeriod.time = QTime(0, 3, 0, 1);
    h.scheduler.Activate();
    ASSERT_EQ(remainingWhenWarned(h), 60);
    h.notifications.click(QStringLiteral("postpone"));
    ASSERT_TRUE(h.shown().prompt.visible);
    // The call serves to run 61 ticks: the round fires on the 60th and the next one starts, while
    // the prompt stays open.
    EXPECT_EQ(h.secondsUntilFired(61), -1);  // a cyclic run goes on after its round
    ASSERT_EQ(h.power.calls.filter(QStringLiteral("suspend")).size(), 1);
    h.second(10);

    h.scheduler.PasswordOk(QStringLiteral("Secret"));
    EXPECT_FALSE(h.shown().prompt.visible);
    EXPECT_TRUE(h.countdown().enabled);
    EXPECT_TRUE(h.scheduler.state().armed);
    // The new round of 180 seconds has run for 11 ticks since the firing, which leaves 169. Had
    // the old request been carried out late, 769 seconds would show here.
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:02:49"));  // not moved
    EXPECT_EQ(remainingWhenWarned(h), 60);                               // and warned in its turn
}

TEST(PowerWarning, WithoutANotificationServerTheCountdownWindowComesUpWithTheWarning)
{
    Harness h;
    h.task().windowMode = int(task::WindowMode::HideFromTaskbar);
    shutDownAfter(h, QTime(0, 2, 0));
    EXPECT_FALSE(h.countdown().visible);
    ASSERT_EQ(remainingWhenWarned(h), 60);
    h.notifications.refuse();
    EXPECT_TRUE(h.countdown().visible);
    EXPECT_TRUE(h.countdown().onTop);
    EXPECT_TRUE(h.countdown().warningLine.visible);
    EXPECT_EQ(h.countdown().warningLine.text, tr("001943"));
    EXPECT_TRUE(h.countdown().postponeButton.visible);
    EXPECT_EQ(h.view.calls.constLast(), QStringLiteral("alertCountdown"));
    h.second(5);
    EXPECT_EQ(shows(h), 1);  // no second try at a server that refused

    h.scheduler.WarningPostpone();  // the window's own button
    EXPECT_FALSE(h.countdown().warningLine.visible);
    EXPECT_FALSE(h.countdown().postponeButton.visible);
    EXPECT_FALSE(h.countdown().onTop);
    // Five ticks after the warning at 60 there are 55 seconds left, and 600 more make 655. Once
    // postponed, the window gives up its place on top and its warning line until the next warning.
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:10:55"));
}

TEST(PowerWarning, ClosedByTheUserItStaysAwayAndPausingTakesItDown)
{
    Harness h;
    shutDownAfter(h, QTime(0, 2, 0));
    ASSERT_EQ(remainingWhenWarned(h), 60);
    // Dismissing differs from refusing: the user has seen the warning, so neither a new
    // notification nor the countdown window may follow for this run.
    h.notifications.dismiss();
    h.second(10);
    EXPECT_EQ(shows(h), 1);
    EXPECT_TRUE(h.view.calls.filter(QStringLiteral("alert")).isEmpty());

    Harness p;
    shutDownAfter(p, QTime(0, 2, 0));
    ASSERT_EQ(remainingWhenWarned(p), 60);
    p.scheduler.TogglePause();
    EXPECT_FALSE(p.notifications.shown);
    // After resuming, the warning is raised afresh on the next tick. The time spent paused does
    // not count, so it shows 59, one less than when it was taken down.
    p.scheduler.TogglePause();
    p.second();
    ASSERT_TRUE(p.notifications.shown);
    EXPECT_EQ(p.notifications.shown->body, QStringLiteral("[001940] 00:00:59"));
}

TEST(PowerWarning, TheFKeyBringsTheActionForwardWithoutAWarning)
{
    Harness h;
    shutDownAfter(h, QTime(0, 2, 0));
    h.second(10);
    // The key skips past the lead time: 109 seconds were left, and two ticks later the action
    // fires. Such a short rest would otherwise be warned at once, but here the user asked for the
    // action.
    h.scheduler.KeyPressed(CountdownKey::F);
    EXPECT_EQ(h.secondsUntilFired(5), 2);
    EXPECT_TRUE(h.notifications.calls.isEmpty());
}

}  // namespace
}  // namespace zt::engine::testing
