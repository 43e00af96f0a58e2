/*
 * Gives a test its own D-Bus daemon in a temporary folder and runs python-dbusmock services on it.
 * The bus comes first: it writes a configuration, starts the daemon, reads the address from its
 * output and connects Qt to it. A mock then starts against that address and is ready once its name
 * is registered. Tests steer it and read its recorded calls through the mock's control interface.
 * A mock keeps a reference to its bus, so the bus must outlive it.
 */
#include "tests/support/dbus_bus.h"

#include "tests/support/child_process.h"

#include <QDBusArgument>
#include <QDBusConnectionInterface>
#include <QDBusVariant>

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace zt::test {
namespace {

using Clock = std::chrono::steady_clock;

// The environment of a child: ours, with HOME, the runtime folder and both bus
// addresses pointing into the private folder.
std::vector<std::string> childEnvironment(const std::string& home, const std::string& systemBus,
                                          const std::string& sessionBus)
{
    // The equals sign is part of each prefix, so a variable such as HOMEPAGE is kept. The two
    // starter variables are dropped without a replacement.
    static const char* const replaced[] = {"HOME=", "XDG_RUNTIME_DIR=", "DBUS_SYSTEM_BUS_ADDRESS=",
                                           "DBUS_SESSION_BUS_ADDRESS=", "DBUS_STARTER_ADDRESS=",
                                           "DBUS_STARTER_BUS_TYPE="};
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry = *e;
        bool keep = true;
        for (const char* prefix : replaced)
            keep = keep && entry.rfind(prefix, 0) != 0;
        if (keep)
            env.push_back(entry);
    }
    env.push_back("HOME=" + home);
    env.push_back("XDG_RUNTIME_DIR=" + home);
    env.push_back("DBUS_SYSTEM_BUS_ADDRESS=" + systemBus);
    env.push_back("DBUS_SESSION_BUS_ADDRESS=" + sessionBus);
    return env;
}

// Reads one line from `fd` within the deadline.
std::string readLine(int fd, Clock::time_point deadline)
{
    std::string line;
    char c = 0;
    while (Clock::now() < deadline) {
        pollfd p{fd, POLLIN, 0};
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        // A negative timeout would make poll wait forever and zero would make it spin, so at least
        // 1 ms is passed. A timeout or an interrupted poll just leads back to the deadline check.
        if (poll(&p, 1, static_cast<int>(std::max<std::int64_t>(left.count(), 1))) <= 0)
            continue;
        // Reading byte by byte takes nothing beyond the newline. End of file or an error gives up
        // the partial line and returns an empty string, as a timeout does.
        const ssize_t n = read(fd, &c, 1);
        if (n <= 0)
            break;
        if (c == '\n')
            return line;
        line.push_back(c);
    }
    return {};
}

QString uniqueConnectionName()
{
    // Qt keeps connections by name within the process, so a repeated name would hand back an
    // existing connection. The counter separates several buses in one test program, as in
    // zt-test-bus-4321-0 and zt-test-bus-4321-1.
    static std::atomic<int> counter{0};
    return QStringLiteral("zt-test-bus-%1-%2").arg(getpid()).arg(counter++);
}

}  // namespace

PrivateBus::PrivateBus(std::chrono::milliseconds timeout) : timeout_(timeout)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zt-dbus-XXXXXX").string();
    // mkdtemp replaces the X characters in place, so the pattern itself becomes the folder's name.
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("PrivateBus: cannot create a temporary folder");
    tempDir_ = pattern;
    try {
        // Our own configuration: no service directories, so nothing real is
        // ever activated on this bus, and it listens only in the private folder.
        const std::string socket = tempDir_ + "/bus.sock";
        const std::string config = tempDir_ + "/bus.conf";
        std::ofstream(config) << "<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration 1.0//EN\"\n"
                                 " \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                                 "<busconfig><type>session</type>"
                              << "<listen>unix:path=" << socket << "</listen>"
                              << "<policy context=\"default\"><allow send_destination=\"*\" eavesdrop=\"true\"/>"
                                 "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>\n";
        int out[2];
        if (pipe2(out, O_CLOEXEC) != 0)
            throw std::runtime_error("PrivateBus: pipe failed");
        daemonPid_ = spawnChild({"/usr/bin/dbus-daemon", "--config-file=" + config, "--nofork", "--print-address=1"},
                                childEnvironment(tempDir_, "disabled:", "disabled:"), {.stdoutFd = out[1]});
        // While this copy of the write end stays open, the pipe never reports end of file. Closing
        // it lets readLine notice at once that the daemon exited without printing an address.
        close(out[1]);
        address_ = readLine(out[0], Clock::now() + timeout_);
        close(out[0]);
        // Only the start is compared because the daemon appends its guid to the address. An empty
        // line from readLine fails here as well.
        if (address_.rfind("unix:path=" + socket, 0) != 0)
            throw std::runtime_error("PrivateBus: dbus-daemon gave no private address (got '" + address_ + "')");
        connectionName_ = uniqueConnectionName();
        const QDBusConnection qt = QDBusConnection::connectToBus(QString::fromStdString(address_), connectionName_);
        if (!qt.isConnected())
            throw std::runtime_error("PrivateBus: cannot connect to " + address_);
    } catch (...) {
        // A constructor that throws runs no destructor, so the daemon and the folder have to be
        // cleaned up here.
        shutdown();
        throw;
    }
}

PrivateBus::~PrivateBus()
{
    shutdown();
}

// Also runs on a half-built bus, where the connection name may still be empty. Qt disconnects
// before the daemon is stopped. The error code keeps a failed removal from throwing out of the
// destructor.
void PrivateBus::shutdown()
{
    if (!connectionName_.isEmpty())
        QDBusConnection::disconnectFromBus(connectionName_);
    stopChild(daemonPid_);
    daemonPid_ = -1;
    std::error_code ignored;
    std::filesystem::remove_all(tempDir_, ignored);
}

DbusMock::DbusMock(const PrivateBus& bus, BusRole role, const QString& busName, const QStringList& arguments)
    : bus_(bus), busName_(busName)
{
    // The guard's one promise: a mock never sees any bus but the private one.
    if (bus.address().rfind("unix:path=" + bus.tempDir() + "/", 0) != 0)
        throw std::runtime_error("DbusMock: refusing a bus outside the test's folder: " + bus.address());
    std::vector<std::string> args{"/usr/bin/python3", "-m", "dbusmock",
                                  role == BusRole::System ? "--system" : "--session"};
    for (const QString& a : arguments)
        args.push_back(a.toStdString());
    // The unused role gets an address nobody listens on.
    const std::string nowhere = "unix:path=" + bus.tempDir() + "/no-such-bus";
    pid_ = spawnChild(args, childEnvironment(bus.tempDir(), role == BusRole::System ? bus.address() : nowhere,
                                             role == BusRole::Session ? bus.address() : nowhere));
    const auto deadline = Clock::now() + bus.timeout();
    QDBusConnection connection = bus.connection();
    // The mock can be called only once it owns its name, so this polls every 20 ms. Looking for an
    // early exit first reports a crashed mock without waiting for the deadline. Both failures deal
    // with the child here, since the destructor will not run.
    while (!connection.interface()->isServiceRegistered(busName_)) {
        if (childExited(pid_)) {
            pid_ = -1;
            throw std::runtime_error("DbusMock: dbusmock exited before owning " + busName_.toStdString());
        }
        if (Clock::now() >= deadline) {
            stopChild(pid_);
            pid_ = -1;
            throw std::runtime_error("DbusMock: timed out waiting for " + busName_.toStdString());
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
}

DbusMock::~DbusMock()
{
    stopChild(pid_);
}

QDBusMessage DbusMock::control(const QString& path, const QString& method, const QVariantList& args) const
{
    QDBusMessage message =
        QDBusMessage::createMethodCall(busName_, path, QStringLiteral("org.freedesktop.DBus.Mock"), method);
    message.setArguments(args);
    // Blocks for at most the bus timeout. An error reply and a timeout both end in the exception
    // below, so callers receive only real replies.
    const QDBusMessage reply =
        bus_.connection().call(message, QDBus::Block, static_cast<int>(bus_.timeout().count()));
    if (reply.type() != QDBusMessage::ReplyMessage)
        throw std::runtime_error("DbusMock: " + method.toStdString() + " failed: " + reply.errorMessage().toStdString());
    return reply;
}

void DbusMock::addMethod(const QString& path, const QString& interface, const QString& name,
                         const QString& inSignature, const QString& outSignature, const QString& code) const
{
    control(path, QStringLiteral("AddMethod"), {interface, name, inSignature, outSignature, code});
}

std::vector<DbusMock::Call> DbusMock::calls(const QString& path) const
{
    const QDBusMessage reply = control(path, QStringLiteral("GetCalls"));
    std::vector<Call> result;
    // The reply is an array of structures: timestamp, method name and an array of variants.
    // Reading moves a cursor, so the timestamp must be read although it is not kept, and each
    // begin needs its matching end.
    const QDBusArgument list = reply.arguments().value(0).value<QDBusArgument>();
    list.beginArray();
    while (!list.atEnd()) {
        qulonglong timestamp = 0;
        Call call;
        list.beginStructure();
        list >> timestamp >> call.method;
        list.beginArray();
        while (!list.atEnd()) {
            QDBusVariant value;
            list >> value;
            call.args.append(value.variant());
        }
        list.endArray();
        list.endStructure();
        result.push_back(std::move(call));
    }
    list.endArray();
    return result;
}

void DbusMock::clearCalls(const QString& path) const
{
    control(path, QStringLiteral("ClearCalls"));
}

// Keeps the order of the calls and drops methods not asked for. A call of Stop with "a" and true
// becomes "Stop(a, true)", and one without arguments "Stop()".
QStringList callsOf(const DbusMock& mock, const QString& path, const QStringList& methods)
{
    QStringList out;
    for (const auto& call : mock.calls(path)) {
        if (!methods.contains(call.method))
            continue;
        QStringList args;
        for (const QVariant& a : call.args)
            args << (a.typeId() == QMetaType::Bool ? QString::fromLatin1(a.toBool() ? "true" : "false") : a.toString());
        out << call.method + QLatin1Char('(') + args.join(QLatin1String(", ")) + QLatin1Char(')');
    }
    return out;
}

}  // namespace zt::test
