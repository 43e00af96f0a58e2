// The warning before a shut-down in the real program, with a short lead time:
// without a notification server the minimised countdown window comes up over
// the user's window, on top, without taking its focus, and its Postpone button
// moves the deadline; with a server the warning is a notification whose
// Cancel aborts the run.
#include "tests/e2e/run_task/run_expect.h"

#include <QElapsedTimer>
#include <QThread>
#include <gtest/gtest.h>

using namespace zt::test::run;
using zt::test::waitUntil;

namespace {

// The shortest run warned at the lead time (at least 10 s) rather than soon
// after its start: the lead time plus a margin of 10 s.
constexpr int kRunSeconds = 21;
constexpr int kLeadSeconds = 10;

bool hasState(RunHarness& h, Window w, const char* state)
{
    return h.view.states(w).contains(QLatin1String(state));
}

void startShutDown(RunHarness& h, int windowMode)
{
    h.setConfig("000031", QString::number(kLeadSeconds));
    SchemeLines scheme = shutDownAfter(kRunSeconds, false);
    setLine(scheme, "000020", QString::number(windowMode));
    h.writeScheme(QStringLiteral("off"), scheme);
    h.start(QStringLiteral("off"));
}

// Past the moment the shut-down was first due.
void waitPastTheFirstDeadline(const QElapsedTimer& sinceStart)
{
    const qint64 past = (kRunSeconds + 2) * 1000 - sinceStart.elapsed();
    if (past > 0)
        QThread::msleep(static_cast<unsigned long>(past));
}

}  // namespace

TEST(RunWarning, WithoutANotificationServerTheCountdownComesUpUnfocusedAndPostponeMovesTheDeadline)
{
    RunHarness h;
    QElapsedTimer sinceStart;
    sinceStart.start();
    startShutDown(h, 1);  // minimised to the taskbar
    const Window minimised = waitForCountdownWindow(h);
    ASSERT_NE(minimised, 0u);
    ASSERT_TRUE(waitUntil([&] { return h.view.iconic(minimised); }));
    const Window mine = h.view.createUserWindow();
    ASSERT_TRUE(focusAndWait(h, mine));
    const QRect before = h.view.geometry(minimised);

    // Mapped afresh, the window may carry a new id: it is found by its caption.
    Window countdown = 0;
    ASSERT_TRUE(waitUntil(
        [&] {
            countdown = h.view.findOf(h.pid(), kCountdown);
            return countdown && !h.view.iconic(countdown) && hasState(h, countdown, "_NET_WM_STATE_ABOVE");
        },
        std::chrono::seconds(kRunSeconds)))
        << "the countdown window comes out of the taskbar, on top";
    EXPECT_GE(sinceStart.elapsed(), (kRunSeconds - kLeadSeconds - 2) * 1000) << "at the lead time, not before";
    // The window manager sets the two states in separate steps.
    EXPECT_TRUE(waitUntil([&] { return hasState(h, countdown, "_NET_WM_STATE_DEMANDS_ATTENTION"); }))
        << h.view.states(countdown).join(u' ').toStdString();
    // The warning's line and button take room under the window's controls.
    QRect warned;
    EXPECT_TRUE(waitUntil([&] { return (warned = h.view.geometry(countdown)).height() > before.height(); }))
        << warned.height() << " " << before.height();
    QThread::msleep(500);
    EXPECT_EQ(h.view.active(), mine) << "the user's window keeps the focus";

    // Postpone is the button at the foot of the window.
    h.view.click(QPoint(warned.center().x(), warned.bottom() - 12));
    EXPECT_TRUE(waitUntil([&] { return !hasState(h, countdown, "_NET_WM_STATE_ABOVE"); }))
        << "the warning ends, and with it the window's place on top";
    EXPECT_TRUE(waitUntil([&] { return h.view.geometry(countdown).height() == before.height(); }));
    waitPastTheFirstDeadline(sinceStart);
    EXPECT_TRUE(h.logindCalls().isEmpty()) << "not shut down at the first deadline";
    EXPECT_NE(h.view.findOf(h.pid(), kCountdown), 0u) << "the run goes on";
}

TEST(RunWarning, ANotificationServerCarriesTheWarningAndItsCancelAbortsTheRun)
{
    RunHarness h(RunHarness::Options{false, false, false, true});
    QElapsedTimer sinceStart;
    sinceStart.start();
    startShutDown(h, 0);
    const Window countdown = waitForWindow(h, kCountdown);
    ASSERT_NE(countdown, 0u);

    QStringList calls;
    ASSERT_TRUE(waitUntil([&] { return !(calls = h.notificationCalls()).isEmpty(); }, std::chrono::seconds(kRunSeconds)));
    EXPECT_GE(sinceStart.elapsed(), (kRunSeconds - kLeadSeconds - 2) * 1000) << "at the lead time, not before";
    ASSERT_TRUE(calls.front().startsWith(QStringLiteral("Notify(The computer will shut down | "))) << calls.front().toStdString();
    EXPECT_TRUE(calls.front().endsWith(QStringLiteral(" | cancel,postpone)"))) << calls.front().toStdString();
    EXPECT_FALSE(hasState(h, countdown, "_NET_WM_STATE_ABOVE")) << "the window stays as it was";

    h.invokeNotificationAction(1, QStringLiteral("cancel"));
    EXPECT_NE(waitForWindow(h, kMainTitle), 0u) << "the abort brings the main window back";
    EXPECT_TRUE(waitForNoWindow(h, kCountdown));
    EXPECT_TRUE(waitUntil([&] { return h.notificationCalls().contains(QStringLiteral("CloseNotification(1)")); }));
    waitPastTheFirstDeadline(sinceStart);
    EXPECT_TRUE(h.logindCalls().isEmpty()) << "nothing is shut down";
}

TEST(RunWarning, AShortHiddenShutDownIsWarnedAndTheWarningsCancelStopsIt)
{
    RunHarness h(RunHarness::Options{false, false, false, true});
    QElapsedTimer sinceStart;
    sinceStart.start();
    constexpr int kShortRun = 20;  // far below the default lead time of a minute
    SchemeLines scheme = shutDownAfter(kShortRun, false);
    setLine(scheme, "000020", QStringLiteral("3"));
    h.writeScheme(QStringLiteral("hidden"), scheme);
    h.start(QStringLiteral("hidden"));

    QStringList calls;
    ASSERT_TRUE(waitUntil([&] { return !(calls = h.notificationCalls()).isEmpty(); }, std::chrono::seconds(kShortRun)))
        << "no way back from a hidden shut-down";
    EXPECT_LT(sinceStart.elapsed(), (kShortRun - 5) * 1000) << "a few seconds after the start";
    EXPECT_TRUE(calls.front().endsWith(QStringLiteral(" | cancel,postpone)"))) << calls.front().toStdString();
    EXPECT_EQ(h.view.findOf(h.pid(), kCountdown), 0u) << "mode 3 shows no window while a server warns";

    h.invokeNotificationAction(1, QStringLiteral("cancel"));
    EXPECT_NE(waitForWindow(h, kMainTitle), 0u) << "the abort brings the main window back";
    const qint64 past = (kShortRun + 2) * 1000 - sinceStart.elapsed();
    if (past > 0)
        QThread::msleep(static_cast<unsigned long>(past));
    EXPECT_TRUE(h.logindCalls().isEmpty()) << "nothing is shut down";
}
