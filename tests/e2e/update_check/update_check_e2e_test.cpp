// The real program asks the update server configured for it a few seconds
// after its main window appeared, and not again in the same week.
#include <gtest/gtest.h>

#include "storage/text_file.h"
#include "tests/support/x_server.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <functional>
// After gtest: Xlib defines None.
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

// Looks only at the direct children of the root window, so it counts on nothing having moved the
// program's window into a frame of its own. A window counts once it is viewable and its UTF-8
// title is exactly the program's name; a dialog with a longer title does not match.
bool mainWindowShown(Display* dpy)
{
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    bool found = false;
    const Atom netName = XInternAtom(dpy, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    if (!XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &n))
        return false;
    for (unsigned int i = 0; i < n && !found; ++i) {
        XWindowAttributes attr;
        Atom type;
        int format;
        unsigned long count, after;
        unsigned char* data = nullptr;
        // A window without the property still returns Success, but with no data, hence the
        // separate check of `data`. The length of 64 is in 32-bit units, so up to 256 bytes of
        // title are fetched.
        if (XGetWindowAttributes(dpy, children[i], &attr) && attr.map_state == IsViewable
            && XGetWindowProperty(dpy, children[i], netName, 0, 64, False, utf8, &type, &format, &count, &after, &data)
                   == Success
            && data) {
            found = QByteArray(reinterpret_cast<char*>(data), int(count)) == "Zentor Timer";
            XFree(data);
        }
    }
    XFree(children);
    return found;
}

// Spins the event loop (the server lives in it) until `done` or the time is up.
bool spinUntil(const std::function<bool()>& done, int timeoutMs)
{
    // The condition is tested before the clock, so one that already holds succeeds whatever the
    // timeout. The process events call does not wait for events, so `done` is polled over and
    // over.
    QElapsedTimer t;
    t.start();
    while (!done()) {
        if (t.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    }
    return true;
}

// Each test gets its own X server, home folder and local HTTP server. The paths build on one
// another (root, then home, then config), so their order of declaration matters. SetUp writes the
// settings but starts nothing, which lets a test add files before it calls startProgram.
class UpdateCheckE2E : public ::testing::Test {
protected:
    zt::test::XServer x;
    Display* dpy = XOpenDisplay(x.display().c_str());
    QTemporaryDir root;
    QString home = root.path() + QStringLiteral("/home");
    QString config = home + QStringLiteral("/.local/share/zentor-tools/Zentor Timer/Config");
    QTcpServer server;
    QList<QByteArray> requests;
    // Sampled inside the request handler, because by the time the test body looks the window could
    // have appeared after the request.
    bool windowShownAtFirstRequest = false;
    QProcess process;

    void SetUp() override
    {
        ASSERT_NE(dpy, nullptr);
        // Port 0 lets the system pick a free port. Listening has to come before the settings are
        // written, since they contain the port.
        ASSERT_TRUE(server.listen(QHostAddress::LocalHost, 0));
        QObject::connect(&server, &QTcpServer::newConnection, &server, [this] {
            // One signal may stand for several waiting connections, so the queue is emptied.
            while (QTcpSocket* socket = server.nextPendingConnection()) {
                QObject::connect(socket, &QTcpSocket::readyRead, socket, [this, socket] {
                    const QByteArray head = socket->readAll();
                    if (requests.isEmpty())
                        windowShownAtFirstRequest = mainWindowShown(dpy);
                    // The second word of the request line is the path: "GET /a.txt HTTP/1.1" gives
                    // "/a.txt". A line without a space gives an empty entry.
                    requests << head.split(' ').value(1);
                    // An older version: the automatic check has nothing to say.
                    const QByteArray body = "LatestVersion=0.0.0.1\r\n";
                    socket->write("HTTP/1.1 200 OK\r\nConnection: close\r\nContent-Length: "
                                  + QByteArray::number(body.size()) + "\r\n\r\n" + body);
                    // Closes only after the pending reply has been written out.
                    socket->disconnectFromHost();
                });
            }
        });
        QDir().mkpath(config);
        QStringList lines = zt::storage::readLines(QStringLiteral(ZT_PROGRAM_DATA "/Data/000001.dat.en"));
        lines << QStringLiteral("000090http://127.0.0.1:%1").arg(server.serverPort());
        zt::storage::writeLines(config + QStringLiteral("/000001.cfg"), lines);
    }

    void TearDown() override
    {
        // This also runs after a failed SetUp, when the process may never have started and `dpy`
        // may be null.
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished(3000);
        }
        if (dpy)
            XCloseDisplay(dpy);
    }

    void startProgram()
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(x.display()));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("XDG_DATA_HOME"), home + QStringLiteral("/.local/share"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), home + QStringLiteral("/.config"));
        env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(x.tempDir()));
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        // Nothing creates a socket at this path, so the program cannot reach the machine's real
        // system bus.
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=") + home + QStringLiteral("/no-bus"));
        process.setProcessEnvironment(env);
        process.setStandardOutputFile(QProcess::nullDevice());
        process.setStandardErrorFile(QProcess::nullDevice());
        process.start(QStringLiteral(ZT_PROGRAM), {});
        ASSERT_TRUE(process.waitForStarted(5000));
        ASSERT_TRUE(spinUntil([this] { return mainWindowShown(dpy); }, 15000));
    }
};

TEST_F(UpdateCheckE2E, AFirstCheckAsksTheServerOnceAfterTheWindowIsShown)
{
    startProgram();
    ASSERT_TRUE(spinUntil([this] { return !requests.isEmpty(); }, 15000));
    EXPECT_TRUE(windowShownAtFirstRequest);
    EXPECT_EQ(requests, QList<QByteArray>{"/zt-en-versioninfo.txt"});
    // SetUp leaves no such file, so today's date can only come from the program. It is read
    // without waiting: the date must be on disk by the time the request has been seen.
    EXPECT_EQ(zt::storage::readLines(config + QStringLiteral("/000002.cfg")),
              QStringList{QDate::currentDate().toString(QStringLiteral("yyyy-MM-dd"))});
    // The start was counted too.
    EXPECT_EQ(zt::storage::readLines(config + QStringLiteral("/000003.cfg")),
              (QStringList{QStringLiteral("1"), QStringLiteral("0")}));
}

TEST_F(UpdateCheckE2E, ACheckThisWeekKeepsTheProgramOffTheNetwork)
{
    zt::storage::writeLines(config + QStringLiteral("/000002.cfg"),
                            {QDate::currentDate().addDays(-3).toString(QStringLiteral("yyyy-MM-dd"))});
    startProgram();
    // The reminder's delay ends before the update check's; once the start was
    // counted, wait out the rest of the update check's delay with room to spare.
    ASSERT_TRUE(spinUntil([this] { return QFile::exists(config + QStringLiteral("/000003.cfg")); }, 15000));
    // The condition never holds, so this is a plain wait of three seconds that keeps the server
    // answering. With a sleep instead, a request would sit unseen in the queue and the test would
    // pass wrongly.
    spinUntil([] { return false; }, 3000);
    EXPECT_TRUE(requests.isEmpty());
}

}  // namespace

int main(int argc, char** argv)
{
    // The sockets, the process and the event loop need an application object before the first test
    // runs.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
