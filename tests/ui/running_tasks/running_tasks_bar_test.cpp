// The bar of tasks running in other instances: what each row says, and rows
// that come and go with the instances.
#include "app/instances/running_tasks_bar.h"
#include "i18n/catalogue.h"

#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QPushButton>
#include <QVBoxLayout>
#include <gtest/gtest.h>

namespace {

using zt::app::instances::InstanceInfo;
using zt::app::instances::RunningTasksBar;

// Loads the program's real English texts, so the lines expected below depend on the wording in the
// catalogue and have to change with it.
zt::i18n::Catalogue english()
{
    zt::i18n::Catalogue c;
    c.load(QStringLiteral(ZT_PROGRAM_DATA "/Lang"), QStringLiteral("en"));
    return c;
}

// Derives the end from the remaining seconds, so the two agree unless a test overrides one of
// them.
InstanceInfo running(qint64 pid, const char* action, int remaining, const QDateTime& now, bool paused = false)
{
    InstanceInfo i;
    i.pid = pid;
    i.service = QStringLiteral("org.zentortimer.Instance.p%1").arg(pid);
    i.action = QLatin1String(action);
    i.condition = QStringLiteral("after-delay");
    i.remainingSeconds = remaining;
    i.end = now.addSecs(remaining);
    i.paused = paused;
    return i;
}

TEST(RunningTasksBar, EachRowSaysWhatHappensWhenAndHowSoon)
{
    const auto c = english();
    const QDateTime now(QDate(2026, 12, 14), QTime(21, 48, 0));
    struct Case {
        InstanceInfo info;
        const char* line;
    };
    // With 0 s remaining the helper sets the end to now. Clearing it gives an invalid QDateTime,
    // and the line must then be the bare action name without a time.
    InstanceInfo stopwatch = running(5, "stopwatch", 0, now);
    stopwatch.end = QDateTime();
    // 72 * 60 s after 21:48 is 23:00, or 1 h 12 min. 90 s ends at 21:49:30: the clock time drops
    // the seconds while the remaining time rounds up to 2 min. Below a minute, as with 42 s,
    // seconds are shown. A paused task names no clock time.
    const Case cases[] = {
        {running(1, "shutdown", 72 * 60, now), "Shut down at 23:00 (in 1 h 12 min)"},
        {running(2, "restart", 90, now), "Restart at 21:49 (in 2 min)"},
        {running(3, "suspend", 42, now), "Suspend at 21:48 (in 42 s)"},
        {running(4, "shutdown", 600, now, true), "Shut down (paused, 10 min left)"},
        {stopwatch, "Stopwatch"},
        {running(6, "mouse-click", 60, now), "Mouse click at 21:49 (in 1 min)"},
    };
    for (const Case& k : cases)
        EXPECT_EQ(RunningTasksBar::describe(c, k.info, now), QString::fromUtf8(k.line)) << k.line;
    // Due on another day: the day is named.
    const QString tomorrow = RunningTasksBar::describe(c, running(7, "hibernate", 3 * 3600, now), now);
    // Three hours after 21:48 is 00:48 on the next day. The day's own text stands between the two
    // checked pieces and is left open.
    EXPECT_TRUE(tomorrow.startsWith(QStringLiteral("Hibernate at "))) << tomorrow.toStdString();
    EXPECT_TRUE(tomorrow.contains(QStringLiteral(" 00:48 (in 3 h 0 min)"))) << tomorrow.toStdString();
}

TEST(RunningTasksBar, RowsFollowTheInstancesAndTheBarHidesWithoutThem)
{
    const auto c = english();
    QMainWindow window;
    auto* central = new QWidget;
    auto* layout = new QVBoxLayout(central);
    layout->addWidget(new QLabel(QStringLiteral("editor")));
    window.setCentralWidget(central);
    // The bar goes into the layout of the central widget, so that layout has to be set before
    // attaching.
    RunningTasksBar* bar = RunningTasksBar::attach(window, c);
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(layout->indexOf(bar), 0) << "above the editor";
    window.show();
    EXPECT_FALSE(bar->isVisible());

    const QDateTime now = QDateTime::currentDateTime();
    // The rows are found by object name, "runningTask" followed by the pid.
    bar->setInstances({running(11, "shutdown", 3600, now), running(12, "lock", 60, now)});
    EXPECT_TRUE(bar->isVisible());
    ASSERT_NE(bar->findChild<QWidget*>(QStringLiteral("runningTask11")), nullptr);
    QWidget* row = bar->findChild<QWidget*>(QStringLiteral("runningTask12"));
    ASSERT_NE(row, nullptr);
    EXPECT_NE(row->findChild<QPushButton*>(QStringLiteral("runningTaskShow")), nullptr);
    EXPECT_NE(row->findChild<QPushButton*>(QStringLiteral("runningTaskAbort")), nullptr);
    EXPECT_TRUE(row->findChild<QLabel*>()->text().startsWith(QStringLiteral("Lock the screen at ")));
    const int tall = window.height();

    bar->setInstances({running(12, "lock", 30, now)});
    // No events are processed between the call and this search, so a row dropped with deleteLater
    // alone would still be found here.
    EXPECT_EQ(bar->findChild<QWidget*>(QStringLiteral("runningTask11")), nullptr);
    EXPECT_EQ(bar->findChild<QWidget*>(QStringLiteral("runningTask12")), row) << "kept, not built again";
    // The height is read straight after the call too, so the window must already have shrunk by
    // then.
    EXPECT_LT(window.height(), tall) << "the room of the row that went is given back";

    bar->setInstances({});
    EXPECT_FALSE(bar->isVisible());
    EXPECT_TRUE(central->isEnabled()) << "the editor stays usable throughout";
}

}  // namespace

int main(int argc, char** argv)
{
    // Widgets need the application object, so it is built before any test runs.
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
