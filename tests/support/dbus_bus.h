#pragma once
// A private D-Bus for tests: a dbus-daemon listening only on a socket in its own
// temporary folder, and python3-dbusmock servers on it. Nothing ever reaches the
// machine's own system or session bus: every connection and every child is
// pointed at the private socket, and the guard refuses any other address.
// Everything started is stopped when the guard goes out of scope, also when the
// test fails.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>
#include <QStringList>
#include <QVariantList>
#include <chrono>
#include <string>
#include <sys/types.h>
#include <vector>

namespace zt::test {

class PrivateBus {
public:
    // Throws std::runtime_error when the daemon does not come up within the timeout.
    explicit PrivateBus(std::chrono::milliseconds timeout = std::chrono::seconds(15));
    ~PrivateBus();
    PrivateBus(const PrivateBus&) = delete;
    PrivateBus& operator=(const PrivateBus&) = delete;

    // The daemon's address, "unix:path=<tempDir>/bus.sock,...".
    const std::string& address() const { return address_; }
    // Mode 0700; HOME and XDG_RUNTIME_DIR of the children. Removed on destruction.
    const std::string& tempDir() const { return tempDir_; }
    std::chrono::milliseconds timeout() const { return timeout_; }
    // A Qt connection to this bus (and only this bus), closed with the guard.
    QDBusConnection connection() const { return QDBusConnection(connectionName_); }

private:
    void shutdown();

    std::chrono::milliseconds timeout_;
    std::string tempDir_;
    std::string address_;
    QString connectionName_;
    pid_t daemonPid_ = -1;
};

enum class BusRole { System, Session };

// A python3-dbusmock server on a private bus, acting as the system or the session
// bus's service. Stopped with the guard.
class DbusMock {
public:
    struct Call {
        QString method;
        QVariantList args;
    };

    // Runs `/usr/bin/python3 -m dbusmock <--system|--session> <arguments>` and waits
    // until `busName` is owned. Throws std::runtime_error on failure or time-out.
    DbusMock(const PrivateBus& bus, BusRole role, const QString& busName, const QStringList& arguments);
    ~DbusMock();
    DbusMock(const DbusMock&) = delete;
    DbusMock& operator=(const DbusMock&) = delete;

    // Calls a method of org.freedesktop.DBus.Mock on the object at `path`; throws
    // std::runtime_error when the mock answers with an error.
    QDBusMessage control(const QString& path, const QString& method, const QVariantList& args = {}) const;
    // AddMethod(interface, name, in, out, python code) on `path`.
    void addMethod(const QString& path, const QString& interface, const QString& name, const QString& inSignature,
                   const QString& outSignature, const QString& code = {}) const;
    // The calls the object at `path` received, oldest first.
    std::vector<Call> calls(const QString& path) const;
    void clearCalls(const QString& path) const;

private:
    const PrivateBus& bus_;
    QString busName_;
    pid_t pid_ = -1;
};

// "Method(arg, ...)" for the calls of `path` whose method is one of `methods`,
// oldest first; flags read "true" and "false".
QStringList callsOf(const DbusMock& mock, const QString& path, const QStringList& methods);

}  // namespace zt::test
