/*
 * Lists processes by walking the numeric folders under the given root and ends them by signal.
 * Each folder yields a program path from its exe link or, failing that, from its command line; a
 * process with neither is left out of the list.
 */
#include "platform/linux/process_list_proc.h"

#include "platform/linux/process_fs.h"

#include <QDir>
#include <csignal>
#include <limits.h>
#include <unistd.h>

namespace zt::platform::linux_impl {

namespace {

QString executableOf(const QString& processDir)
{
    char target[PATH_MAX];
    const QByteArray link = (processDir + QStringLiteral("/exe")).toLocal8Bit();
    const ssize_t n = readlink(link.constData(), target, sizeof target - 1);
    // readlink writes no terminating zero, so its return value is the only valid length.
    if (n > 0) {
        QString path = QString::fromLocal8Bit(target, n);
        // A replaced or removed executable still names the program.
        const QLatin1String deleted(" (deleted)");
        // The kernel appends this suffix to the link text: "/usr/bin/app (deleted)" becomes
        // "/usr/bin/app".
        if (path.endsWith(deleted))
            path.chop(deleted.size());
        return path;
    }
    const auto cmdline = readProcFile(processDir + QStringLiteral("/cmdline"));
    if (!cmdline)
        return {};
    // Arguments are separated by zero bytes, but a process may rewrite its command line as one
    // string. Cutting at the first space as well turns "worker: idle" into "worker:".
    QByteArray first = cmdline->left(cmdline->indexOf('\0'));
    if (const qsizetype space = first.indexOf(' '); space >= 0)
        first.truncate(space);
    return QString::fromLocal8Bit(first);
}

}  // namespace

ProcProcesses::ProcProcesses(QString procRoot)
    : root_(std::move(procRoot))
{
}

std::vector<ProcessInfo> ProcProcesses::list()
{
    std::vector<ProcessInfo> processes;
    const QStringList entries = QDir(root_).entryList(QDir::Dirs | QDir::NoDotAndDotDot);
    for (const QString& entry : entries) {
        bool isPid = false;
        const qint64 pid = entry.toLongLong(&isPid);
        // Skips folders such as "sys" that belong to no process.
        if (!isPid || pid <= 0)
            continue;
        const QString path = executableOf(root_ + u'/' + entry);
        if (!path.isEmpty())
            processes.push_back(ProcessInfo{pid, path});
    }
    return processes;
}

bool ProcProcesses::terminate(std::int64_t pid)
{
    // kill treats zero and negative numbers as process groups or as every process it may signal,
    // so they are refused, as is this program itself. A number above INT_MAX would change in the
    // cast: 4294967297 would become 1.
    if (pid <= 0 || pid == std::int64_t(getpid()) || pid > std::int64_t(INT_MAX))
        return false;
    // True means the signal was accepted; the process may still be listed for a moment.
    return ::kill(pid_t(pid), SIGKILL) == 0;
}

}  // namespace zt::platform::linux_impl
