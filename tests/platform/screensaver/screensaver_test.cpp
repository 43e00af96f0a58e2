// Keeping the screen saver off: through the desktop's inhibit service on a
// private session bus, and through the X server when no such service runs.
#include "platform/linux/screensaver_linux.h"
#include "tests/support/dbus_bus.h"
#include "tests/support/x_server.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <thread>

#include <X11/Xlib.h>
#include <X11/extensions/scrnsaver.h>

using zt::platform::linux_impl::LinuxScreenSaver;
using zt::test::BusRole;
using zt::test::DbusMock;
using zt::test::PrivateBus;
using zt::test::XServer;

namespace {

const QString kPath = QStringLiteral("/org/freedesktop/ScreenSaver");
const QString kInterface = QStringLiteral("org.freedesktop.ScreenSaver");

class InhibitServiceTest : public ::testing::Test {
protected:
    InhibitServiceTest()
    {
        saver.addMethod(kPath, kInterface, QStringLiteral("Inhibit"), QStringLiteral("ss"), QStringLiteral("u"),
                        QStringLiteral("ret = 4711"));
        saver.addMethod(kPath, kInterface, QStringLiteral("UnInhibit"), QStringLiteral("u"), {});
    }

    QStringList calls() const
    {
        QStringList out;
        for (const auto& call : saver.calls(kPath)) {
            QStringList args;
            for (const QVariant& a : call.args)
                args << a.toString();
            out << call.method + QLatin1Char('(') + args.join(QLatin1String(", ")) + QLatin1Char(')');
        }
        return out;
    }

    PrivateBus bus;
    DbusMock saver{bus, BusRole::Session, QStringLiteral("org.freedesktop.ScreenSaver"),
                   {QStringLiteral("org.freedesktop.ScreenSaver"), kPath, kInterface}};
};

TEST_F(InhibitServiceTest, OffInhibitsOnceAndOnReleasesTheSameCookie)
{
    LinuxScreenSaver screenSaver(bus.connection(), "no-display-needed:0");
    EXPECT_TRUE(screenSaver.setActive(false));
    EXPECT_TRUE(screenSaver.setActive(false));  // the task fires again: no second inhibition
    EXPECT_TRUE(screenSaver.setActive(true));
    EXPECT_TRUE(screenSaver.setActive(true));   // nothing left to release
    EXPECT_EQ(calls(), (QStringList{QStringLiteral("Inhibit(Zentor Timer, A task keeps the screen saver off)"),
                                    QStringLiteral("UnInhibit(4711)")}));
}

TEST_F(InhibitServiceTest, TheInhibitionEndsWithTheObject)
{
    {
        LinuxScreenSaver screenSaver(bus.connection(), "no-display-needed:0");
        EXPECT_TRUE(screenSaver.setActive(false));
    }
    EXPECT_EQ(calls().value(1), QStringLiteral("UnInhibit(4711)"));
}

// The state a second client sees: ScreenSaverOn once the saver has kicked in.
int saverState(Display* observer)
{
    XScreenSaverInfo* info = XScreenSaverAllocInfo();
    XScreenSaverQueryInfo(observer, DefaultRootWindow(observer), info);
    const int state = info->state;
    XFree(info);
    return state;
}

bool waitForState(Display* observer, int state, std::chrono::milliseconds timeout)
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (saverState(observer) == state)
            return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    return saverState(observer) == state;
}

// A Wayland session where only the desktop portal keeps the saver off (GNOME):
// the idle flag, and the request closed to release it.
TEST(PortalInhibitTest, OffAsksThePortalWithTheIdleFlagAndOnClosesTheRequest)
{
    const QString desktop = QStringLiteral("/org/freedesktop/portal/desktop");
    const QString request = QStringLiteral("/org/freedesktop/portal/desktop/request/zt/1");
    PrivateBus bus;
    DbusMock portal{bus, BusRole::Session, QStringLiteral("org.freedesktop.portal.Desktop"),
                    {QStringLiteral("org.freedesktop.portal.Desktop"), desktop,
                     QStringLiteral("org.freedesktop.portal.Inhibit")}};
    portal.addMethod(desktop, QStringLiteral("org.freedesktop.portal.Inhibit"), QStringLiteral("Inhibit"),
                     QStringLiteral("sua{sv}"), QStringLiteral("o"),
                     QStringLiteral("self.AddObject('%1', 'org.freedesktop.portal.Request', {}, "
                                    "[('Close', '', '', '')]); ret = dbus.ObjectPath('%1')")
                         .arg(request));

    LinuxScreenSaver screenSaver(bus.connection(), "no-display-needed:0");
    screenSaver.useWaylandMechanism(QStringLiteral("org.freedesktop.portal.Inhibit"));
    EXPECT_TRUE(screenSaver.setActive(false));
    EXPECT_TRUE(screenSaver.setActive(false));  // held: no second request
    const auto asked = portal.calls(desktop);
    ASSERT_EQ(asked.size(), 1u);
    EXPECT_EQ(asked[0].method, QStringLiteral("Inhibit"));
    EXPECT_EQ(asked[0].args.value(1).toUInt(), 8u) << "idle";
    EXPECT_TRUE(screenSaver.setActive(true));
    const auto closed = portal.calls(request);
    ASSERT_EQ(closed.size(), 1u);
    EXPECT_EQ(closed[0].method, QStringLiteral("Close"));

    // Nothing the session offers: the switch reports its failure.
    LinuxScreenSaver none(bus.connection(), "no-display-needed:0");
    none.useWaylandMechanism({});
    EXPECT_FALSE(none.setActive(false));
}

TEST(XScreenSaverTest, WithoutTheServiceTheXServerSaverIsSuspendedAndResumed)
{
    XServer server;
    PrivateBus emptyBus;
    Display* observer = XOpenDisplay(server.display().c_str());
    ASSERT_NE(observer, nullptr);
    // A one-second saver timeout on this private server only.
    XSetScreenSaver(observer, 1, 0, DontPreferBlanking, AllowExposures);
    XForceScreenSaver(observer, ScreenSaverReset);
    XSync(observer, False);

    {
        LinuxScreenSaver screenSaver(emptyBus.connection(), QByteArray::fromStdString(server.display()));
        ASSERT_TRUE(screenSaver.setActive(false));
        ASSERT_TRUE(screenSaver.setActive(false));  // must not stack: one "on" has to undo it
        std::this_thread::sleep_for(std::chrono::milliseconds(2500));
        XScreenSaverInfo* info = XScreenSaverAllocInfo();
        XScreenSaverQueryInfo(observer, DefaultRootWindow(observer), info);
        EXPECT_EQ(info->state, ScreenSaverOff);
        // The idle time that the idle conditions measure keeps counting.
        EXPECT_GE(info->idle, 2000u);
        XFree(info);

        ASSERT_TRUE(screenSaver.setActive(true));
        EXPECT_TRUE(waitForState(observer, ScreenSaverOn, std::chrono::seconds(5)));

        // Switched off again, a running saver goes away.
        XForceScreenSaver(observer, ScreenSaverReset);
        XSync(observer, False);
        ASSERT_TRUE(screenSaver.setActive(false));
        std::this_thread::sleep_for(std::chrono::milliseconds(2000));
        EXPECT_EQ(saverState(observer), ScreenSaverOff);
    }
    // Released with the object (its X connection closes).
    EXPECT_TRUE(waitForState(observer, ScreenSaverOn, std::chrono::seconds(5)));
    XCloseDisplay(observer);
}

TEST(XScreenSaverTest, NoServiceAndNoXServerIsAFailure)
{
    PrivateBus emptyBus;
    LinuxScreenSaver screenSaver(emptyBus.connection(), "unix:/nonexistent-display-9999");
    EXPECT_FALSE(screenSaver.setActive(false));
    EXPECT_TRUE(screenSaver.setActive(true));
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
