// The abort password in the real program: abort and pause ask, a wrong entry
// keeps the run, the right one goes through, resuming does not ask, and a
// paused protected run closes without asking.
#include "tests/e2e/run_task/run_expect.h"

#include <QThread>
#include <gtest/gtest.h>

using namespace zt::test::run;
using zt::test::waitUntil;

namespace {

void enter(RunHarness& h, Window prompt, const QString& text)
{
    ASSERT_TRUE(focusAndWait(h, prompt));
    h.view.type(text);
    h.view.key("Return");
}

}  // namespace

TEST(RunPassword, AbortAndPauseAskForThePasswordResumeAndPausedCloseDoNot)
{
    RunHarness h;
    SchemeLines scheme = showTextAfter(300, QStringLiteral("Protected"));
    addPassword(scheme, QStringLiteral("Secret"));
    h.writeScheme(QStringLiteral("guarded"), scheme);
    h.start(QStringLiteral("guarded"));

    Window countdown = waitForWindow(h, kCountdown);
    ASSERT_NE(countdown, 0u);
    ASSERT_TRUE(focusAndWait(h, countdown));
    h.view.key("e");  // abort
    Window prompt = waitForWindow(h, kPromptTitle);
    ASSERT_NE(prompt, 0u) << "abort asks";

    enter(h, prompt, QStringLiteral("secret"));  // wrong letter case
    QThread::msleep(700);
    EXPECT_NE(h.view.findOf(h.pid(), kPromptTitle), 0u) << "a wrong password keeps the prompt";
    EXPECT_NE(h.view.findOf(h.pid(), kCountdown), 0u) << "and the run";

    enter(h, prompt, QStringLiteral("Secret"));
    EXPECT_TRUE(waitForNoWindow(h, kPromptTitle));
    EXPECT_TRUE(waitForNoWindow(h, kCountdown)) << "the right one aborts";
    const Window mainWindow = waitForWindow(h, kMainTitle);
    ASSERT_NE(mainWindow, 0u);

    // F2 in the main window starts the task again.
    ASSERT_TRUE(focusAndWait(h, mainWindow));
    h.view.key("F2");
    countdown = waitForWindow(h, kCountdown);
    ASSERT_NE(countdown, 0u);
    ASSERT_TRUE(focusAndWait(h, countdown));
    h.view.key("p");
    prompt = waitForWindow(h, kPromptTitle);
    ASSERT_NE(prompt, 0u) << "pause asks";
    enter(h, prompt, QStringLiteral("Secret"));
    const QString paused = QStringLiteral("Countdown (paused)");
    EXPECT_NE(waitForWindow(h, paused), 0u);

    // Resuming does not ask.
    ASSERT_TRUE(focusAndWait(h, countdown));
    h.view.key("p");
    EXPECT_NE(waitForWindow(h, kCountdown), 0u);
    QThread::msleep(500);
    EXPECT_EQ(h.view.findOf(h.pid(), kPromptTitle), 0u);

    // Paused again, closing the program does not ask.
    h.view.key("p");
    prompt = waitForWindow(h, kPromptTitle);
    ASSERT_NE(prompt, 0u);
    enter(h, prompt, QStringLiteral("Secret"));
    ASSERT_NE(waitForWindow(h, paused), 0u);
    ASSERT_TRUE(focusAndWait(h, countdown));
    h.view.key("q");
    EXPECT_TRUE(h.waitForExit(10000));
}
