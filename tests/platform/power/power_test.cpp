// Power and session control against a mocked logind on a private system bus,
// and a mocked desktop session manager on a private session bus.
#include "platform/linux/power_linux.h"
#include "tests/support/dbus_bus.h"

#include <QCoreApplication>
#include <QDBusObjectPath>
#include <QTimer>
#include <gtest/gtest.h>
#include <stdexcept>
#include <unistd.h>

using zt::platform::EwxForce;
using zt::platform::EwxLogoff;
using zt::platform::EwxReboot;
using zt::platform::EwxShutdown;
using zt::platform::linux_impl::LinuxPower;
using zt::platform::linux_impl::SleepBounds;
using zt::test::BusRole;
using zt::test::callsOf;
using zt::test::DbusMock;
using zt::test::PrivateBus;

namespace {

// Runs LinuxPower against a mocked logind and checks two things: what its methods return and which
// D-Bus calls they make. PowerTest holds the two private buses, the mock on the system bus and a
// LinuxPower with short wait bounds; GnomeSessionTest adds a session manager on the session bus. A
// test scripts the mock's answers with addMethod, calls LinuxPower, then compares the recorded
// calls as text such as PowerOff(true). The mock's call log grows through a test, so loops over
// cases clear it each round. Sleep signals come from Qt timers that fire while suspend is waiting.
const QString kLogind = QStringLiteral("/org/freedesktop/login1");
const QString kManager = QStringLiteral("org.freedesktop.login1.Manager");
const QString kGnomePath = QStringLiteral("/org/gnome/SessionManager");
const QString kSaverPath = QStringLiteral("/org/freedesktop/ScreenSaver");
// Python body for a mocked method. Raising the exception makes the caller receive a D-Bus error
// with this name instead of a reply, so it fits a method of any signature.
const QString kRefusal = QStringLiteral(
    "raise dbus.exceptions.DBusException('Interactive authentication required.', "
    "name='org.freedesktop.DBus.Error.InteractiveAuthorizationRequired')");

// Short enough that a suspend with no sleep behind it keeps the tests fast.
const SleepBounds kQuickBounds{std::chrono::milliseconds(200), std::chrono::milliseconds(200)};
// Far beyond any test: a suspend that returns had a reason other than a bound.
const SleepBounds kPatientBounds{std::chrono::seconds(60), std::chrono::seconds(60)};

// Python for a mocked Suspend or Hibernate that announces the sleep before it
// answers, as logind does when no inhibitor delays the sleep.
const QString kAnnounceSleepInReply = QStringLiteral(
    "self.EmitSignal('org.freedesktop.login1.Manager', 'PrepareForSleep', 'b', [True])");

// The calls that change something. Lookups such as GetSessionByPID are left out on purpose, so a
// test can compare the whole list exactly even when LinuxPower had to ask for the session first.
const QStringList kLogindActions = {QStringLiteral("PowerOff"), QStringLiteral("Reboot"),
                                    QStringLiteral("Suspend"), QStringLiteral("Hibernate"),
                                    QStringLiteral("TerminateSession"), QStringLiteral("LockSession")};

// Members are built in the order they are declared and destroyed in reverse: the buses must exist
// before the mock and LinuxPower connect to them, and must outlast both.
class PowerTest : public ::testing::Test {
protected:
    PowerTest()
    {
        // The variable takes precedence over GetSessionByPID, so a value inherited from the shell
        // running the tests would replace the c1 that the cases expect.
        unsetenv("XDG_SESSION_ID");
        // Registers session c1 for the user running the tests; the mocked GetSessionByPID below
        // returns this session's object path.
        logind.control(kLogind, QStringLiteral("AddSession"),
                       {QStringLiteral("c1"), QStringLiteral("seat0"), uint(getuid()), QStringLiteral("tester"), true});
        // Newer than the template: the session of a process.
        logind.addMethod(kLogind, kManager, QStringLiteral("GetSessionByPID"), QStringLiteral("u"),
                         QStringLiteral("o"), QStringLiteral("ret = dbus.ObjectPath('/org/freedesktop/login1/session/c1')"));
    }

    // The recorded actions in the order they were made, with their arguments, for example
    // Suspend(true) followed by Hibernate(true).
    QStringList logindActions() const { return callsOf(logind, kLogind, kLogindActions); }

    // logind's PrepareForSleep: true before the machine sleeps, false after it woke.
    // Sent from timers inside the suspend's wait, where an exception must not fly.
    void announce(bool goingToSleep) const
    {
        try {
            logind.control(kLogind, QStringLiteral("EmitSignal"),
                           {kManager, QStringLiteral("PrepareForSleep"), QStringLiteral("b"), QVariantList{goingToSleep}});
        } catch (const std::runtime_error& e) {
            // Marks the running test as failed but lets the wait go on; it then ends through a
            // later timer or the bounds.
            ADD_FAILURE() << e.what();
        }
    }

    PrivateBus systemBus;
    PrivateBus sessionBus;
    DbusMock logind{systemBus, BusRole::System, QStringLiteral("org.freedesktop.login1"),
                    {QStringLiteral("-t"), QStringLiteral("logind")}};
    LinuxPower power{systemBus.connection(), sessionBus.connection(), kQuickBounds};
};

// The same LinuxPower is asked again after each change of the answers, so a result kept from an
// earlier round would fail here.
TEST_F(PowerTest, AvailabilityTakesYesAndChallengeAndNothingElse)
{
    struct Case {
        const char* answer;
        bool available;
    };
    // The first two answers expect true and the last two false. The switch from challenge to no is
    // what would expose a cached availability.
    for (const Case c : {Case{"yes", true}, Case{"challenge", true}, Case{"no", false}, Case{"na", false}}) {
        const QString code = QStringLiteral("ret = '%1'").arg(QLatin1String(c.answer));
        // Adding a method under an existing name replaces it, so each round overwrites the answers
        // of the round before.
        for (const char* query : {"CanPowerOff", "CanSuspend", "CanHibernate"})
            logind.addMethod(kLogind, kManager, QLatin1String(query), {}, QStringLiteral("s"), code);
        const auto a = power.availability();
        EXPECT_EQ(a.shutdown, c.available) << c.answer;
        EXPECT_EQ(a.suspend, c.available) << c.answer;
        EXPECT_EQ(a.hibernate, c.available) << c.answer;
    }

    // Each answer counts for its own action only; an error means unavailable.
    logind.addMethod(kLogind, kManager, QStringLiteral("CanPowerOff"), {}, QStringLiteral("s"), QStringLiteral("ret = 'yes'"));
    // An error reply carries no string at all, which is a different path from the answer no. It
    // must not spoil the yes given for shutdown.
    logind.addMethod(kLogind, kManager, QStringLiteral("CanSuspend"), {}, QStringLiteral("s"), kRefusal);
    logind.addMethod(kLogind, kManager, QStringLiteral("CanHibernate"), {}, QStringLiteral("s"), QStringLiteral("ret = 'no'"));
    const auto mixed = power.availability();
    EXPECT_TRUE(mixed.shutdown);
    EXPECT_FALSE(mixed.suspend);
    EXPECT_FALSE(mixed.hibernate);
}

TEST_F(PowerTest, NothingIsAvailableWithoutLogind)
{
    PrivateBus emptyBus;
    // One bus without services stands in for both the system and the session bus, so neither
    // logind nor a session manager or screen saver can answer.
    LinuxPower lonely{emptyBus.connection(), emptyBus.connection()};
    const auto a = lonely.availability();
    EXPECT_FALSE(a.shutdown || a.suspend || a.hibernate);
    // With nobody to ask, each action has to come back with false.
    EXPECT_FALSE(lonely.exitSession(EwxShutdown | EwxForce));
    EXPECT_FALSE(lonely.suspend(false, true, true));
    EXPECT_FALSE(lonely.lockSession());
}

// The session bus is empty here, so unforced requests reach logind too. The boolean is the inverse
// of EwxForce: a forced shutdown gives PowerOff(false), an unforced one PowerOff(true).
// TerminateSession takes only the session id, so both logoff cases expect the same call.
TEST_F(PowerTest, SessionEndsGoToLogindWhenNoSessionManagerRuns)
{
    struct Case {
        std::uint32_t flags;
        const char* expected;
    };
    const Case cases[] = {
        {EwxShutdown | EwxForce, "PowerOff(false)"},     {EwxShutdown, "PowerOff(true)"},
        {EwxReboot | EwxForce, "Reboot(false)"},         {EwxReboot, "Reboot(true)"},
        {EwxLogoff | EwxForce, "TerminateSession(c1)"},  {EwxLogoff, "TerminateSession(c1)"},
    };
    for (const Case& c : cases) {
        // Without this the second case would see PowerOff(false) as well as its own
        // PowerOff(true).
        logind.clearCalls(kLogind);
        EXPECT_TRUE(power.exitSession(c.flags)) << c.flags;
        EXPECT_EQ(logindActions(), QStringList{QLatin1String(c.expected)}) << c.flags;
    }
}

TEST_F(PowerTest, OwnSessionComesFromTheEnvironmentFirst)
{
    // The id c7 is not registered with the mock. It shows up unchanged in the calls, which proves
    // that it came from the variable and not from a lookup.
    setenv("XDG_SESSION_ID", "c7", 1);
    EXPECT_TRUE(power.exitSession(EwxLogoff | EwxForce));
    EXPECT_TRUE(power.lockSession());
    // Unset again so that the second half takes the other path with the same object; the variable
    // therefore has to be read at each call, not once at construction.
    unsetenv("XDG_SESSION_ID");
    EXPECT_EQ(logindActions(), (QStringList{QStringLiteral("TerminateSession(c7)"), QStringLiteral("LockSession(c7)")}));
    EXPECT_TRUE(callsOf(logind, kLogind, {QStringLiteral("GetSessionByPID")}).isEmpty());

    logind.clearCalls(kLogind);
    EXPECT_TRUE(power.lockSession());
    // The lookup is made for this very process: with pid 1234 the log reads GetSessionByPID(1234).
    // The object path it returns is then turned into the id c1 for LockSession.
    EXPECT_EQ(callsOf(logind, kLogind, {QStringLiteral("GetSessionByPID")}),
              QStringList{QStringLiteral("GetSessionByPID(%1)").arg(getpid())});
    EXPECT_EQ(logindActions(), QStringList{QStringLiteral("LockSession(c1)")});
}

TEST_F(PowerTest, SuspendAndHibernateAreInteractiveLogindCalls)
{
    // No sleep is announced in this test, so each call ends through the short bounds and still
    // counts as a success. The first argument chooses between Suspend and Hibernate.
    EXPECT_TRUE(power.suspend(false, true, true));
    EXPECT_TRUE(power.suspend(true, true, true));
    EXPECT_EQ(logindActions(), (QStringList{QStringLiteral("Suspend(true)"), QStringLiteral("Hibernate(true)")}));
}

// Four rounds: suspend and hibernate, each with the sleep announced in the reply or 50 ms later.
// The wait may end only after the wake-up at 150 ms.
TEST_F(PowerTest, SuspendReturnsOnlyOnceTheMachineWokeUp)
{
    // With the fixture's 200 ms bounds a suspend that missed the signals would return soon anyway
    // and look right. With 60 seconds the timer at 5000 ms fires first and exposes it.
    LinuxPower patient{systemBus.connection(), sessionBus.connection(), kPatientBounds};
    for (const bool hibernate : {false, true}) {
        // Sleep announced in the reply (no inhibitor), or only later (a delay inhibitor let go).
        for (const bool announcedInReply : {true, false}) {
            const QString method = hibernate ? QStringLiteral("Hibernate") : QStringLiteral("Suspend");
            // An empty body makes the method answer at once and announce nothing; the timers below
            // then provide the sleep.
            logind.addMethod(kLogind, kManager, method, QStringLiteral("b"), {},
                             announcedInReply ? kAnnounceSleepInReply : QString());
            bool wakeAnnounced = false;
            bool overslept = false;
            // It is also the reason the lambdas may capture the flags by reference: a 5000 ms
            // timer left over from one round would otherwise fire during a later one and write to
            // variables that are gone.
            QObject scope;  // drops the timers that did not fire
            if (!announcedInReply) {
                // A wake-up from a sleep that began before ours was asked for ends nothing.
                QTimer::singleShot(20, &scope, [&] { announce(false); });
                // Comes after the stray wake-up at 20 ms. A suspend that took that one for its own
                // would return before 150 ms with wakeAnnounced still false.
                QTimer::singleShot(50, &scope, [&] { announce(true); });
            }
            QTimer::singleShot(150, &scope, [&] {
                // Set before the signal goes out, so it is already true when suspend returns
                // because of that signal.
                wakeAnnounced = true;
                announce(false);
            });
            // Still waiting long after the wake-up: the sleep went unnoticed. Let it go.
            QTimer::singleShot(5000, &scope, [&] {
                overslept = true;
                // A complete pair of sleep and wake-up is sent, because a suspend that never
                // noticed the sleep would not take a lone wake-up as its end.
                announce(true);
                announce(false);
            });
            EXPECT_TRUE(patient.suspend(hibernate, true, true)) << hibernate << announcedInReply;
            EXPECT_TRUE(wakeAnnounced) << hibernate << announcedInReply;
            EXPECT_FALSE(overslept) << hibernate << announcedInReply;
        }
    }
}

// Covers both halves of the wait: first no sleep is announced at all, then one is announced but no
// wake-up follows. Either way the bounds end the wait, and the result is true because logind
// accepted the request.
TEST_F(PowerTest, SuspendStopsWaitingForASleepThatDoesNotComeOrEnd)
{
    EXPECT_TRUE(power.suspend(false, true, true));

    logind.addMethod(kLogind, kManager, QStringLiteral("Suspend"), QStringLiteral("b"), {}, kAnnounceSleepInReply);
    EXPECT_TRUE(power.suspend(false, true, true));
    EXPECT_EQ(logindActions(), (QStringList{QStringLiteral("Suspend(true)"), QStringLiteral("Suspend(true)")}));
}

// A refused request has no sleep to wait for. The long bounds and the zero timer together show
// that suspend returns false without waiting.
TEST_F(PowerTest, RefusedSuspendReturnsAtOnce)
{
    LinuxPower patient{systemBus.connection(), sessionBus.connection(), kPatientBounds};
    for (const char* method : {"Suspend", "Hibernate"})
        logind.addMethod(kLogind, kManager, QLatin1String(method), QStringLiteral("b"), {}, kRefusal);
    for (const bool hibernate : {false, true}) {
        bool waited = false;
        // After a correct return the zero timer is still pending. Destroying its context object
        // cancels it before the flag it refers to goes out of scope.
        QObject scope;
        // Runs only if the suspend waits for a sleep; then lets it go.
        QTimer::singleShot(0, &scope, [&] {
            waited = true;
            announce(true);
            announce(false);
        });
        EXPECT_FALSE(patient.suspend(hibernate, true, true)) << hibernate;
        EXPECT_FALSE(waited) << hibernate;
    }
}

TEST_F(PowerTest, PolkitRefusalIsAFailureAndNothingMore)
{
    // Replacing a method needs its full signature: b for the interactive flag, s for the session
    // id.
    const std::pair<const char*, const char*> methods[] = {{"PowerOff", "b"},  {"Reboot", "b"},
                                                           {"Suspend", "b"},   {"Hibernate", "b"},
                                                           {"TerminateSession", "s"}, {"LockSession", "s"}};
    for (const auto& [method, signature] : methods)
        logind.addMethod(kLogind, kManager, QLatin1String(method), QLatin1String(signature), {}, kRefusal);
    EXPECT_FALSE(power.exitSession(EwxShutdown | EwxForce));
    EXPECT_FALSE(power.exitSession(EwxReboot));
    EXPECT_FALSE(power.exitSession(EwxLogoff));
    EXPECT_FALSE(power.suspend(false, true, true));
    EXPECT_FALSE(power.suspend(true, true, true));
    EXPECT_FALSE(power.lockSession());  // and no screen saver to fall back on
    // Still usable afterwards.
    logind.addMethod(kLogind, kManager, QStringLiteral("PowerOff"), QStringLiteral("b"), {}, {});
    // PowerOff now has an empty body and succeeds. The same LinuxPower went through six refusals
    // before, so none of them may leave it in a failed state.
    EXPECT_TRUE(power.exitSession(EwxShutdown));
}

TEST_F(PowerTest, LockFallsBackToTheDesktopScreenSaver)
{
    logind.addMethod(kLogind, kManager, QStringLiteral("LockSession"), QStringLiteral("s"), {}, kRefusal);
    // This service appears only after LinuxPower was built, so the fallback has to look for it at
    // the time of the call.
    DbusMock saver{sessionBus, BusRole::Session, QStringLiteral("org.freedesktop.ScreenSaver"),
                   {QStringLiteral("org.freedesktop.ScreenSaver"), kSaverPath, QStringLiteral("org.freedesktop.ScreenSaver")}};
    saver.addMethod(kSaverPath, QStringLiteral("org.freedesktop.ScreenSaver"), QStringLiteral("Lock"), {}, {});
    EXPECT_TRUE(power.lockSession());
    EXPECT_EQ(callsOf(saver, kSaverPath, {QStringLiteral("Lock")}), QStringList{QStringLiteral("Lock()")});
}

// The base class is built first, so LinuxPower already exists when the session manager takes its
// name on the bus. It must therefore find the manager during exitSession, not at construction.
class GnomeSessionTest : public PowerTest {
protected:
    GnomeSessionTest()
    {
        const QString iface = QStringLiteral("org.gnome.SessionManager");
        gnome.addMethod(kGnomePath, iface, QStringLiteral("Shutdown"), {}, {});
        gnome.addMethod(kGnomePath, iface, QStringLiteral("Reboot"), {}, {});
        gnome.addMethod(kGnomePath, iface, QStringLiteral("Logout"), QStringLiteral("u"), {});
    }
    QStringList gnomeCalls() const
    {
        return callsOf(gnome, kGnomePath, {QStringLiteral("Shutdown"), QStringLiteral("Reboot"), QStringLiteral("Logout")});
    }

    DbusMock gnome{sessionBus, BusRole::Session, QStringLiteral("org.gnome.SessionManager"),
                   {QStringLiteral("org.gnome.SessionManager"), kGnomePath, QStringLiteral("org.gnome.SessionManager")}};
};

TEST_F(GnomeSessionTest, UnforcedEndsAskTheSessionManagerForcedOnesDoNot)
{
    struct Case {
        std::uint32_t flags;
        const char* sessionManager;  // expected call there, or ""
        const char* logind;          // expected call there, or ""
    };
    const Case cases[] = {
        {EwxShutdown, "Shutdown()", ""},
        {EwxReboot, "Reboot()", ""},
        {EwxLogoff, "Logout(1)", ""},
        {EwxShutdown | EwxForce, "", "PowerOff(false)"},
        {EwxReboot | EwxForce, "", "Reboot(false)"},
        {EwxLogoff | EwxForce, "", "TerminateSession(c1)"},
    };
    for (const Case& c : cases) {
        gnome.clearCalls(kGnomePath);
        // Both logs are cleared, since each round checks both: the call has to arrive at one side
        // and must be absent from the other.
        logind.clearCalls(kLogind);
        EXPECT_TRUE(power.exitSession(c.flags)) << c.flags;
        const auto expected = [](const char* call) {
            // An empty text becomes an empty list, not a list with one empty entry, so it matches
            // only when no call was made.
            return *call ? QStringList{QLatin1String(call)} : QStringList{};
        };
        EXPECT_EQ(gnomeCalls(), expected(c.sessionManager)) << c.flags;
        EXPECT_EQ(logindActions(), expected(c.logind)) << c.flags;
    }
}

TEST_F(GnomeSessionTest, ASessionManagerErrorFallsBackToLogind)
{
    // Replaces the working Shutdown of the fixture with one that is present but fails, unlike the
    // tests without a session manager where nobody answers.
    gnome.addMethod(kGnomePath, QStringLiteral("org.gnome.SessionManager"), QStringLiteral("Shutdown"), {}, {},
                    QStringLiteral("raise dbus.exceptions.DBusException('busy', name='org.gnome.SessionManager.NotInRunning')"));
    EXPECT_TRUE(power.exitSession(EwxShutdown));
    // The fallback keeps the unforced request interactive, hence true.
    EXPECT_EQ(logindActions(), QStringList{QStringLiteral("PowerOff(true)")});
}

}  // namespace

int main(int argc, char** argv)
{
    // Timers and event loops need an application object, so it is created before any test runs and
    // lives until all have finished.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
