// One GET against a small HTTP server on 127.0.0.1 that this test runs.
#include "platform/linux/http_linux.h"

#include <QCoreApplication>
#include <QTcpServer>
#include <QTcpSocket>
#include <gtest/gtest.h>
#include <map>

using zt::platform::linux_impl::LinuxHttpClient;

namespace {

// Answers each request with the canned reply of its path; paths without one
// get no answer at all, like a server that hangs.
class CannedServer {
public:
    std::map<QByteArray, QByteArray> replies;
    QList<QByteArray> requestedPaths;

    CannedServer()
    {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] { accept(); });
        EXPECT_TRUE(server_.listen(QHostAddress::LocalHost, 0));
    }
    QString url(const char* path) const
    {
        return QStringLiteral("http://127.0.0.1:%1%2").arg(server_.serverPort()).arg(QLatin1String(path));
    }

private:
    void accept()
    {
        while (QTcpSocket* socket = server_.nextPendingConnection()) {
            QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                buffers_[socket] += socket->readAll();
                if (!buffers_[socket].contains("\r\n\r\n"))
                    return;
                const QByteArray path = buffers_[socket].split(' ').value(1);
                requestedPaths << path;
                const auto reply = replies.find(path);
                if (reply == replies.end())
                    return;
                socket->write(reply->second);
                socket->disconnectFromHost();
            });
        }
    }

    QTcpServer server_;
    std::map<QTcpSocket*, QByteArray> buffers_;
};

QByteArray reply(const char* status, const QByteArray& body, const char* extraHeaders = "")
{
    return QByteArray("HTTP/1.1 ") + status + "\r\nContent-Length: " + QByteArray::number(body.size())
           + "\r\nConnection: close\r\n" + extraHeaders + "\r\n" + body;
}

TEST(HttpClientTest, OnlyATwoHundredAnswerGivesTheBody)
{
    CannedServer server;
    server.replies["/version.txt"] = reply("200 OK", "LatestVersion=1.2.3\r\nNewVersionInfo=\r\n");
    server.replies["/empty"] = reply("204 No Content", "");
    server.replies["/missing"] = reply("404 Not Found", "not here");
    server.replies["/error"] = reply("500 Internal Server Error", "oops");
    server.replies["/moved"] = reply("301 Moved Permanently", "", "Location: /version.txt\r\n");
    server.replies["/found"] = reply("302 Found", "", "Location: /version.txt\r\n");

    // A proxy from the environment must not be used.
    qputenv("http_proxy", "http://127.0.0.1:9");
    LinuxHttpClient client;
    EXPECT_EQ(client.get(server.url("/version.txt")), QByteArray("LatestVersion=1.2.3\r\nNewVersionInfo=\r\n"));
    EXPECT_EQ(client.get(server.url("/empty")), QByteArray());
    for (const char* failing : {"/missing", "/error", "/moved", "/found"})
        EXPECT_EQ(client.get(server.url(failing)), std::nullopt) << failing;
    qunsetenv("http_proxy");

    // The redirects were not followed.
    EXPECT_EQ(server.requestedPaths.count("/version.txt"), 1);
}

TEST(HttpClientTest, AServerThatNeverAnswersFailsAfterTheTransferTimeout)
{
    CannedServer server;
    LinuxHttpClient client(std::chrono::milliseconds(500));
    EXPECT_EQ(client.get(server.url("/hangs")), std::nullopt);
    EXPECT_EQ(server.requestedPaths, QList<QByteArray>{"/hangs"});
}

TEST(HttpClientTest, UnreachableOrForeignAddressesFail)
{
    QTcpServer closed;
    ASSERT_TRUE(closed.listen(QHostAddress::LocalHost, 0));
    const quint16 port = closed.serverPort();
    closed.close();

    LinuxHttpClient client(std::chrono::milliseconds(2000));
    for (const QString& url : {QStringLiteral("http://127.0.0.1:%1/x").arg(port), QStringLiteral("file:///etc/hostname"),
                               QStringLiteral("ftp://127.0.0.1/x"), QStringLiteral("not a url"), QString()})
        EXPECT_EQ(client.get(url), std::nullopt) << url.toStdString();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
