// The program in a GNOME session (mutter, headless, with its Xwayland): idle
// time comes from the compositor's idle monitor, so native input counts; what
// GNOME offers no way for is disabled, and a scheme that needs it is refused.
#include "tests/e2e/wayland/session_main.h"
#include "tests/support/wait.h"

#include <QDBusObjectPath>
#include <thread>

using namespace zt::test::wayland;
using zt::test::waitUntil;

namespace {

// Native pointer input through mutter's remote-desktop interface, as a user's
// hand on the mouse would be.
class RemotePointer {
public:
    RemotePointer() : bus_(session().sessionBus.connection())
    {
        const QDBusMessage created = bus_.call(QDBusMessage::createMethodCall(
            kService, QStringLiteral("/org/gnome/Mutter/RemoteDesktop"), kService, QStringLiteral("CreateSession")));
        if (created.type() != QDBusMessage::ReplyMessage)
            throw std::runtime_error("no remote-desktop session: " + created.errorMessage().toStdString());
        path_ = qvariant_cast<QDBusObjectPath>(created.arguments().constFirst()).path();
        call(QStringLiteral("Start"));
    }
    ~RemotePointer() { call(QStringLiteral("Stop")); }

    void nudge()
    {
        step_ = -step_;
        call(QStringLiteral("NotifyPointerMotionRelative"), {step_, 0.0});
    }

private:
    void call(const QString& method, const QVariantList& args = {})
    {
        QDBusMessage m = QDBusMessage::createMethodCall(kService, path_, kService + QStringLiteral(".Session"), method);
        m.setArguments(args);
        bus_.call(m);
    }

    const QString kService = QStringLiteral("org.gnome.Mutter.RemoteDesktop");
    QDBusConnection bus_;
    QString path_;
    double step_ = 1.0;
};

}  // namespace

TEST(MutterSession, ProbeAndEditorMatchWhatGnomeOffers)
{
    expectProbeAndEditor({"org.gnome.Mutter.IdleMonitor", "!002001", "!002002", "!002252", "!002253", "!002254"});
}

TEST(MutterSession, AfterIdleLockWaitsWhileTheUserWorksAndFiresOnceIdle)
{
    Session& s = session();
    s.clearLogindCalls();
    RemotePointer pointer;
    pointer.nudge();
    ProgramRun run(QStringLiteral("lock"), lockAfterIdle(10));
    // Fifteen seconds of native input, one movement a second: never idle for ten.
    for (int i = 0; i < 15; ++i) {
        pointer.nudge();
        std::this_thread::sleep_for(std::chrono::seconds(1));
    }
    EXPECT_EQ(s.lockCalls(), 0) << "locked while the user was working";
    EXPECT_TRUE(waitUntil([&] { return s.lockCalls() > 0; }, std::chrono::seconds(30)))
        << "not locked after ten seconds without input";
}

TEST(MutterSession, SchemeThatNeedsAScreenshotIsRefused)
{
    expectScreenshotSchemeRefused();
}

int main(int argc, char** argv)
{
    return runSessionTests(argc, argv, zt::test::CompositorKind::Mutter);
}
