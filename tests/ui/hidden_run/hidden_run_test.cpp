// A run whose windows are minimised, in the tray or hidden draws nothing: the
// countdown keeps counting, but not one widget of the program is painted
// while nothing of it is on screen. A real X server with a window manager, so
// that a minimised window is really taken off the screen.
#include "app/run/run_view.h"
#include "tests/support/window_test_main.h"
#include "tests/unit/engine/scheduler_harness.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>

using namespace zt;

namespace {

class PaintCounter : public QObject {
public:
    QStringList painted;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint && watched->isWidgetType())
            painted.append(watched->objectName().isEmpty() ? QString::fromLatin1(watched->metaObject()->className())
                                                           : watched->objectName());
        return QObject::eventFilter(watched, event);
    }
};

// The scheduler's screen and its calls to minimise, as the program hands them
// to the run windows.
struct HiddenRun {
    engine::testing::Harness h;
    QTemporaryDir config;
    QWidget mainWindow;
    app::run::RunView view{h.catalogue, config.path(), &mainWindow, nullptr, {}};
    int minimisedCalls = 0;

    void show()
    {
        view.render(h.shown());
        for (; minimisedCalls < h.view.calls.count(QStringLiteral("minimizeApplication")); ++minimisedCalls)
            view.minimizeApplication();
    }
};

}  // namespace

TEST(HiddenRun, NothingIsPaintedWhileNothingIsOnScreen)
{
    struct Case {
        const char* name;
        task::WindowMode mode;
    };
    const Case cases[] = {
        {"minimised to the taskbar", task::WindowMode::MinimizeToTaskbar},
        {"in the tray, which this desktop lacks: minimised instead", task::WindowMode::MinimizeToTray},
        {"hidden", task::WindowMode::HideFromTaskbar},
    };
    for (const Case& c : cases) {
        HiddenRun run;
        run.view.setTrayAvailableForTesting(false);
        run.h.task().delay.time = QTime(1, 0, 0, 1);
        run.h.task().windowMode = int(c.mode);
        run.mainWindow.show();
        run.h.scheduler.Activate();
        run.show();
        // Settled: the window manager has taken the countdown off the screen.
        QWidget& countdown = run.view.countdown();
        QTRY_VERIFY_WITH_TIMEOUT(!countdown.isVisible() || !countdown.windowHandle()->isExposed(), 10000);
        ASSERT_FALSE(run.mainWindow.isVisible()) << c.name;
        QTest::qWait(300);

        PaintCounter paints;
        qApp->installEventFilter(&paints);
        const QString before = countdown.findChild<QLabel*>(QStringLiteral("Label8"))->text();
        for (int second = 0; second < 5; ++second) {
            run.h.second();
            run.show();
            QTest::qWait(50);
        }
        qApp->removeEventFilter(&paints);
        EXPECT_NE(countdown.findChild<QLabel*>(QStringLiteral("Label8"))->text(), before) << c.name << ": still counting";
        EXPECT_TRUE(paints.painted.isEmpty()) << c.name << ": painted " << paints.painted.join(u' ').toStdString();
        run.h.scheduler.Abort();
        run.show();
    }
}

int main(int argc, char** argv)
{
    return zt::test::runWindowTests(argc, argv);
}
