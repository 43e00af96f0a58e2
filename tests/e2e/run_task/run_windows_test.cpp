// What the real program shows while it runs: the message window over the
// user's window without taking its focus, and the four window modes with and
// without a tray.
#include "tests/e2e/run_task/run_expect.h"

#include <QThread>
#include <gtest/gtest.h>

using namespace zt::test::run;
using zt::test::waitUntil;

namespace {

bool hasState(RunHarness& h, Window w, const char* state)
{
    return h.view.states(w).contains(QLatin1String(state));
}

}  // namespace

TEST(RunWindows, MessageAppearsOnTopWithoutTakingTheFocusAndFinishEndsTheProgram)
{
    RunHarness h;
    SchemeLines scheme = showTextAfter(5, QStringLiteral("Tea is ready"));
    setLine(scheme, "000030", QStringLiteral("1"));  // end the program after the action
    h.writeScheme(QStringLiteral("tea"), scheme);
    h.start(QStringLiteral("tea"));
    const Window countdown = waitForWindow(h, kCountdown);
    ASSERT_NE(countdown, 0u);
    // Key T keeps the countdown window on top.
    ASSERT_TRUE(focusAndWait(h, countdown));
    h.view.key("t");
    EXPECT_TRUE(waitUntil([&] { return hasState(h, countdown, "_NET_WM_STATE_ABOVE"); }));

    const Window mine = h.view.createUserWindow();
    ASSERT_TRUE(focusAndWait(h, mine));

    const Window message = waitForMessageWindow(h);
    ASSERT_NE(message, 0u);
    EXPECT_TRUE(hasState(h, message, "_NET_WM_STATE_ABOVE")) << h.view.states(message).join(u' ').toStdString();
    QThread::msleep(500);
    EXPECT_EQ(h.view.active(), mine) << "the user's window keeps the focus";

    // A keyboard user reaches the window and finishes: the program ends.
    ASSERT_TRUE(focusAndWait(h, message));
    h.view.key("Return");
    EXPECT_TRUE(h.waitForExit(10000));
}

TEST(RunWindows, TrayModeShowsOnlyTheIconWhoseClicksToggleTheWindowAndWhoseMenuAborts)
{
    RunHarness h(RunHarness::Options{true, false});
    h.writeScheme(QStringLiteral("tray"), showTextAfter(120, QStringLiteral("Later"), 2));
    h.start(QStringLiteral("tray"));

    Window icon = 0;
    ASSERT_TRUE(waitUntil([&] { return (icon = h.view.trayIconOf(h.pid())) != 0; }, std::chrono::seconds(15)));
    // The tray host places and sizes the embedded icon after it appears; on a
    // busy machine a click sent too soon lands beside it.
    QThread::msleep(1500);
    EXPECT_TRUE(h.view.windowsOf(h.pid()).empty()) << "no countdown window, no main window, no taskbar entry";

    const QPoint centre = h.view.geometry(icon).center();
    h.view.click(centre);
    const Window countdown = waitForWindow(h, kCountdown);
    ASSERT_NE(countdown, 0u) << "a click shows the countdown window";
    EXPECT_TRUE(hasState(h, countdown, "_NET_WM_STATE_SKIP_TASKBAR"));
    QThread::msleep(800);  // beyond the double-click interval
    h.view.click(centre);
    EXPECT_TRUE(waitForNoWindow(h, kCountdown)) << "the next click hides it";

    // The menu: show window, pause/resume, abort, close.
    QThread::msleep(800);
    h.view.click(centre, 3);
    QThread::msleep(1500);  // the menu maps late on a busy machine, and keys before it go elsewhere
    for (int i = 0; i < 3; ++i)
        h.view.key("Down");
    h.view.key("Return");
    EXPECT_NE(waitForWindow(h, kMainTitle), 0u) << "the abort shows the main window again";
    EXPECT_TRUE(waitUntil([&] { return h.view.trayIconOf(h.pid()) == 0; })) << "and removes the tray icon";
}

TEST(RunWindows, TrayOverDBusTellsADoubleClickFromTwoClicksByTheInterval)
{
    RunHarness h(RunHarness::Options{false, false, true});
    h.writeScheme(QStringLiteral("tray"), showTextAfter(120, QStringLiteral("Later"), 2));
    h.start(QStringLiteral("tray"));
    ASSERT_TRUE(waitUntil([&] { return !h.statusNotifierItem().isEmpty(); }, std::chrono::seconds(15)))
        << "the tray icon registers with the desktop's watcher";
    QThread::msleep(500);
    EXPECT_TRUE(h.view.windowsOf(h.pid()).empty());

    // Two activations further apart than a double click: show, then hide.
    h.activateStatusNotifierItem();
    const Window countdown = waitForWindow(h, kCountdown);
    ASSERT_NE(countdown, 0u);
    QThread::msleep(800);
    h.activateStatusNotifierItem();
    ASSERT_TRUE(waitForNoWindow(h, kCountdown));

    // Two in quick succession are a double click: the window shows and stays.
    QThread::msleep(800);
    h.activateStatusNotifierItem();
    h.activateStatusNotifierItem();
    EXPECT_NE(waitForWindow(h, kCountdown), 0u);
    QThread::msleep(800);
    EXPECT_NE(h.view.findOf(h.pid(), kCountdown), 0u) << "the second activation did not hide it again";
}

TEST(RunWindows, TrayOverDBusWhosePanelGoesMinimisesToATaskbarEntryUntilItComesBack)
{
    RunHarness h(RunHarness::Options{false, false, true});
    h.writeScheme(QStringLiteral("tray"), showTextAfter(120, QStringLiteral("Later"), 2));
    h.start(QStringLiteral("tray"));
    ASSERT_TRUE(waitUntil([&] { return !h.statusNotifierItem().isEmpty(); }, std::chrono::seconds(15)));
    QThread::msleep(500);
    EXPECT_TRUE(h.view.windowsOf(h.pid()).empty());

    h.setStatusNotifierHost(false);
    const Window countdown = waitForCountdownWindow(h);
    ASSERT_NE(countdown, 0u) << "without a panel the run is reachable from the taskbar";
    EXPECT_TRUE(waitUntil([&] { return h.view.iconic(countdown); })) << "minimised";
    h.setStatusNotifierHost(true);
    EXPECT_TRUE(waitUntil([&] { return h.view.windowsOf(h.pid()).empty(); })) << "back in the panel's tray";
}

TEST(RunWindows, TrayModeWithoutATrayMinimisesToATaskbarEntryUntilATrayAppears)
{
    RunHarness h;
    h.writeScheme(QStringLiteral("tray"), showTextAfter(120, QStringLiteral("Later"), 2));
    h.start(QStringLiteral("tray"));
    const Window countdown = waitForCountdownWindow(h);
    ASSERT_NE(countdown, 0u);
    EXPECT_TRUE(waitUntil([&] { return h.view.iconic(countdown); })) << "minimised";
    EXPECT_TRUE(waitUntil([&] { return h.view.title(countdown).contains(QStringLiteral("Later")); }))
        << "showing the running title in the taskbar";
    EXPECT_FALSE(hasState(h, countdown, "_NET_WM_STATE_SKIP_TASKBAR")) << "with its taskbar entry";

    // A panel that starts after the program (an autostart entry racing the
    // desktop) takes the run into its tray; when it goes, the taskbar entry
    // comes back.
    h.startTray();
    EXPECT_TRUE(waitUntil([&] { return h.view.trayIconOf(h.pid()) != 0; }, std::chrono::seconds(10)))
        << "the icon moves into the tray that appeared";
    EXPECT_TRUE(waitUntil([&] { return h.view.windowsOf(h.pid()).empty(); })) << "and the taskbar entry goes";
    h.stopTray();
    const Window back = waitForCountdownWindow(h);
    ASSERT_NE(back, 0u) << "without the tray the countdown is reachable again";
    EXPECT_TRUE(waitUntil([&] { return h.view.iconic(back); })) << "minimised to its taskbar entry";
    // The taskbar entry brings it up, and it stays up.
    h.view.focus(back);
    EXPECT_TRUE(waitUntil([&] { return !h.view.iconic(back); })) << "restored from the taskbar";
    QThread::msleep(1000);
    EXPECT_FALSE(h.view.iconic(back)) << "and not minimised again behind the user's back";
}

TEST(RunWindows, HiddenModeShowsNothingUntilTheAction)
{
    RunHarness h(RunHarness::Options{true, false});
    h.writeScheme(QStringLiteral("quiet"), showTextAfter(7, QStringLiteral("Now"), 3));
    h.start(QStringLiteral("quiet"));
    // Well after start-up (a fraction of a second) and well before the action.
    QThread::msleep(3500);
    EXPECT_TRUE(h.view.windowsOf(h.pid()).empty());
    EXPECT_EQ(h.view.trayIconOf(h.pid()), 0u);
    EXPECT_NE(waitForMessageWindow(h), 0u) << "the action still comes";
}
