// The program in a KDE Plasma session (KWin, headless, with its Xwayland):
// idle time comes from the idle-notification protocol, so native input
// counts; windows are found and closed by title through a KWin script, native
// ones too; what the program has no way for yet is disabled, and a scheme that
// needs it is refused.
#include "tests/e2e/wayland/session_main.h"
#include "tests/support/wait.h"

#include <fake-input-client-protocol.h>
#include <wayland-client.h>

#include <cstring>
#include <thread>

using namespace zt::test::wayland;
using zt::test::waitUntil;

namespace {

// Native pointer input through KWin's fake-input protocol.
class FakePointer {
public:
    // Connects to the compositor named by the environment, so the session must be running already.
    // It throws if there is no connection or no fake-input interface, which leaves nudge free to
    // use `input_` unchecked.
    FakePointer()
    {
        display_ = wl_display_connect(nullptr);
        if (!display_)
            throw std::runtime_error("no connection to KWin");
        registry_ = wl_display_get_registry(display_);
        wl_registry_add_listener(registry_, &kListener, this);
        // The registry announces its interfaces through the listener during this round trip;
        // before it `input_` is still null.
        wl_display_roundtrip(display_);
        if (!input_)
            throw std::runtime_error("KWin offers no fake input");
        // The client introduces itself before it sends any input, and the round trip lets KWin
        // handle that first.
        org_kde_kwin_fake_input_authenticate(input_, "zentor-timer tests", "native input for the idle tests");
        wl_display_roundtrip(display_);
    }
    ~FakePointer()
    {
        if (input_)
            org_kde_kwin_fake_input_destroy(input_);
        // The objects go before the connection they belong to.
        wl_registry_destroy(registry_);
        wl_display_disconnect(display_);
    }

    void nudge()
    {
        // The direction flips on each call, -1, +1, -1 and so on, so the pointer moves every time
        // yet never drifts towards a screen edge.
        step_ = -step_;
        org_kde_kwin_fake_input_pointer_motion(input_, wl_fixed_from_int(step_), 0);
        wl_display_roundtrip(display_);
    }

private:
    static void global(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
    {
        if (std::strcmp(interface, org_kde_kwin_fake_input_interface.name) == 0)
            static_cast<FakePointer*>(data)->input_ = static_cast<org_kde_kwin_fake_input*>(
                wl_registry_bind(registry, name, &org_kde_kwin_fake_input_interface, 1));
    }
    // Nothing to do, but the listener needs a function here: libwayland aborts on a null entry
    // when the event arrives.
    static void globalRemove(void*, wl_registry*, uint32_t) {}
    // libwayland keeps the pointer rather than a copy, so the listener has to outlive the
    // registry.
    static constexpr wl_registry_listener kListener{global, globalRemove};

    wl_display* display_ = nullptr;
    wl_registry* registry_ = nullptr;
    org_kde_kwin_fake_input* input_ = nullptr;
    int step_ = 1;
};

}  // namespace

TEST(KWinSession, ProbeAndEditorMatchWhatKdeOffers)
{
    // A leading "!" means that the capability must be missing, for the reason whose id follows;
    // the other names are the mechanisms expected.
    expectProbeAndEditor({"ext-idle-notify-v1", "org.freedesktop.ScreenSaver", "org.kde.kwin.Scripting", "!002252",
                          "!002253", "!002254", "002006"});
}

TEST(KWinSession, AfterIdleLockWaitsWhileTheUserWorksAndFiresOnceIdle)
{
    Session& s = session();
    // Lock calls left by an earlier test would otherwise be counted here.
    s.clearLogindCalls();
    FakePointer pointer;
    pointer.nudge();
    ProgramRun run(QStringLiteral("lock"), lockAfterIdle(10));
    // Fifteen steps of a second outlast the ten-second limit, so a program that counted from its
    // start, or missed native input, would lock within the loop.
    for (int i = 0; i < 15; ++i) {
        pointer.nudge();
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    EXPECT_EQ(s.lockCalls(), 0) << "locked while the user was working";
    EXPECT_TRUE(waitUntil([&] { return s.lockCalls() > 0; }, std::chrono::seconds(30)))
        << "not locked after ten seconds without input";
}

TEST(KWinSession, NativeWindowIsClosedByItsTitle)
{
    // Declared before the run, so the window's process is started first and the program is stopped
    // first at the end.
    NativeWindow native(QStringLiteral("Native Notes"));
    // Letter case differs on purpose: titles match whatever their case.
    ProgramRun run(QStringLiteral("close"), {{"000001", QStringLiteral("13")},
                                             {"000002", QStringLiteral("1")},
                                             {"000003", QStringLiteral("native notes")},
                                             {"000004", QStringLiteral("1")},
                                             {"000010", QStringLiteral("2")},
                                             {"000011", QStringLiteral("00:00:04:001")},
                                             {"000015", QStringLiteral("0")},
                                             {"000016", QStringLiteral("0")},
                                             {"000020", QStringLiteral("0")},
                                            {"000021", QStringLiteral("1")},
                                            {"000030", QStringLiteral("0")}});
    // The window's process ends when its last window closes, so its exit proves the closing.
    EXPECT_TRUE(native.waitForExit(30000)) << "the native window was not closed";
}

TEST(KWinSession, SchemeThatNeedsAScreenshotIsRefused)
{
    expectScreenshotSchemeRefused();
}

int main(int argc, char** argv)
{
    return runSessionTests(argc, argv, zt::test::CompositorKind::KWin);
}
