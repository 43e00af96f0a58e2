// The update check's whole way from the wire to the message: each input is
// the raw reply (status line, headers, body) a server on 127.0.0.1 sends to
// every request of the check. Qt reads the reply, the program's HTTP client
// applies its rules (2xx only, no redirects, the body cap counted while the
// body arrives, the deadline), the version file reader and the comparison
// choose the message. The check must report exactly once, in time.
#include "fuzz_support.h"
#include "i18n/catalogue.h"
#include "platform/clock.h"
#include "platform/linux/http_linux.h"
#include "services/update_check.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QHash>
#include <QTcpServer>
#include <QTcpSocket>

namespace {

using namespace std::chrono_literals;

class StillClock : public zt::platform::Clock {
public:
    QDateTime now() const override { return QDateTime(QDate(2026, 12, 14), QTime(12, 0)); }
    std::int64_t monotonicMs() const override { return 0; }
    void sleepMs(int) override {}
};

// Sends `reply` to every request and hangs up.
class ReplyServer {
public:
    QByteArray reply;

    ReplyServer()
    {
        QObject::connect(&server_, &QTcpServer::newConnection, &server_, [this] {
            while (QTcpSocket* socket = server_.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::disconnected, socket, &QObject::deleteLater);
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    request_[socket] += socket->readAll();
                    if (!request_[socket].contains("\r\n\r\n"))
                        return;
                    request_.remove(socket);
                    socket->write(reply);
                    socket->disconnectFromHost();
                });
            }
        });
        ZT_FUZZ_CHECK(server_.listen(QHostAddress::LocalHost, 0));
    }
    QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }

private:
    QTcpServer server_;
    QHash<QTcpSocket*, QByteArray> request_;
};

struct World {
    int argc = 1;
    char name[16] = "http_reply_fuzz";
    char* argv[2] = {name, nullptr};
    QCoreApplication app{argc, argv};
    ReplyServer server;
    StillClock clock;
    zt::i18n::Catalogue catalogue;
    // The fuzzer's inputs stay below the program's 64 KiB, so a smaller cap
    // puts its checks within reach; a short deadline keeps a slow input from
    // stalling the fuzzer.
    zt::platform::linux_impl::LinuxHttpClient http{zt::platform::HttpLimits{4 * 1024, 2s, 1s}};
};

World& world()
{
    static World* w = new World;
    return *w;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zt::services;
    World& w = world();
    w.server.reply = zt::fuzz::bytes(data, size);
    const ProjectServer server(w.server.base());

    UpdateCheck check(w.http, w.clock, zt::fuzz::scratch().path(), ProgramVersion(QStringLiteral("1.6.0.12")));
    int reports = 0;
    UpdateMessage message;
    ZT_FUZZ_CHECK(check.start(true, server, w.catalogue, false, [&](const UpdateMessage& m) {
        ++reports;
        message = m;
    }));
    QElapsedTimer waited;
    waited.start();
    // Two requests at most, each within its deadline.
    while (reports == 0 && waited.elapsed() < 6000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ZT_FUZZ_CHECK(reports == 1);
    ZT_FUZZ_CHECK(!check.running());

    using Kind = UpdateMessage::Kind;
    ZT_FUZZ_CHECK(message.kind != Kind::None);  // a manual check always answers
    if (message.kind == Kind::NewVersion) {
        // The news are cut, and the one address offered is the server's own.
        ZT_FUZZ_CHECK(message.text.size() <= UpdateCheck::kMaxInfoLength + 64);
        ZT_FUZZ_CHECK(message.downloadPage.startsWith(w.server.base() + QLatin1Char('/')));
    }
    // A late callback from this check would land on a destroyed object.
    QCoreApplication::processEvents(QEventLoop::AllEvents, 0);
    return 0;
}
