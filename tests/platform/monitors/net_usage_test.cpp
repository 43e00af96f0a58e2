// The network monitor on a private network: two namespaces joined by a veth
// pair, a paced UDP transfer from one to the other, and the monitor running in
// the receiving namespace (a helper program started with `ip netns exec`).
#include <gtest/gtest.h>

#include <QProcess>
#include <QStringList>
#include <thread>
#include <unistd.h>

namespace {

// An absolute path, so finding the tool does not depend on PATH, which often lacks the sbin
// directories for ordinary users.
const QString ip = QStringLiteral("/usr/sbin/ip");

bool run(const QStringList& args)
{
    QProcess p;
    p.start(ip, args);
    // A program that cannot be started or takes over ten seconds fails at the first term. The exit
    // status comes before the exit code because the code means nothing after a crash.
    return p.waitForFinished(10000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

// Namespaces and link named after this process; removed even when the test fails.
class PrivateNetwork {
public:
    PrivateNetwork()
    {
        const QString id = QString::number(getpid());
        sender = QStringLiteral("zt_tx_") + id;
        receiver = QStringLiteral("zt_rx_") + id;
        // Linux allows 15 characters in an interface name. The five of this prefix leave room for
        // a process id of seven digits, which the longer namespace prefix would not.
        receiverLink = QStringLiteral("zt-rx") + id;
        const QString senderLink = QStringLiteral("zt-tx") + id;
        // The chain stops at the first command that fails, and its order matters: both namespaces
        // must exist before the link's ends are put into them, and the link before it gets
        // addresses. A /30 network has just two host addresses, .1 and .2, one for each end.
        // Loopback starts down in a new namespace and is brought up so that the test can check
        // that it is left out of the list.
        ok = run({QStringLiteral("netns"), QStringLiteral("add"), sender})
             && run({QStringLiteral("netns"), QStringLiteral("add"), receiver})
             && run({QStringLiteral("link"), QStringLiteral("add"), senderLink, QStringLiteral("netns"), sender,
                     QStringLiteral("type"), QStringLiteral("veth"), QStringLiteral("peer"), QStringLiteral("name"),
                     receiverLink, QStringLiteral("netns"), receiver})
             && inNamespace(sender, {QStringLiteral("addr"), QStringLiteral("add"), QStringLiteral("10.231.0.1/30"),
                                     QStringLiteral("dev"), senderLink})
             && inNamespace(receiver, {QStringLiteral("addr"), QStringLiteral("add"),
                                       QStringLiteral("10.231.0.2/30"), QStringLiteral("dev"), receiverLink})
             && inNamespace(sender, {QStringLiteral("link"), QStringLiteral("set"), senderLink, QStringLiteral("up")})
             && inNamespace(receiver,
                            {QStringLiteral("link"), QStringLiteral("set"), receiverLink, QStringLiteral("up")})
             && inNamespace(receiver, {QStringLiteral("link"), QStringLiteral("set"), QStringLiteral("lo"),
                                       QStringLiteral("up")});
    }
    ~PrivateNetwork()
    {
        run({QStringLiteral("netns"), QStringLiteral("del"), sender});  // takes the veth pair with it
        // Both deletions are tried and their results ignored, so a setup that stopped halfway is
        // cleared up too.
        run({QStringLiteral("netns"), QStringLiteral("del"), receiver});
    }
    static bool inNamespace(const QString& ns, const QStringList& args)
    {
        // The -n option makes ip itself work inside the namespace. Running another program there
        // takes "netns exec", as Monitor and sendBytes do.
        return run(QStringList{QStringLiteral("-n"), ns} + args);
    }

    bool ok = false;
    QString sender, receiver, receiverLink;
};

// The helper that measures inside the receiving namespace, one command per line.
class Monitor {
public:
    explicit Monitor(const QString& ns)
    {
        process_.start(ip, {QStringLiteral("netns"), QStringLiteral("exec"), ns, QStringLiteral(ZT_NET_PROBE),
                            QStringLiteral("measure")});
        // This only tells that ip was launched. A helper that fails after that shows up as a
        // missing answer to the first command.
        started = process_.waitForStarted(10000);
    }
    ~Monitor()
    {
        // End of input ends the helper's read loop, so it normally exits by itself; killing it is
        // the fallback after five seconds. The last wait lets a killed process finish before the
        // QProcess is destroyed.
        process_.closeWriteChannel();
        if (!process_.waitForFinished(5000))
            process_.kill();
        process_.waitForFinished(5000);
    }
    QString ask(const QString& command)
    {
        process_.write((command + u'\n').toUtf8());
        // Data may arrive in pieces, so waiting goes on until a whole line is there. The ten
        // seconds apply to each wait. The text returned on a timeout matches no expected answer,
        // and toULongLong turns it into 0.
        while (!process_.canReadLine())
            if (!process_.waitForReadyRead(10000))
                return QStringLiteral("<no answer>");
        return QString::fromUtf8(process_.readLine()).trimmed();
    }

    bool started = false;

private:
    QProcess process_;
};

bool sendBytes(const QString& ns, int bytes, int bytesPerSecond)
{
    QProcess p;
    p.start(ip, {QStringLiteral("netns"), QStringLiteral("exec"), ns, QStringLiteral(ZT_NET_PROBE),
                 QStringLiteral("send"), QStringLiteral("10.231.0.2"), QStringLiteral("45999"),
                 QString::number(bytes), QString::number(bytesPerSecond)});
    // The limit must exceed the paced duration: 1,000,000 bytes at 2,000,000 bytes/s take about
    // half a second.
    return p.waitForFinished(20000) && p.exitStatus() == QProcess::NormalExit && p.exitCode() == 0;
}

TEST(NetUsage, TrafficOverAPrivateLinkIsAboveAThresholdThatIdleTrafficIsBelow)
{
    PrivateNetwork net;
    ASSERT_TRUE(net.ok) << "could not set up the namespaces";
    // Declared after the network and so destroyed before it: the helper is gone by the time its
    // namespace is deleted.
    Monitor monitor(net.receiver);
    ASSERT_TRUE(monitor.started);

    // Loopback has an address but is never listed.
    EXPECT_EQ(monitor.ask(QStringLiteral("list")), net.receiverLink);

    // 50 KB/s over a one-second window: 51200 bytes.
    EXPECT_EQ(monitor.ask(QStringLiteral("start")), QStringLiteral("ok"));
    std::this_thread::sleep_for(std::chrono::milliseconds(500));
    EXPECT_EQ(monitor.ask(QStringLiteral("met 0 t b 50 1")), QStringLiteral("1")) << "idle link";
    EXPECT_EQ(monitor.ask(QStringLiteral("met 0 t a 50 1")), QStringLiteral("0"));

    // A fresh window must be opened before the transfer, so that the transfer falls inside it.
    EXPECT_EQ(monitor.ask(QStringLiteral("start")), QStringLiteral("ok"));
    const int bytes = 1'000'000;
    ASSERT_TRUE(sendBytes(net.sender, bytes, 2'000'000));
    // About a million bytes arrived, roughly twenty times the 51200 of the threshold, so the
    // result does not hang on small differences in timing.
    EXPECT_EQ(monitor.ask(QStringLiteral("met 1 d a 50 1")), QStringLiteral("1"));
    EXPECT_EQ(monitor.ask(QStringLiteral("met 1 d b 50 1")), QStringLiteral("0"));
    EXPECT_EQ(monitor.ask(QStringLiteral("met 0 d a 50 1")), QStringLiteral("1"));
    EXPECT_EQ(monitor.ask(QStringLiteral("met 1 u b 50 1")), QStringLiteral("1")) << "nothing big was sent back";
    // The counters see the payload plus the UDP, IP and Ethernet headers.
    const qulonglong received = monitor.ask(QStringLiteral("bytes 1 d")).toULongLong();
    EXPECT_GE(received, qulonglong(bytes));
    // 1000 datagrams carry 1000 bytes each plus 8 for UDP, 20 for IP and 14 for Ethernet:
    // 1,042,000 bytes. The limit of 1,060,000 leaves some room for other packets on the link, such
    // as address resolution.
    EXPECT_LE(received, qulonglong(bytes) * 106 / 100);
}

}  // namespace
