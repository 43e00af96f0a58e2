// The program in a wlroots session (sway 1.7, headless): idle time from the
// older KDE idle protocol and the windows from the foreign-toplevel list,
// both of which sway serves; the rest is disabled with its reason.
#include "platform/linux/idle_wayland.h"
#include "platform/linux/windows_wlr.h"
#include "tests/e2e/wayland/session_main.h"
#include "tests/support/wait.h"

using namespace zt::test::wayland;
using zt::platform::linux_impl::WaylandIdleTime;

TEST(SwaySession, ProbeAndEditorMatchWhatSwayOffers)
{
    expectProbeAndEditor({"org_kde_kwin_idle", "!002001", "zwlr-foreign-toplevel-management-v1", "!002252", "!002253",
                          "!002254", "002006"});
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
