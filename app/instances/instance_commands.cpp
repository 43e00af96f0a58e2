/*
 * Carries out one command-line request by calling the running instances over the session bus and
 * waiting for each reply. runInstanceCommand() first collects the instances, then either lists
 * them or picks its targets and sends each of them Abort or Show in turn. The answer words decide
 * what is printed and which exit status is returned. Without a bus or a running instance it ends
 * before it looks at the request.
 */
#include "app/instances/instance_commands.h"

#include "app/instances/instance_bus.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusError>
#include <QDBusMessage>
#include <QDBusReply>
#include <algorithm>
#include <vector>

namespace zt::app::instances {

namespace {

// The limit holds for each call separately, so waits add up: three instances that do not answer
// can take 30 seconds.
constexpr int kCallTimeoutMs = 10000;

// Writes one line in the locale's encoding and flushes it at once, so lines sent to different
// streams come out in the order they were printed.
void print(std::FILE* stream, const QString& text)
{
    const QByteArray bytes = (text + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
}

// Takes the names that hold a process id and reads the properties behind each. If the names cannot
// be fetched the list is empty, which the caller reports as no task running.
std::vector<InstanceInfo> runningInstances(QDBusConnection& bus)
{
    std::vector<InstanceInfo> found;
    const QDBusReply<QStringList> names = bus.interface()->registeredServiceNames();
    if (!names.isValid())
        return found;
    for (const QString& service : names.value()) {
        if (!pidOfService(service))
            continue;
        QDBusMessage call = QDBusMessage::createMethodCall(
            service, QLatin1String(kObjectPath), QStringLiteral("org.freedesktop.DBus.Properties"),
            QStringLiteral("GetAll"));
        call.setArguments({QLatin1String(kInterface)});
        // An instance that ends meanwhile is simply not listed.
        const QDBusReply<QVariantMap> properties = bus.call(call, QDBus::Block, kCallTimeoutMs);
        if (properties.isValid())
            found.push_back(instanceFromProperties(service, properties.value()));
    }
    // Sorting makes the listing and the order of later calls independent of the order in which the
    // bus returns names.
    std::sort(found.begin(), found.end(), [](const InstanceInfo& a, const InstanceInfo& b) { return a.pid < b.pid; });
    return found;
}

// A call that fails, times out or returns something other than a string counts as kAnswerNoRun, so
// the caller has only answer words to compare.
QString call(QDBusConnection& bus, const InstanceInfo& instance, const char* method)
{
    const QDBusMessage message = QDBusMessage::createMethodCall(instance.service, QLatin1String(kObjectPath),
                                                                QLatin1String(kInterface), QLatin1String(method));
    const QDBusReply<QString> reply = bus.call(message, QDBus::Block, kCallTimeoutMs);
    return reply.isValid() ? reply.value() : QLatin1String(kAnswerNoRun);
}

// Hours are neither padded nor wrapped into days: 3725 seconds give 1:02:05 and 90000 give
// 25:00:00.
QString left(int seconds)
{
    return QStringLiteral("%1:%2:%3")
        .arg(seconds / 3600)
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString listLine(const InstanceInfo& i)
{
    const QString end = i.end.isValid() ? i.end.toString(Qt::ISODate) : QStringLiteral("-");
    // Without a valid end the number of seconds is ignored and a dash is shown in both columns.
    const QString remaining = i.end.isValid() ? left(i.remainingSeconds) : QStringLiteral("-");
    // The four texts go into a single arg() call, which fills them in one pass; in chained calls a
    // "%4" inside an action text would be taken for a placeholder.
    QString line = QStringLiteral("%1  %2  %3  %4  %5").arg(i.pid).arg(i.action, i.condition, end, remaining);
    if (i.paused)
        line += QStringLiteral("  paused");
    if (i.passwordProtected)
        line += QStringLiteral("  password");
    return line;
}

int runInstanceCommand(const CommandLine& commandLine, std::FILE* out, std::FILE* err)
{
    using Request = CommandLine::Request;
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected()) {
        print(err, QStringLiteral("zentor-timer: no session bus, so no running task can be reached: ")
                       + bus.lastError().message());
        return kExitNoRun;
    }
    const std::vector<InstanceInfo> running = runningInstances(bus);
    if (running.empty()) {
        print(err, QStringLiteral("zentor-timer: no task is running"));
        return kExitNoRun;
    }
    if (commandLine.request == Request::ListRuns) {
        for (const InstanceInfo& i : running)
            print(out, listLine(i));
        return kExitDone;
    }

    std::vector<InstanceInfo> chosen;
    const QString& target = commandLine.target;
    if (target == QLatin1String("all")) {
        chosen = running;
    } else if (!target.isEmpty()) {
        // Text that is not a number converts to 0. Listed instances have positive ids, so it
        // matches none and ends in the message below.
        const qint64 pid = target.toLongLong();
        for (const InstanceInfo& i : running) {
            if (i.pid == pid)
                chosen.push_back(i);
        }
        if (chosen.empty()) {
            print(err, QStringLiteral("zentor-timer: no task runs in process %1").arg(target));
            return kExitNoRun;
        }
    } else if (running.size() == 1) {
        // With no target named, a single running task leaves nothing to choose; several are listed
        // as a problem instead, and none is touched.
        chosen = running;
    } else {
        print(err, QStringLiteral("zentor-timer: several tasks are running; name one by its process id%1:")
                       .arg(commandLine.request == Request::CancelRun ? QStringLiteral(" or use all")
                                                                      : QString()));
        for (const InstanceInfo& i : running)
            print(err, listLine(i));
        return kExitWrongUse;
    }

    int status = kExitDone;
    bool anyDone = false;
    for (const InstanceInfo& i : chosen) {
        // ListRuns has returned by now, and whatever is not CancelRun is sent as Show.
        const bool cancel = commandLine.request == Request::CancelRun;
        const QString answer = call(bus, i, cancel ? "Abort" : "Show");
        if (answer == QLatin1String(kAnswerDone)) {
            anyDone = true;
            print(out, QStringLiteral("%1: %2").arg(i.pid).arg(cancel ? QStringLiteral("cancelled")
                                                                       : QStringLiteral("countdown window shown")));
        } else if (answer == QLatin1String(kAnswerPasswordRequired)) {
            // One password prompt sets the status for the whole request, even if other tasks were
            // done.
            status = kExitPasswordAsked;
            print(out, QStringLiteral("%1: the task asks for its abort password; the prompt is on its screen")
                           .arg(i.pid));
        } else {
            print(err, QStringLiteral("zentor-timer: %1: the task is no longer running").arg(i.pid));
        }
    }
    // If no password was asked for, one success is enough: with two targets, one cancelled and one
    // gone gives kExitDone, both gone gives kExitNoRun.
    if (status == kExitDone && !anyDone)
        status = kExitNoRun;
    return status;
}

}  // namespace zt::app::instances
