// GETs against a small HTTP server on 127.0.0.1 that this test runs.
#include "platform/linux/http_linux.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QPointer>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <gtest/gtest.h>
#include <map>

using zt::platform::HttpLimits;
using zt::platform::linux_impl::LinuxHttpClient;
using namespace std::chrono_literals;

namespace {

// Answers each request with the canned reply of its path; paths without one
// get no answer at all, like a server that hangs. A path may instead have a
// streamer, which writes the answer bit by bit for as long as it likes.
class CannedServer {
public:
    // Each value is a complete raw response, status line and headers included, written to the
    // socket unchanged.
    std::map<QByteArray, QByteArray> replies;
    std::map<QByteArray, std::function<void(QTcpSocket*)>> streamers;
    // In order of arrival, with the paths that get no answer among them.
    QList<QByteArray> requestedPaths;

    CannedServer()
    {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
        // Port 0 lets the system pick a free port, which url() reads back, so test programs
        // running side by side do not collide.
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    }
    QString url(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QLatin1String(path));
    }

private:
    void accept()
    {
        // Several connections may be waiting by the time the signal is handled, so the queue is
        // emptied.
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                buffers_[socket] += socket->readAll();
                // A request may arrive in pieces; it is gathered until the blank line that ends
                // its headers.
                if (!buffers_[socket].contains("\r\n\r\n"))
                    return;
                // "GET /empty HTTP/1.1" split at spaces has "/empty" at index 1. value() gives an
                // empty path where there is no such part.
                const QByteArray path = buffers_[socket].split(' ').value(1);
                buffers_[socket].clear();
                requestedPaths << path;
                // A streamer goes before a canned reply and takes over the socket: nothing here
                // closes it afterwards.
                if (const auto streamer = streamers.find(path); streamer != streamers.end()) {
                    streamer->second(socket);
                    return;
                }
                const auto reply = replies.find(path);
                // Returning without a word leaves the connection open, which is what the client
                // sees of a hanging server.
                if (reply == replies.end())
                    return;
                socket->write(reply->second);
                // Closes only after the pending bytes have been written, so the reply is not cut
                // short.
                socket->disconnectFromHost();
            });
        }
    }

    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> buffers_;
};

// Each extra header must bring its own line end, as in "Location: /version.txt\r\n", because the
// blank line before the body follows directly.
QByteArray reply(const char* status, const QByteArray& body, const char* extraHeaders = "")
{
    return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Length: " + QByteArray::number(body.size())
           + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

// One GET, waited for here (the client itself never waits); nullopt for a failure.
std::optional<QByteArray> fetch(LinuxHttpClient& client, const QString& url)
{
    bool done = false;
    bool calledInsideGet = true;
    std::optional<QByteArray> result;
    client.get(url, [&](std::optional<QByteArray> body) {
        EXPECT_FALSE(done) << "called back twice";
        done = true;
        result = std::move(body);
    });
    // Read before any event is served here: if done is already set, the callback ran inside get().
    calledInsideGet = done;
    EXPECT_FALSE(calledInsideGet) << "answered before get returned";
    QElapsedTimer waited;
    waited.start();
    // The bound turns a callback that never comes into a failed test instead of an endless wait.
    while (!done && waited.elapsed() < 20'000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_TRUE(done) << "no answer within 20 s";
    return result;
}

TEST(HttpClientTest, OnlyATwoHundredAnswerGivesTheBody)
{
    CannedServer server;
    server.replies["/version.txt"] = reply("200 OK", "LatestVersion=1.2.3\r\nNewVersionInfo=\r\n");
    server.replies["/empty"] = reply("204 No Content", "");
    server.replies["/missing"] = reply("404 Not Found", "not here");
    server.replies["/error"] = reply("500 Internal Server Error", "oops");
    // Both redirects lead to /version.txt, whose request count must end at 1, the direct fetch
    // alone.
    server.replies["/moved"] = reply("301 Moved Permanently", "", "Location: /version.txt\r\n");
    server.replies["/found"] = reply("302 Found", "", "Location: /version.txt\r\n");

    // A proxy from the environment must not be used.
    qputenv("http_proxy", "http://127.0.0.1:9");
    // Built after the variable is set, so the proxy would be noticed whether it is read on
    // construction or per request.
    LinuxHttpClient client;
    EXPECT_EQ(fetch(client, server.url("/version.txt")), QByteArray("LatestVersion=1.2.3\r\nNewVersionInfo=\r\n"));
    // A 204 is a success with an empty body, which is not the same as the nullopt of a failure.
    EXPECT_EQ(fetch(client, server.url("/empty")), QByteArray());
    for (const char* failing : {"/missing", "/error", "/moved", "/found"})
        EXPECT_EQ(fetch(client, server.url(failing)), std::nullopt) << failing;
    qunsetenv("http_proxy");

    // The redirects were not followed.
    EXPECT_EQ(server.requestedPaths.count("/version.txt"), 1);
}

TEST(HttpClientTest, AServerThatNeverAnswersFailsAfterTheTransferTimeout)
{
    CannedServer server;
    // The overall deadline of 20 s is as long as fetch waits, so it takes the 500 ms limit to
    // bring the answer in time.
    LinuxHttpClient client(HttpLimits{64 * 1024, 20s, 500ms});
    EXPECT_EQ(fetch(client, server.url("/hangs")), std::nullopt);
    EXPECT_EQ(server.requestedPaths, QList<QByteArray>{"/hangs"});
}

TEST(HttpClientTest, UnreachableOrForeignAddressesFail)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    // Listening and closing again yields a port that was free a moment ago, where a connection
    // should be refused.
    closed.close();

    LinuxHttpClient client(HttpLimits{64 * 1024, 2s, 2s});
    // fetch also checks that even an address refused outright is answered only after get() has
    // returned.
    for (const QString& url : {QStringLiteral("http://127.0.0.1:%1/x").arg(port), QStringLiteral("file:///etc/hostname"),
                               QStringLiteral("ftp://127.0.0.1/x"), QStringLiteral("not a url"), QString()})
        EXPECT_EQ(fetch(client, url), std::nullopt) << url.toStdString();
}

TEST(HttpClientTest, TheBodyIsCappedWhileItArrives)
{
    constexpr qint64 cap = 64 * 1024;
    CannedServer server;
    server.replies["/at-cap"] = reply("200 OK", QByteArray(cap, 'a'));
    // The smallest body over the limit: 65536 bytes pass, 65537 fail.
    server.replies["/over-cap"] = reply("200 OK", QByteArray(cap + 1, 'a'));
    // No length announced, chunks for as long as the client takes them: only
    // counting on the way can stop this one.
    constexpr qint64 endless = 256LL * 1024 * 1024;
    qint64 streamed = 0;
    server.streamers["/endless"] = [&](QTcpSocket* socket) {
        // Without a Content-Length the body ends only when the connection closes, so the client
        // cannot tell its size beforehand.
        socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\n\r\n");
        const auto more = [&streamed, socket] {
            // Tops the send buffer up to 256 KiB, about 16 chunks on the first call, rather than
            // queueing 256 MiB at once. Each bytesWritten calls it again until the client has hung
            // up.
            while (socket->bytesToWrite() < 256 * 1024 && streamed < endless
                   && socket->state() == QAbstractSocket::ConnectedState) {
                socket->write(QByteArray(16 * 1024, 'x'));
                streamed += 16 * 1024;
            }
        };
        QObject::connect(socket, &QTcpSocket::bytesWritten, socket, more);
        more();
    };

    LinuxHttpClient client;  // the program's own limits
    EXPECT_EQ(fetch(client, server.url("/at-cap"))->size(), cap);
    EXPECT_EQ(fetch(client, server.url("/over-cap")), std::nullopt);
    // The server runs ahead of the client by whatever the buffers on the way hold, so the check
    // below allows 16 MiB instead of the cap itself.
    EXPECT_EQ(fetch(client, server.url("/endless")), std::nullopt);
    // The client hung up long before the server ran out of body.
    EXPECT_LT(streamed, endless / 16);
}

TEST(HttpClientTest, ADripFeedingServerFailsAtTheDeadline)
{
    CannedServer server;
    // A byte every 200 ms never stalls the transfer, yet would take 8 s.
    int dripsLeft = 40;
    server.streamers["/drip"] = [&](QTcpSocket* socket) {
        socket->write("HTTP/1.1 200 OK\r\nContent-Length: 40\r\nConnection: close\r\n\r\n");
        // A child of the socket, so the timer is deleted with it and cannot write to a socket that
        // is gone.
        auto* drip = new QTimer(socket);
        QObject::connect(drip, &QTimer::timeout, socket, [&dripsLeft, socket, drip] {
            if (dripsLeft == 0 || socket->state() != QAbstractSocket::ConnectedState) {
                drip->stop();
                return;
            }
            --dripsLeft;
            socket->write("x");
        });
        drip->start(200);
    };
    // Gaps of 200 ms stay well below the 1000 ms stall limit, so the 1500 ms deadline must end
    // this, after about seven of the 40 bytes.
    LinuxHttpClient client(HttpLimits{64 * 1024, 1500ms, 1000ms});
    EXPECT_EQ(fetch(client, server.url("/drip")), std::nullopt);
    // Bytes left over show that the client gave up before the body was complete.
    EXPECT_GT(dripsLeft, 0);
}

TEST(HttpClientTest, ADestroyedClientCallsNobodyBack)
{
    CannedServer server;
    bool called = false;
    {
        LinuxHttpClient client;
        client.get(server.url("/hangs"), [&](std::optional<QByteArray>) { called = true; });
        QElapsedTimer waited;
        waited.start();
        // Waits until the request has reached the server, so that this get is truly under way when
        // the client is destroyed.
        while (server.requestedPaths.isEmpty() && waited.elapsed() < 5000)
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Fails without the server's help, but its answer may not come inside get(), so it is
        // still due when the scope ends.
        client.get(QStringLiteral("file:///etc/hostname"), [&](std::optional<QByteArray>) { called = true; });
    }
    // Serves events after the client's end, so that a callback still queued would run and set
    // called.
    for (int i = 0; i < 10; ++i)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    EXPECT_FALSE(called);
}

}  // namespace

int main(int argc, char** argv)
{
    // Sockets, timers and processEvents need the application object, so it exists before the first
    // test and outlives the last.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
