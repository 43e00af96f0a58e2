// The warning before a power action through a real notification server
// (python3-dbusmock's notification daemon on a private session bus): what the
// server receives, and what its buttons do to a running task. Without a server
// that can show buttons, the countdown window comes up instead.
#include "platform/linux/notifications_dbus.h"
#include "tests/support/dbus_bus.h"
#include "tests/unit/engine/scheduler_harness.h"

#include <QCoreApplication>
#include <QDBusArgument>
#include <QThread>
#include <gtest/gtest.h>

using zt::engine::testing::Harness;
using zt::platform::linux_impl::DbusNotifications;
using zt::test::BusRole;
using zt::test::DbusMock;
using zt::test::PrivateBus;

namespace {

// The notification standard uses this one string both as the bus name and as the interface name;
// click() passes it as the interface.
const QString kService = QStringLiteral("org.freedesktop.Notifications");
const QString kPath = QStringLiteral("/org/freedesktop/Notifications");

// Lets the client's calls and the server's signals go round until `condition`.
bool runUntil(const std::function<bool()>& condition, std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    // The condition is checked before any event is processed, so one that already holds returns at
    // once. With a condition that is never true the function serves as a plain wait that keeps
    // events flowing.
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        // No event loop runs in these tests, so D-Bus replies and signals reach the client only
        // through this call. The short sleep after it keeps the loop from spinning.
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(5);
    }
    return true;
}

std::vector<DbusMock::Call> callsOf(const DbusMock& server, const QString& method)
{
    std::vector<DbusMock::Call> out;
    // The order of the server's log is kept, so the tests can take front() as the first call and
    // back() as the latest.
    for (auto& call : server.calls(kPath)) {
        if (call.method == method)
            out.push_back(std::move(call));
    }
    return out;
}

// A shut-down in two minutes, ticked to the moment its warning is due.
void runToTheWarning(Harness& h)
{
    h.task().action = zt::task::Action::ShutDown;
    h.task().condition = zt::task::Condition::AfterDelay;
    h.task().delay.time = QTime(0, 2, 0, 1);
    h.scheduler.Activate();
    // 59 ticks bring the two-minute delay to 60 seconds left, the point at which the warning is
    // due.
    h.second(59);
    // A fatal assertion is allowed only in a function returning void, and on failure it leaves
    // just this helper, not the test that called it.
    ASSERT_EQ(h.scheduler.state().remainingSeconds, 60);
}

void click(const DbusMock& server, uint id, const QString& key)
{
    // Asks the mock to send the signal that a real server sends for a pressed button. "us" is its
    // D-Bus signature, an unsigned id and a string, so the id must stay a uint. The list is
    // wrapped in a QVariant to travel as one argument.
    server.control(kPath, QStringLiteral("EmitSignal"),
                   {kService, QStringLiteral("ActionInvoked"), QStringLiteral("us"),
                    QVariant::fromValue(QVariantList{id, key})});
}

class NotificationServerTest : public ::testing::Test {
protected:
    // The order of the members matters: each one uses those above it, and destruction runs the
    // other way, so the harness goes before the client it points to and the bus goes last.
    PrivateBus bus;
    // The "actions" capability tells the client that buttons can be shown; without it the
    // countdown window would come up instead. "body-markup" is left out, so bodies are plain text
    // here.
    DbusMock server{bus, BusRole::Session, kService,
                    {QStringLiteral("-t"), QStringLiteral("notification_daemon"), QStringLiteral("-p"),
                     QStringLiteral(R"({"capabilities": "actions body"})")}};
    DbusNotifications client{bus.connection(), QStringLiteral("Zentor Timer")};
    Harness h{&client};
};

TEST_F(NotificationServerTest, TheWarningCarriesBothButtonsAndIsReplacedInPlace)
{
    runToTheWarning(h);
    // The client's call is asynchronous: the tick only sets it going, and it reaches the server
    // while events are processed.
    ASSERT_TRUE(runUntil([&] { return !callsOf(server, QStringLiteral("Notify")).empty(); }));
    const auto first = callsOf(server, QStringLiteral("Notify")).front();
    // Notify takes eight arguments: application name, id to replace, icon, summary, body, actions,
    // hints and timeout. The check is fatal because the lines below index into them.
    ASSERT_EQ(first.args.size(), 8);
    EXPECT_EQ(first.args[0].toString(), QStringLiteral("Zentor Timer"));
    // Zero asks the server for a new notification and does not replace one.
    EXPECT_EQ(first.args[1].toUInt(), 0u);
    EXPECT_EQ(first.args[2].toString(), QStringLiteral("system-shutdown"));
    EXPECT_EQ(first.args[3].toString(), QStringLiteral("[000302]"));
    EXPECT_EQ(first.args[4].toString(), QStringLiteral("[001940] 00:01:00"));
    // The actions are a flat list of pairs, a key and then its label. The key is what comes back
    // in ActionInvoked, so it must match what click() sends.
    EXPECT_EQ(first.args[5].toStringList(), (QStringList{QStringLiteral("cancel"), QStringLiteral("[001941]"),
                                                         QStringLiteral("postpone"), QStringLiteral("[001942]")}));
    QVariantMap hints;
    // The hints are a nested map that QtDBus delivers still packed, so it has to be streamed out
    // before its entries can be read.
    first.args[6].value<QDBusArgument>() >> hints;
    // 2 is the standard's level for critical notifications.
    EXPECT_EQ(hints.value(QStringLiteral("urgency")).toInt(), 2);
    EXPECT_EQ(first.args[7].toInt(), 0);  // never expires

    h.second();
    ASSERT_TRUE(runUntil([&] { return callsOf(server, QStringLiteral("Notify")).size() == 2; }));
    const auto update = callsOf(server, QStringLiteral("Notify")).back();
    EXPECT_EQ(update.args[1].toUInt(), 1u);  // the server's id of the first
    EXPECT_EQ(update.args[4].toString(), QStringLiteral("[001940] 00:00:59"));
    QVariantMap updateHints;
    update.args[6].value<QDBusArgument>() >> updateHints;
    // The text changes every second. The first notification may make a sound, but its updates must
    // not repeat it.
    EXPECT_TRUE(updateHints.value(QStringLiteral("suppress-sound")).toBool());
    EXPECT_FALSE(hints.contains(QStringLiteral("suppress-sound")));
}

TEST_F(NotificationServerTest, PostponeMovesTheDeadlineAndCancelAbortsTheRun)
{
    runToTheWarning(h);
    ASSERT_TRUE(runUntil([&] { return !callsOf(server, QStringLiteral("Notify")).empty(); }));
    // The mock numbers its notifications from 1, so this is the one just shown.
    click(server, 1, QStringLiteral("postpone"));
    // The scheduler moves only with the harness's ticks, so real time spent waiting here does not
    // count. Postponing adds ten minutes to the 60 seconds left: 660 seconds, shown as 00:11:00.
    ASSERT_TRUE(runUntil([&] { return h.scheduler.state().remainingSeconds > 600; }));
    EXPECT_EQ(h.countdown().label8.text, QStringLiteral("00:11:00"));
    EXPECT_TRUE(runUntil([&] { return !callsOf(server, QStringLiteral("CloseNotification")).empty(); }));

    // 660 minus 600 leaves 60 seconds, the warning point again.
    h.second(600);  // to the next warning, ten minutes on
    ASSERT_TRUE(runUntil([&] { return callsOf(server, QStringLiteral("Notify")).size() == 2; }));
    const auto second = callsOf(server, QStringLiteral("Notify")).back();
    EXPECT_EQ(second.args[1].toUInt(), 0u);  // a new notification, not the closed one
    EXPECT_EQ(second.args[4].toString(), QStringLiteral("[001940] 00:01:00"));
    click(server, 2, QStringLiteral("cancel"));
    ASSERT_TRUE(runUntil([&] { return !h.scheduler.state().armed; }));
    EXPECT_TRUE(h.shown().shell.mainWindowVisible);
    // One close for each of the two notifications: the first after the postponement, the second
    // after the cancellation.
    EXPECT_TRUE(runUntil([&] { return callsOf(server, QStringLiteral("CloseNotification")).size() == 2; }));
    // 100 ticks go well past the 60 seconds that were left, so a run that was still armed would
    // have reached its power action.
    h.second(100);
    EXPECT_TRUE(h.power.calls.isEmpty());
}

TEST_F(NotificationServerTest, UpdatesBeforeTheServerAnswersAreFoldedAndAnEarlyCloseShowsNothing)
{
    zt::platform::NotificationContent content;
    content.summary = QStringLiteral("Shut down");
    content.buttons = {{QStringLiteral("cancel"), QStringLiteral("Cancel")}};
    for (const char* body : {"3", "2", "1"}) {
        content.body = QLatin1String(body);
        // No events are processed between the three calls, so no answer from the server can arrive
        // in between. The client has to keep just the latest content, which is why a single Notify
        // with the body "1" is expected.
        client.show(content);
    }
    ASSERT_TRUE(runUntil([&] { return !callsOf(server, QStringLiteral("Notify")).empty(); }));
    // A plain wait of 300 ms, long enough for a surplus Notify to turn up before the calls are
    // counted.
    runUntil([] { return false; }, std::chrono::milliseconds(300));
    const auto notified = callsOf(server, QStringLiteral("Notify"));
    ASSERT_EQ(notified.size(), 1u);
    EXPECT_EQ(notified.front().args[4].toString(), QStringLiteral("1"));

    client.close();
    // Empties the log so that the check at the end sees only calls made from here on.
    server.clearCalls(kPath);
    client.show(content);
    // Follows show() with no events processed in between, so the content is withdrawn before it
    // has been sent.
    client.close();
    runUntil([] { return false; }, std::chrono::milliseconds(300));
    EXPECT_TRUE(callsOf(server, QStringLiteral("Notify")).empty());
}

TEST(MarkupNotificationServerTest, TheBodyIsEscapedForAServerThatReadsMarkup)
{
    PrivateBus bus;
    const QString hostile = QStringLiteral("<a href='file:///etc/passwd'>1 & 2</a><img src='/dev/zero'>");
    // The two rounds differ only in the "body-markup" capability. A server without it would
    // display the entities literally, so there the body must arrive unchanged; with it, "1 & 2"
    // has to arrive as "1 &amp; 2".
    for (const bool markup : {false, true}) {
        DbusMock server{bus, BusRole::Session, kService,
                        {QStringLiteral("-t"), QStringLiteral("notification_daemon"), QStringLiteral("-p"),
                         markup ? QStringLiteral(R"({"capabilities": "actions body body-markup"})")
                                : QStringLiteral(R"({"capabilities": "actions body"})")}};
        DbusNotifications client{bus.connection(), QStringLiteral("Zentor Timer")};
        zt::platform::NotificationContent content;
        content.summary = QStringLiteral("Shut down");
        content.body = hostile;
        client.show(content);
        ASSERT_TRUE(runUntil([&] { return !callsOf(server, QStringLiteral("Notify")).empty(); }));
        EXPECT_EQ(callsOf(server, QStringLiteral("Notify")).front().args[4].toString(),
                  markup ? QStringLiteral("&lt;a href='file:///etc/passwd'&gt;1 &amp; 2&lt;/a&gt;&lt;img src='/dev/zero'&gt;")
                         : hostile);
        client.close();
    }
}

TEST(NoNotificationServerTest, TheCountdownWindowComesUpInstead)
{
    struct Case {
        const char* name;
        QStringList serverArguments;  // empty: no server at all
    };
    const Case cases[] = {
        {"no server", {}},
        {"a server without buttons", {QStringLiteral("-t"), QStringLiteral("notification_daemon")}},
    };
    for (const Case& c : cases) {
        PrivateBus bus;
        std::unique_ptr<DbusMock> server;
        if (!c.serverArguments.isEmpty())
            server = std::make_unique<DbusMock>(bus, BusRole::Session, kService, c.serverArguments);
        DbusNotifications client(bus.connection(), QStringLiteral("Zentor Timer"));
        Harness h(&client);
        // In this mode the countdown window is hidden at first, so if it is visible later, the
        // missing notification brought it up.
        h.task().windowMode = int(zt::task::WindowMode::MinimizeToTray);
        runToTheWarning(h);
        // Still hidden right after the tick: the client learns only through events that no buttons
        // can be shown, and none have been processed yet.
        EXPECT_FALSE(h.countdown().visible) << c.name;
        ASSERT_TRUE(runUntil([&] { return h.view.calls.contains(QStringLiteral("alertCountdown")); })) << c.name;
        EXPECT_TRUE(h.countdown().visible) << c.name;
        EXPECT_TRUE(h.countdown().onTop) << c.name;
        EXPECT_TRUE(h.countdown().warningLine.visible) << c.name;
        if (server) {
            // A server that cannot show buttons must not get a notification at all, or the warning
            // would appear twice, once without a way to cancel.
            EXPECT_TRUE(callsOf(*server, QStringLiteral("Notify")).empty()) << c.name;
        }
        // The action still comes at its moment.
        EXPECT_EQ(h.secondsUntilFired(100), 60) << c.name;
    }
}

}  // namespace

int main(int argc, char** argv)
{
    // Qt's event processing and D-Bus delivery need an application object, so it is created before
    // the tests run and outlives them all.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
