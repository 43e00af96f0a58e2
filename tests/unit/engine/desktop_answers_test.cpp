// Screens and input that answer later: the desktop's permission asked at
// activation, pictures that arrive after the firing, and a remote-control
// session the desktop ends on its own.
#include "scheduler_harness.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace zt::engine::testing {
namespace {

using platform::CaptureFailure;
using task::Action;
using task::Condition;

// Drives the scheduler through answers that arrive late: the fakes hold back a permission, a
// picture or a consent until the test hands it over, and the test looks at the state before and
// after. Two answers are therefore needed for a screenshot task, first for the permission asked by
// Activate() and then for the picture taken at the firing. This helper must run before Activate().
// It sets both the delay and the period to two seconds, of which activation counts one, so the
// first h.second() fires under either condition.
void screenshotTask(Harness& h, const QTemporaryDir& dir, Condition condition)
{
    h.task().action = Action::Screenshot;
    h.task().condition = condition;
    h.task().cyclicPeriod.time = QTime(0, 0, 2, 1);
    h.task().delay.time = QTime(0, 0, 2, 1);
    h.task().screenshotOneFile.checked = true;
    h.task().screenshotPath.text = dir.filePath(QStringLiteral("shot.jpg"));
    h.screenSource.answersLater = true;
}

bool warnedWith(const Harness& h, const char* id)
{
    // Looks for the text at the start of a recorded warning and ignores the caption behind it, so
    // callers need to know only the text's id.
    return !h.view.calls.filter(QStringLiteral("warning ") + tr(id)).isEmpty();
}

// A failed picture must be reported when the answer comes, not at the firing, and must carry the
// desktop's own reason below the general failure text.
TEST(DesktopAnswers, ScreenshotFailureShowsTheDesktopsReasonOnceItAnswers)
{
    const struct {
        CaptureFailure failure;
        const char* reason;
    } cases[] = {
        {CaptureFailure::Refused, "002255"},
        {CaptureFailure::Cancelled, "002256"},
        {CaptureFailure::TimedOut, "002257"},
        {CaptureFailure::Unreadable, "002258"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reason);
        Harness h;
        QTemporaryDir dir;
        screenshotTask(h, dir, Condition::Cyclic);
        h.scheduler.Activate();
        ASSERT_EQ(h.screenSource.prepared, 1);  // the permission is asked at activation
        // Grants the permission. Without it the next answer would go to this question and not to
        // the picture.
        h.screenSource.answer();
        h.second();
        ASSERT_EQ(h.screenSource.waiting.size(), 1u);
        EXPECT_FALSE(h.countdown().label5.red);  // nothing known yet
        h.screenSource.answer(c.failure);
        EXPECT_TRUE(h.imageWriter.calls.isEmpty());  // never a file for a picture that did not come
        EXPECT_EQ(h.shown().shell.icon, IconColour::Red);
        EXPECT_TRUE(h.countdown().label5.red);
        EXPECT_TRUE(h.countdown().label5.hint.endsWith(tr("001339") + QStringLiteral("\r\n") + tr(c.reason)));
        // A cyclic task survives a lost picture and goes on to its next round.
        EXPECT_TRUE(h.scheduler.timerRunning(EngineTimer::Tick));
    }
}

TEST(DesktopAnswers, EndAfterRunWaitsForThePicture)
{
    Harness h;
    QTemporaryDir dir;
    screenshotTask(h, dir, Condition::AfterDelay);
    // Asks for the program to end after the run. If it quit at the firing, the picture still on
    // its way would be lost, so quitting waits until the file is written.
    h.task().endAfterRun = task::Flag{true, true, true};
    h.scheduler.Activate();
    h.screenSource.answer();
    h.second();
    EXPECT_FALSE(h.view.quitCalled());
    h.screenSource.answer();
    // The writer must have been called exactly once, and before the quit is seen.
    EXPECT_EQ(h.imageWriter.calls, QStringList{QStringLiteral("jpeg 85 %1").arg(dir.filePath(QStringLiteral("shot.jpg")))});
    EXPECT_TRUE(h.view.quitCalled());
}

// The desktop answers after the firing: until then the ended run claims
// neither a saved picture nor a lost one (the picture would show the claim).
TEST(DesktopAnswers, TheEndedRunSaysThePictureIsOnItsWayUntilItArrives)
{
    // Covers a picture that arrives and one that is refused; up to the answer both must look the
    // same.
    for (const CaptureFailure answer : {CaptureFailure::None, CaptureFailure::Refused}) {
        Harness h;
        QTemporaryDir dir;
        screenshotTask(h, dir, Condition::AfterDelay);
        h.scheduler.Activate();
        h.screenSource.answer();
        // The first second fires the task; the second one shows that the waiting text outlasts a
        // further tick.
        h.second(2);
        EXPECT_TRUE(h.countdown().statusLine.text.startsWith(tr("002353")));
        EXPECT_FALSE(h.countdown().statusLine.red);
        // The window shows the answer, also where the program goes on running.
        h.screenSource.answer(answer);
        EXPECT_TRUE(h.countdown().statusLine.text.startsWith(tr(answer == CaptureFailure::None ? "002144" : "002145")));
        EXPECT_EQ(h.countdown().statusLine.red, answer != CaptureFailure::None);
    }
}

// The key press is held back until the picture is in, so the picture shows the screen as it was
// before the action. Aborting in between drops the action but not the picture, which is still
// written.
TEST(DesktopAnswers, TheActionWaitsForThePictureTakenBeforeIt)
{
    for (const bool abortMeanwhile : {false, true}) {
        SCOPED_TRACE(abortMeanwhile);
        Harness h;
        h.task().action = Action::KeyPress;
        h.task().hotKey = 0x41;
        h.task().delay.time = QTime(0, 0, 2, 1);
        h.task().preActionScreenshot.checked = true;
        QTemporaryDir dir;
        h.config.set(QStringLiteral("000001"), QStringLiteral("2"));
        h.config.set(QStringLiteral("000002"), dir.path());
        h.screenSource.answersLater = true;
        h.scheduler.Activate();
        h.screenSource.answer();
        h.second(3);  // more ticks do not fire twice
        EXPECT_TRUE(h.input.calls.isEmpty());
        if (abortMeanwhile)
            h.scheduler.Abort();
        h.screenSource.answer();
        EXPECT_EQ(h.imageWriter.calls.size(), 1);
        // One key press makes two input calls, so 2 means a single firing despite the extra ticks,
        // and 0 means the abort held.
        EXPECT_EQ(h.input.calls.size(), abortMeanwhile ? 0 : 2) << h.input.calls.join(u'|').toStdString();
    }
}

TEST(DesktopAnswers, ARefusalAtActivationStopsTheRunWithItsReason)
{
    {
        Harness h;
        QTemporaryDir dir;
        screenshotTask(h, dir, Condition::Cyclic);
        h.scheduler.Activate();
        // The task is armed while the question is open. The refusal has to undo that, so both
        // states are checked.
        ASSERT_TRUE(h.scheduler.state().armed);
        h.screenSource.answer(CaptureFailure::Refused);
        EXPECT_FALSE(h.scheduler.state().armed);
        EXPECT_TRUE(warnedWith(h, "002260"));
    }
    for (const Action action : {Action::KeyPress, Action::MouseClick}) {
        Harness h;
        h.task().action = action;
        // Needed by the key press alone; the mouse click leaves it unused.
        h.task().hotKey = 0x41;
        h.task().mouseButton = 0;
        h.input.asksConsent = true;
        h.scheduler.Activate();
        // value(0) gives an empty string if no session was opened, so the comparison fails cleanly
        // and does not read past the list. Each action asks for the one device it needs.
        EXPECT_EQ(h.input.sessionCalls.value(0),
                  action == Action::KeyPress ? QStringLiteral("open keyboard") : QStringLiteral("open pointer"));
        ASSERT_TRUE(h.scheduler.state().armed);
        h.input.answerConsent(false);
        EXPECT_FALSE(h.scheduler.state().armed);
        EXPECT_TRUE(warnedWith(h, "002259"));
    }
    {
        // The picture before the action is an extra: the run goes on, warned.
        Harness h;
        h.task().action = Action::KeyPress;
        h.task().hotKey = 0x41;
        h.task().preActionScreenshot.checked = true;
        h.screenSource.answersLater = true;
        h.scheduler.Activate();
        h.screenSource.answer(CaptureFailure::Refused);
        EXPECT_TRUE(h.scheduler.state().armed);
        EXPECT_TRUE(warnedWith(h, "002263"));
    }
}

// A cyclic run can outlive its input session. When a firing finds the session closed, the desktop
// is asked again, and a notification tells the user why.
TEST(DesktopAnswers, ASessionTheDesktopEndedIsAskedForAgainWithANotification)
{
    Harness h;
    h.task().action = Action::KeyPress;
    h.task().hotKey = 0x41;
    h.task().condition = Condition::Cyclic;
    h.task().cyclicPeriod.time = QTime(0, 0, 2, 1);
    h.input.asksConsent = true;
    h.scheduler.Activate();
    h.input.answerConsent(true);
    h.second(2);
    EXPECT_FALSE(h.notifications.shown);  // an open session fires quietly

    h.input.open_ = false;  // the screen was locked
    // Two seconds are one full period, so exactly one firing falls into them and meets the closed
    // session.
    h.second(2);
    // Stops the test here if there is no notification, because the next line reads its contents.
    ASSERT_TRUE(h.notifications.shown);
    EXPECT_EQ(h.notifications.shown->body, tr("002261"));
    // One request at activation and one after the loss; a firing with the session open adds none.
    EXPECT_EQ(h.input.sessionCalls, (QStringList{QStringLiteral("open keyboard"), QStringLiteral("open keyboard")}));
    h.input.answerConsent(false);
    // The refusal replaces the request in the notification, so the user is not left with a
    // question already answered.
    EXPECT_EQ(h.notifications.shown->body, tr("002262"));

    h.scheduler.Abort();
    // Aborting ends with the session being closed, even though the last request was refused.
    EXPECT_EQ(h.input.sessionCalls.back(), QStringLiteral("close"));
}

// After its only firing a one-shot run has no more use for the input session, so it gives it back
// by itself, without an abort.
TEST(DesktopAnswers, AOneShotRunClosesItsSessionAfterFiring)
{
    Harness h;
    h.task().action = Action::KeyPress;
    h.task().hotKey = 0x41;
    h.task().delay.time = QTime(0, 0, 2, 1);
    h.scheduler.Activate();
    h.second(2);
    EXPECT_EQ(h.input.calls.size(), 2);
    EXPECT_EQ(h.input.sessionCalls, (QStringList{QStringLiteral("open keyboard"), QStringLiteral("close")}));
}

}  // namespace
}  // namespace zt::engine::testing
