// The update check against a small HTTP server on 127.0.0.1 run by the test.
#include "platform/fake/fakes.h"
#include "platform/linux/http_linux.h"
#include "services/last_check.h"
#include "services/update_check.h"
#include "storage/text_file.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <functional>
#include <gtest/gtest.h>
#include <map>

using namespace zt::services;
using Kind = UpdateMessage::Kind;

namespace {

// Builds a complete response, with the length taken from the body. Extra headers must each end in
// "\r\n", because the blank line that closes the headers follows them directly.
QByteArray reply(const char* status, const QByteArray& body, const char* extraHeaders = "")
{
    return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Length: " + QByteArray::number(body.size())
           + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

// Answers each path with its canned reply; a path without one is never answered.
class CannedServer {
public:
    // Keyed by the path exactly as it stands in the request line, including the leading slash.
    std::map<QByteArray, QByteArray> replies;
    QList<QByteArray> requestedPaths;
    // Called after the path is recorded and before the reply is looked up, so a test can inspect
    // the state while the client is still waiting.
    std::function<void()> onRequest;

    CannedServer()
    {
        // The server has no thread of its own. Connections and requests are handled only while the
        // test processes events, which is what lets a test prove that a call returned before
        // anything was sent.
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            // Takes all waiting connections, since several may be pending by the time the signal
            // is handled.
            while (QTcpSocket* socket = server_.nextPendingConnection())
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] { read(socket); });
        });
        // Port 0 lets the system choose a free port, which base() then reads back.
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

private:
    // A request may arrive in pieces, so the data is gathered per socket until the blank line that
    // ends the headers.
    void read(QTcpSocket* socket)
    {
        buffers_[socket] += socket->readAll();
        if (!buffers_[socket].contains("\r\n\r\n"))
            return;
        // The path is the second word of the request line: "GET /news.txt HTTP/1.1" gives
        // "/news.txt".
        requestedPaths << buffers_[socket].split(' ').value(1);
        if (onRequest)
            onRequest();
        const auto it = replies.find(requestedPaths.last());
        // The connection stays open without an answer, so the client has to run into its own
        // time-out.
        if (it == replies.end())
            return;
        socket->write(it->second);
        // Closes the connection only after the reply has been written out.
        socket->disconnectFromHost();
    }

    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> buffers_;
};

class UpdateCheckTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    CannedServer server;
    // The cap is 64 * 1024 = 65536 bytes, which the manual cases test at exactly that size and one
    // byte above. The short times let a check against a silent server fail well within the 10
    // seconds that the helpers wait.
    zt::platform::linux_impl::LinuxHttpClient http{
        zt::platform::HttpLimits{64 * 1024, std::chrono::seconds(3), std::chrono::milliseconds(1500)}};
    zt::fake::FakeClock clock;
    zt::i18n::Catalogue catalogue;

    void SetUp() override
    {
        QFile lang(dir.filePath(QStringLiteral("000001.en")));
        ASSERT_TRUE(lang.open(QIODevice::WriteOnly));
        // Each line is a six-digit key followed directly by its text. The expected messages in the
        // tests are put together from these four short texts.
        lang.write("001370newest\r\n001371failed\r\n001372try later\r\n001374download?\r\n");
        lang.close();
        // Loaded only after the file is closed, so that the text is certain to be on disk.
        catalogue.load(dir.path(), QStringLiteral("EN"));
    }

    void serveVersionInfo(const QByteArray& body) { server.replies["/zt-en-versioninfo.txt"] = reply("200 OK", body); }

    // Starts the check and spins the event loop (the server lives in it) until it reports.
    UpdateMessage run(UpdateCheck& check, bool manual, const ProjectServer& projectServer)
    {
        std::optional<UpdateMessage> message;
        // The callback stores into a local variable, which the loop below watches. The result of
        // start is checked too, as a refused check would never report.
        EXPECT_TRUE(check.start(manual, projectServer, catalogue, false,
                                [&](const UpdateMessage& m) { message = m; }));
        QElapsedTimer waited;
        waited.start();
        while (!message && waited.elapsed() < 10'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(message.has_value()) << "the check never reported";
        // If nothing was reported, a default message is returned, so the test goes on and shows
        // which case failed.
        return message.value_or(UpdateMessage());
    }

    // Like run, but calls the comparison directly, without the catalogue or the choice between
    // manual and automatic, and gives the bare answer.
    UpdateAnswer compare(UpdateCheck& check, const ProjectServer& projectServer)
    {
        std::optional<UpdateAnswer> answer;
        check.fetchAndCompare(projectServer, QStringLiteral("EN"), [&](const UpdateAnswer& a) { answer = a; });
        QElapsedTimer waited;
        waited.start();
        while (!answer && waited.elapsed() < 10'000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        EXPECT_TRUE(answer.has_value());
        return answer.value_or(UpdateAnswer());
    }
};

TEST_F(UpdateCheckTest, ManualChecksAgainstTheServer)
{
    struct Case {
        const char* name;
        QByteArray versionInfoReply;  // empty: the server never answers
        Kind kind;
        QString text;
    };
    // 1 << 20 is 1048576 bytes, sixteen times the client's cap.
    const QByteArray garbage = QByteArray(1 << 20, '\x9c');
    // The start of a valid reply. The two cap cases fill it up with 65536 or 65537 minus its own
    // length, so the whole body has exactly that size.
    const QByteArray news = "LatestVersion=1.6.1.0\r\nNewVersionInfo=";
    // A new version shows the news, a blank line and the download question; a failure shows two
    // texts joined in the same way. At the cap the reply is accepted but its news is cut to
    // kMaxInfoLength characters plus an ellipsis, while one more byte makes the whole check fail.
    const Case cases[] = {
        {"same version", reply("200 OK", "LatestVersion=1.6.0.12\r\nNewVersionInfo=Fixes\r\n"), Kind::UpToDate,
         QStringLiteral("newest")},
        {"newer release", reply("200 OK", "LatestVersion=1.6.1.0\r\nNewVersionInfo=Fixes\r\n"), Kind::NewVersion,
         QStringLiteral("Fixes\n\ndownload?")},
        {"three parts", reply("200 OK", "LatestVersion=1.7.0\r\nNewVersionInfo=Fixes\r\n"), Kind::Failure,
         QStringLiteral("failed\n\ntry later")},
        {"empty info with an info address",
         reply("200 OK", "LatestVersion=1.6.1.0\r\nNewVersionInfo=  \r\nNewVersionInfoURL=" + server.base().toLatin1()
                             + "/news.txt\r\n"),
         Kind::NewVersion, QStringLiteral("Line one\r\nLine two\n\ndownload?")},
        {"redirect", reply("301 Moved Permanently", "", "Location: /zt-pl-versioninfo.txt\r\n"), Kind::Failure,
         QStringLiteral("failed\n\ntry later")},
        {"404", reply("404 Not Found", "LatestVersion=9.0.0.0\r\n"), Kind::Failure,
         QStringLiteral("failed\n\ntry later")},
        {"never answers", QByteArray(), Kind::Failure, QStringLiteral("failed\n\ntry later")},
        {"1 MB of garbage", reply("200 OK", garbage), Kind::Failure, QStringLiteral("failed\n\ntry later")},
        {"a part over 999", reply("200 OK", "LatestVersion=1.6.0.1000\r\nNewVersionInfo=Fixes\r\n"), Kind::Failure,
         QStringLiteral("failed\n\ntry later")},
        {"news at the cap", reply("200 OK", news + QByteArray(65536 - news.size(), 'n')),
         Kind::NewVersion, QString(UpdateCheck::kMaxInfoLength, u'n') + QStringLiteral("…\n\ndownload?")},
        {"news one byte over the cap",
         reply("200 OK", news + QByteArray(65537 - news.size(), 'n')), Kind::Failure,
         QStringLiteral("failed\n\ntry later")},
    };
    server.replies["/news.txt"] = reply("200 OK", "Line one\r\nLine two");
    server.replies["/zt-pl-versioninfo.txt"] = reply("200 OK", "LatestVersion=9.0.0.0\r\n");
    const ProjectServer projectServer(server.base());
    for (const Case& c : cases) {
        // Removes the previous case's reply; otherwise the silent case would be answered with it.
        if (c.versionInfoReply.isEmpty())
            server.replies.erase("/zt-en-versioninfo.txt");
        else
            server.replies["/zt-en-versioninfo.txt"] = c.versionInfoReply;
        // A new check for each case, so that nothing carries over from the one before.
        UpdateCheck check(http, clock, dir.path(), ProgramVersion(QStringLiteral("1.6.0.12")));
        const UpdateMessage message = run(check, true, projectServer);
        EXPECT_EQ(message.kind, c.kind) << c.name;
        EXPECT_EQ(message.text, c.text) << c.name;
        if (c.kind == Kind::NewVersion) {
            EXPECT_EQ(message.downloadPage,
                      server.base() + QStringLiteral("/en/download.php?check_program_id=1&current_version=1.6.0"));
        }
    }
    // The redirect was not followed.
    EXPECT_EQ(server.requestedPaths.count("/zt-pl-versioninfo.txt"), 0);
}

TEST_F(UpdateCheckTest, ThreeIsNewerThanTwoPointNine)
{
    // Parts are compared from the left, so 3 against 2 decides before the 0 against 9 is looked
    // at.
    serveVersionInfo("LatestVersion=3.0.0.0\r\nNewVersionInfo=Big\r\n");
    UpdateCheck check(http, clock, dir.path(), ProgramVersion(QStringLiteral("2.9.0.0")));
    EXPECT_TRUE(compare(check, ProjectServer(server.base())).updateAvailable);
    UpdateCheck newer(http, clock, dir.path(), ProgramVersion(QStringLiteral("3.0.0.1")));
    EXPECT_FALSE(compare(newer, ProjectServer(server.base())).updateAvailable);
}

TEST_F(UpdateCheckTest, TheLastCheckIsWrittenBeforeTheServerIsAsked)
{
    const QString lastCheckFile = dir.filePath(QStringLiteral("000002.cfg"));
    QStringList seenByServer;
    // Reads the file at the moment the request arrives, which proves the order: the date was on
    // disk before the server could answer.
    server.onRequest = [&] { seenByServer = zt::storage::readLines(lastCheckFile); };
    clock.wall = QDateTime(QDate(2026, 12, 14), QTime(9, 30));
    UpdateCheck check(http, clock, dir.path(), ProgramVersion(QStringLiteral("1.0.0.0")));

    // An automatic check that fails says nothing, yet counts as a check.
    EXPECT_EQ(run(check, false, ProjectServer(server.base())).kind, Kind::None);
    EXPECT_EQ(seenByServer, QStringList{QStringLiteral("2026-12-14")});
    EXPECT_EQ(check.lastCheck().date(), QDate(2026, 12, 14));
}

TEST_F(UpdateCheckTest, TheWeeklyRuleDecidesTheAutomaticCheck)
{
    zt::storage::ConfigStore config;
    config.set(kServerAddressKey, server.base());
    // This is the file in which the check keeps its date, so writing it here sets the starting
    // point for all the cases.
    const QString lastCheckFile = dir.filePath(QStringLiteral("000002.cfg"));
    writeLastCheck(lastCheckFile, QDate(2026, 12, 1));
    struct Case {
        QDateTime now;
        bool due;
    };
    // The distance counts in both directions: from 1 December, 8 December is seven days later and
    // 24 November seven days earlier, and both are due. Whole dates are compared, so 23:59 on the
    // sixth day is still too early.
    const Case cases[] = {
        {QDateTime(QDate(2026, 12, 7), QTime(23, 59)), false},  // six days
        {QDateTime(QDate(2026, 12, 8), QTime(0, 0, 2)), true},  // seven
        {QDateTime(QDate(2026, 11, 24), QTime(0, 0, 1)), true}, // the last check is seven days ahead
    };
    for (const Case& c : cases) {
        clock.wall = c.now;
        const UpdateCheck check(http, clock, dir.path());
        EXPECT_EQ(check.automaticCheckDue(config), c.due) << c.now.toString().toStdString();
    }
    // Switched off, or no server: never.
    clock.wall = QDateTime(QDate(2027, 6, 1), QTime(12, 0));
    const UpdateCheck check(http, clock, dir.path());
    // Shows first that the check is due at this time, so that the following false can only come
    // from the switch.
    EXPECT_TRUE(check.automaticCheckDue(config));
    config.set(QStringLiteral("000010"), QStringLiteral("0"));
    EXPECT_FALSE(check.automaticCheckDue(config));
    config.set(QStringLiteral("000010"), QStringLiteral("1"));
    config.set(kServerAddressKey, QString());
    // An empty setting falls back to the built-in address, so the expected answer depends on
    // whether that one is configured.
    EXPECT_EQ(check.automaticCheckDue(config), ProjectServer(ProjectServer::builtInAddress()).isConfigured());
}

TEST_F(UpdateCheckTest, TheInfoAddressMustBeOnTheSameServer)
{
    // Listens but never takes a connection, so any attempt to reach it would stay pending and be
    // seen at the end.
    QTcpServer other;
    ASSERT_TRUE(other.listen(QHostAddress::LocalHost, 0));
    server.replies["/news.txt"] = reply("200 OK", "News");
    const QByteArray port = server.base().section(QLatin1Char(':'), -1).toLatin1();
    // One address differs in the port alone, the other in the scheme alone; each difference is
    // enough to make it another server.
    const QByteArray elsewhere[] = {"http://127.0.0.1:" + QByteArray::number(other.serverPort()) + "/news.txt",
                                    "https://127.0.0.1:" + port + "/news.txt"};
    for (const QByteArray& address : elsewhere) {
        serveVersionInfo("LatestVersion=2.0.0.0\r\nNewVersionInfoURL=" + address + "\r\n");
        UpdateCheck check(http, clock, dir.path(), ProgramVersion(QStringLiteral("1.0.0.0")));
        // The version itself is newer, so the failure comes from the refused info address.
        EXPECT_EQ(run(check, true, ProjectServer(server.base())).kind, Kind::Failure) << address.constData();
    }
    EXPECT_FALSE(other.hasPendingConnections());
    // The right server must not be asked for the news either, although it has a reply ready for
    // that path.
    EXPECT_EQ(server.requestedPaths.count("/news.txt"), 0);
}

TEST_F(UpdateCheckTest, WithoutAServerNothingIsContacted)
{
    zt::fake::FakeHttp fakeHttp;
    UpdateCheck check(fakeHttp, clock, dir.path());
    // A manual check has to tell the user that it failed, while an automatic one stays silent, and
    // neither may make a request.
    EXPECT_EQ(run(check, true, ProjectServer()).kind, Kind::Failure);
    EXPECT_EQ(run(check, false, ProjectServer()).kind, Kind::None);
    EXPECT_TRUE(fakeHttp.calls.empty());
}

TEST_F(UpdateCheckTest, TheCheckNeverWaitsForTheServer)
{
    serveVersionInfo("LatestVersion=2.0.0.0\r\nNewVersionInfo=News\r\n");
    UpdateCheck check(http, clock, dir.path(), ProgramVersion(QStringLiteral("1.0.0.0")));
    std::optional<UpdateMessage> message;
    ASSERT_TRUE(check.start(true, ProjectServer(server.base()), catalogue, false,
                            [&](const UpdateMessage& m) { message = m; }));
    // Back before the server was even asked: nothing ran an event loop inside.
    EXPECT_FALSE(message.has_value());
    EXPECT_TRUE(server.requestedPaths.isEmpty());
    EXPECT_TRUE(check.running());
    // A second start during a running check is refused, and its callback must never be called.
    EXPECT_FALSE(check.start(true, ProjectServer(server.base()), catalogue, false,
                             [](const UpdateMessage&) { ADD_FAILURE() << "a second check ran"; }));
    QElapsedTimer waited;
    waited.start();
    while (!message && waited.elapsed() < 10'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Stops the test here if nothing came, because the message is dereferenced next.
    ASSERT_TRUE(message.has_value());
    EXPECT_EQ(message->kind, Kind::NewVersion);
    // The check is free again once it has reported.
    EXPECT_FALSE(check.running());

    // A check destroyed while the server is asked reports nothing afterwards.
    bool reported = false;
    {
        // The inner scope destroys the check right after its start, while its request is still
        // open. The flag lives outside, so a late callback would still have a valid place to write
        // to.
        UpdateCheck gone(http, clock, dir.path());
        gone.start(true, ProjectServer(server.base()), catalogue, false, [&](const UpdateMessage&) { reported = true; });
    }
    // Gives the server and the client time to finish the exchange, so that a late report would
    // have its chance to arrive.
    for (int i = 0; i < 20; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(reported);
}

}  // namespace

int main(int argc, char** argv)
{
    // The sockets of both the client and the test server need this object and its event loop, so
    // it is created before any test runs.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
