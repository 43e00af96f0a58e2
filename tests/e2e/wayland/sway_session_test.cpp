// The program in a wlroots session (sway 1.7, headless): idle time from the
// older KDE idle protocol and the windows from the foreign-toplevel list,
// both of which sway serves; screenshots through the desktop portals
// (xdg-desktop-portal with its wlroots and GTK backends). Keys and clicks,
// which no portal here offers, and the screen saver, whose inhibition the GTK
// backend would pass to nothing here, are disabled with the reason.
#include "platform/linux/idle_wayland.h"
#include "platform/linux/windows_wlr.h"
#include "tests/e2e/wayland/session_main.h"
#include "tests/support/wait.h"

#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include <cstdlib>

using namespace zt::test::wayland;
using zt::platform::linux_impl::WaylandIdleTime;

TEST(SwaySession, ProbeAndEditorMatchWhatSwayOffers)
{
    expectProbeAndEditor({"org_kde_kwin_idle", "!002354", "zwlr-foreign-toplevel-management-v1",
                          "org.freedesktop.portal.Screenshot", "!002253", "!002254", "002006"});
}

namespace {

// The share of the picture in the native window's colour.
double orangeShare(const QImage& picture)
{
    int orange = 0;
    int all = 0;
    for (int y = 8; y < picture.height(); y += 16) {
        for (int x = 8; x < picture.width(); x += 16, ++all) {
            const QColor c = picture.pixelColor(x, y);
            orange += std::abs(c.red() - 255) < 24 && std::abs(c.green() - 128) < 24 && c.blue() < 24;
        }
    }
    return all ? double(orange) / all : 0;
}

}  // namespace

// Where an X client reads a black screen, the real program's screenshot task
// saves what the screen shows. Two programs shoot at the same moment, and the
// wlroots backend writes both pictures to one fixed file: each still saves a
// picture, and that file is gone afterwards.
TEST(SwaySession, AScreenshotTaskSavesTheNativeWindowsThroughThePortal)
{
    const QString fixedFile = QStringLiteral("/tmp/out.png");
    zt::platform::linux_impl::X11Connection x11;
    zt::platform::linux_impl::X11Windows x11Windows(x11);
    zt::platform::linux_impl::WlrToplevelWindows windows(x11Windows);
    // Tiled alone, it fills the screen.
    NativeWindow native(QStringLiteral("Orange"), QStringLiteral("#ff8000"));
    ASSERT_TRUE(zt::test::waitUntil([&] {
        return windows.windowTitles().value_or(QStringList()).contains(QStringLiteral("Orange"));
    }));

    QTemporaryDir out;
    const QString shots[] = {out.filePath(QStringLiteral("first.jpg")), out.filePath(QStringLiteral("second.jpg"))};
    ProgramRun first(QStringLiteral("shot"), screenshotAfter(3, shots[0]));
    ProgramRun second(QStringLiteral("shot"), screenshotAfter(3, shots[1]));
    EXPECT_TRUE(first.waitForCleanExit(60000));
    EXPECT_TRUE(second.waitForCleanExit(60000));
    for (const QString& shot : shots) {
        SCOPED_TRACE(shot.toStdString());
        const QImage picture(shot);
        ASSERT_EQ(picture.size(), QSize(1280, 800));
        // The program's countdown windows float over the middle.
        EXPECT_GT(orangeShare(picture), 0.6);
    }
    EXPECT_FALSE(QFile::exists(fixedFile));
}

TEST(SwaySession, IdleSecondsGrowWithoutInput)
{
    // The headless sway has no input devices: nobody ever touches it.
    WaylandIdleTime idle(WaylandIdleTime::Protocol::KdeIdle);
    ASSERT_TRUE(idle.idleSeconds().has_value());
    EXPECT_TRUE(zt::test::waitUntil([&] { return idle.idleSeconds().value_or(0) >= 3; }, std::chrono::seconds(15)));
}

TEST(SwaySession, NativeWindowIsListedAndClosedByItsTitle)
{
    zt::platform::linux_impl::X11Connection x11;
    zt::platform::linux_impl::X11Windows x11Windows(x11);
    zt::platform::linux_impl::WlrToplevelWindows windows(x11Windows);
    NativeWindow native(QStringLiteral("Native Notes"));
    ASSERT_TRUE(zt::test::waitUntil([&] {
        return windows.windowTitles().value_or(QStringList()).contains(QStringLiteral("Native Notes"));
    }));
    const auto id = windows.findByTitle(QStringLiteral("native notes"));
    ASSERT_TRUE(id.has_value()) << "titles match whatever their letter case";
    EXPECT_FALSE(windows.closeAbruptly(*id)) << "no process to end: refused, not pretended";
    EXPECT_TRUE(windows.closePolitely(*id));
    EXPECT_TRUE(native.waitForExit(10000));
    EXPECT_TRUE(zt::test::waitUntil([&] {
        return !windows.windowTitles().value_or(QStringList{QStringLiteral("Native Notes")})
                    .contains(QStringLiteral("Native Notes"));
    }));
}

int main(int argc, char** argv)
{
    return runSessionTests(argc, argv, zt::test::CompositorKind::Sway);
}
