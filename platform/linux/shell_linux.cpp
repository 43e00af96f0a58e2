/*
 * Sorts a request into one of three kinds, a program, a URL or a document, and starts either the
 * program itself or xdg-open. check() does the sorting and finds the reason for a refusal; open()
 * asks it first and then goes through the same tests in the same order, so the two must be changed
 * together. Started programs are detached and outlive the shell. What is still pending, minimise
 * polls and openUrl runs awaiting an exit status, hangs off pendingMinimizes_ and needs a running
 * event loop.
 */
#include "platform/linux/shell_linux.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <cerrno>
#include <memory>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace zt::platform::linux_impl {

namespace {

// With the default window of five seconds this makes about 50 tries before a poll gives up.
constexpr int kMinimizePollMs = 100;

// "http://...", "mailto:...", "file:///...": handed to the handler as they are.
bool looksLikeUrl(const QString& text)
{
    // The scheme needs at least two characters before the colon, so "mailto:x" matches while "C:"
    // and "a:b" count as file names.
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(text).hasMatch();
}

// The executable to start for `file`, or empty when it is not a program.
QString executableFor(const QString& file)
{
    // A bare name is looked up on PATH alone; a file of that name in the current folder is not
    // considered.
    if (!file.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(file);
    // isFile() keeps folders out: their execute permission means they may be entered, not run.
    const QFileInfo info(file);
    return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
}

// An absolute path also keeps a name starting with "-" from reading as an option.
QString absolutePath(const QString& path, const QString& base)
{
    // A path that is already absolute comes back unchanged; "notes.txt" with the base "/home/u"
    // becomes "/home/u/notes.txt".
    return QDir(base.isEmpty() ? QDir::currentPath() : base).absoluteFilePath(path);
}

// Turns an errno value into the system's own wording, which arrives in the locale's encoding.
QString systemReason(int error)
{
    return QString::fromLocal8Bit(std::generic_category().message(error));
}

// The toolkit words a failed start as "<call>: <reason>"; the user only needs
// the reason.
QString reasonOf(const QProcess& process)
{
    QString text = process.errorString();
    const qsizetype colon = text.indexOf(QLatin1String(": "));
    // A prefix counts as a call name when it has no space: "execvp: Permission denied" is cut to
    // "Permission denied", while a sentence that happens to contain a colon stays whole.
    if (colon > 0 && !text.left(colon).contains(QLatin1Char(' ')))
        text = text.mid(colon + 2);
    return text;
}

// Starts a detached process with its three standard streams on the null device, so it neither
// reads from nor writes to the terminal this program was started in. An empty workingFolder leaves
// the child in the current one. `pid` is what minimizeWhenShown later searches by.
OpenOutcome startQuietly(const QString& program, const QStringList& arguments, const QString& workingFolder,
                         qint64* pid)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    if (process.startDetached(pid))
        return {true, {}};
    return {false, reasonOf(process)};
}

// Success means that xdg-open itself started, not that it could open the target. The pid is that
// of xdg-open.
OpenOutcome openWithHandler(const QString& target, qint64* pid)
{
    return startQuietly(QStringLiteral("xdg-open"), {target}, QString(), pid);
}

// A binary or a script: handing it to the desktop's handler would open it in
// an editor or an archive tool instead of running it.
bool looksLikeProgram(const QString& path)
{
    // An unreadable file counts as no program and so goes on to the handler.
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    // The literal below is split after \x7f because the E of "ELF" is a hex digit and would
    // otherwise be read as part of the escape. A file shorter than a marker simply does not match.
    const QByteArray head = file.read(4);
    return head.startsWith("\x7f" "ELF") || head.startsWith("#!");
}

}  // namespace

LinuxShell::LinuxShell(Windows* windows, std::chrono::milliseconds minimizeWindow)
    : windows_(windows), minimizeWindow_(minimizeWindow)
{
}

LinuxShell::~LinuxShell()
{
    // Destroying a QProcess that still runs kills it and waits for its end, which can emit
    // finished. The members are destroyed after this body, so the connections have to be cut here
    // or the callback would still be called.
    for (QProcess* handler : pendingMinimizes_.findChildren<QProcess*>(Qt::FindDirectChildrenOnly))
        QObject::disconnect(handler, nullptr, nullptr, nullptr);
}

// Tells whether open() would find something to start, without starting it. Programs and URLs pass
// without touching the disk further; the remaining names are treated as documents and resolved
// against workingFolder.
OpenCheck LinuxShell::check(const QString& file, const QString& workingFolder)
{
    if (file.trimmed().isEmpty())
        return {OpenProblem::NotFound, systemReason(ENOENT)};
    if (!executableFor(file).isEmpty() || looksLikeUrl(file))
        return {};
    // What is not a program opens as a document, so it must exist.
    const QString target = absolutePath(file, workingFolder);
    // stat follows symbolic links, so a link whose target is gone is reported as not found.
    struct stat info {};
    if (::stat(QFile::encodeName(target).constData(), &info) != 0) {
        // A bare name is searched on PATH: that it is nowhere is the news.
        const int error = file.contains(QLatin1Char('/')) ? errno : ENOENT;
        return {OpenProblem::NotFound, systemReason(error)};
    }
    // The test for a regular file comes first: folders go to the handler, and a FIFO is never
    // opened, which would block until something wrote to it. executableFor has already turned the
    // file down at this point.
    if (S_ISREG(info.st_mode) && looksLikeProgram(target))
        return {OpenProblem::NotExecutable, systemReason(EACCES)};
    return {};
}

OpenOutcome LinuxShell::open(const QString& file, const QString& parameters, const QString& workingFolder,
                             ShowMode show)
{
    // The system's reason from check() is passed on, so the caller sees the same text from both
    // methods.
    if (const OpenCheck found = check(file, workingFolder); found.problem != OpenProblem::None)
        return {false, found.reason};
    qint64 pid = 0;
    OpenOutcome outcome;
    const QString program = executableFor(file);
    // splitCommand honours double quotes but expands nothing: a "b c" $HOME gives three arguments,
    // the last one literally $HOME.
    if (!program.isEmpty())
        outcome = startQuietly(program, QProcess::splitCommand(parameters), workingFolder, &pid);
    else if (looksLikeUrl(file))
        outcome = openWithHandler(file, &pid);
    else
        outcome = openWithHandler(absolutePath(file, workingFolder), &pid);
    // A failed start leaves no process whose window could be awaited.
    if (outcome.started && show == ShowMode::MinimizedNoActivate)
        minimizeWhenShown(pid);
    return outcome;
}

// Returns as soon as xdg-open has started or failed to start; the overload with a callback is the
// one that learns how it ended. A relative path is resolved against the current folder.
bool LinuxShell::openUrl(const QString& urlOrPath)
{
    if (urlOrPath.trimmed().isEmpty())
        return false;
    qint64 pid = 0;
    return openWithHandler(looksLikeUrl(urlOrPath) ? urlOrPath : absolutePath(urlOrPath, QString()), &pid).started;
}

// Runs xdg-open attached rather than detached, because its exit status is the answer. `done` is
// called at once for blank input, otherwise from one of the process's signals, and may be empty.
void LinuxShell::openUrl(const QString& urlOrPath, std::function<void(bool opened)> done)
{
    if (urlOrPath.trimmed().isEmpty()) {
        if (done)
            done(false);
        return;
    }
    // Owned by the shell's member object, so a run still pending when the shell goes ends with it.
    auto* handler = new QProcess(&pendingMinimizes_);
    handler->setProgram(QStringLiteral("xdg-open"));
    handler->setArguments({looksLikeUrl(urlOrPath) ? urlOrPath : absolutePath(urlOrPath, QString())});
    handler->setStandardInputFile(QProcess::nullDevice());
    handler->setStandardOutputFile(QProcess::nullDevice());
    handler->setStandardErrorFile(QProcess::nullDevice());
    // Exactly one report, whichever of the two signals comes.
    auto report = std::make_shared<std::function<void(bool)>>(std::move(done));
    // Both connections below hold a copy of this lambda, and the shared pointer makes them share
    // one callback.
    const auto finish = [handler, report](bool opened) {
        if (*report) {
            // Moved out and cleared before the call, so a second signal arriving while the
            // callback runs finds nothing to report. A moved-from function is not guaranteed to be
            // empty, hence the explicit null.
            auto call = std::move(*report);
            *report = nullptr;
            call(opened);
        }
        // The handler is the sender of the signal being handled, so it may not be deleted on the
        // spot.
        handler->deleteLater();
    };
    QObject::connect(handler, &QProcess::finished, handler, [finish](int code, QProcess::ExitStatus status) {
        finish(status == QProcess::NormalExit && code == 0);
    });
    // After a failed start no finished signal follows. A crash raises an error too, but finished
    // comes after it and reports there, so other errors are ignored here.
    QObject::connect(handler, &QProcess::errorOccurred, handler, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false);
    });
    // Started after both connections are made, so that an early failure is not missed.
    handler->start();
}

QString LinuxShell::desktopFolder()
{
    // Qt reads the XDG user-dirs file ($HOME expanded) and falls back to ~/Desktop.
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString LinuxShell::autostartFolder()
{
    // Usually ~/.config/autostart; the folder is not created here.
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

// Looks for the window from a timer, so open() returns at once. Does nothing without a Windows
// object or a valid pid.
void LinuxShell::minimizeWhenShown(qint64 pid)
{
    if (!windows_ || pid <= 0)
        return;
    auto* poll = new QTimer(&pendingMinimizes_);
    poll->setInterval(kMinimizePollMs);
    QElapsedTimer age;
    age.start();
    // Copied into locals so that the lambda does not depend on the shell's `this`.
    Windows* windows = windows_;
    const auto limit = minimizeWindow_;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, windows, pid, age, limit] {
        // The zero timeout asks for a single look instead of a wait. The age is tested after the
        // look, so even a limit of zero gets one try.
        if (windows->minimizeFirstWindowOf(pid, std::chrono::milliseconds(0)) || std::chrono::milliseconds(age.elapsed()) >= limit) {
            // Stopped first, as deleteLater acts only once control is back in the event loop.
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
}

}  // namespace zt::platform::linux_impl
