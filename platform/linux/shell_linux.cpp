#include "platform/linux/shell_linux.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTimer>

#include <memory>

namespace zt::platform::linux_impl {

namespace {

constexpr int kMinimizePollMs = 100;

// "http://...", "mailto:...", "file:///...": handed to the handler as they are.
bool looksLikeUrl(const QString& text)
{
    static const QRegularExpression scheme(QStringLiteral("^[A-Za-z][A-Za-z0-9+.-]+:"));
    return scheme.match(text).hasMatch();
}

// The executable to start for `file`, or empty when it is not a program.
QString executableFor(const QString& file)
{
    if (!file.contains(QLatin1Char('/')))
        return QStandardPaths::findExecutable(file);
    const QFileInfo info(file);
    return info.isFile() && info.isExecutable() ? info.absoluteFilePath() : QString();
}

// An absolute path also keeps a name starting with "-" from reading as an option.
QString absolutePath(const QString& path, const QString& base)
{
    return QDir(base.isEmpty() ? QDir::currentPath() : base).absoluteFilePath(path);
}

bool startQuietly(const QString& program, const QStringList& arguments, const QString& workingFolder, qint64* pid)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(workingFolder);
    process.setStandardInputFile(QProcess::nullDevice());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    return process.startDetached(pid);
}

bool openWithHandler(const QString& target, qint64* pid)
{
    return startQuietly(QStringLiteral("xdg-open"), {target}, QString(), pid);
}

}  // namespace

LinuxShell::LinuxShell(Windows* windows, std::chrono::milliseconds minimizeWindow)
    : windows_(windows), minimizeWindow_(minimizeWindow)
{
}

LinuxShell::~LinuxShell()
{
    for (QProcess* handler : pendingMinimizes_.findChildren<QProcess*>(Qt::FindDirectChildrenOnly))
        QObject::disconnect(handler, nullptr, nullptr, nullptr);
}

bool LinuxShell::open(const QString& file, const QString& parameters, const QString& workingFolder, ShowMode show)
{
    if (file.trimmed().isEmpty())
        return false;
    qint64 pid = 0;
    bool started = false;
    const QString program = executableFor(file);
    if (!program.isEmpty()) {
        started = startQuietly(program, QProcess::splitCommand(parameters), workingFolder, &pid);
    } else if (looksLikeUrl(file)) {
        started = openWithHandler(file, &pid);
    } else {
        const QString document = absolutePath(file, workingFolder);
        started = QFileInfo::exists(document) && openWithHandler(document, &pid);
    }
    if (started && show == ShowMode::MinimizedNoActivate)
        minimizeWhenShown(pid);
    return started;
}

bool LinuxShell::openUrl(const QString& urlOrPath)
{
    if (urlOrPath.trimmed().isEmpty())
        return false;
    qint64 pid = 0;
    return openWithHandler(looksLikeUrl(urlOrPath) ? urlOrPath : absolutePath(urlOrPath, QString()), &pid);
}

void LinuxShell::openUrl(const QString& urlOrPath, std::function<void(bool opened)> done)
{
    if (urlOrPath.trimmed().isEmpty()) {
        if (done)
            done(false);
        return;
    }
    auto* handler = new QProcess(&pendingMinimizes_);
    handler->setProgram(QStringLiteral("xdg-open"));
    handler->setArguments({looksLikeUrl(urlOrPath) ? urlOrPath : absolutePath(urlOrPath, QString())});
    handler->setStandardInputFile(QProcess::nullDevice());
    handler->setStandardOutputFile(QProcess::nullDevice());
    handler->setStandardErrorFile(QProcess::nullDevice());
    // Exactly one report, whichever of the two signals comes.
    auto report = std::make_shared<std::function<void(bool)>>(std::move(done));
    const auto finish = [handler, report](bool opened) {
        if (*report) {
            auto call = std::move(*report);
            *report = nullptr;
            call(opened);
        }
        handler->deleteLater();
    };
    QObject::connect(handler, &QProcess::finished, handler, [finish](int code, QProcess::ExitStatus status) {
        finish(status == QProcess::NormalExit && code == 0);
    });
    QObject::connect(handler, &QProcess::errorOccurred, handler, [finish](QProcess::ProcessError error) {
        if (error == QProcess::FailedToStart)
            finish(false);
    });
    handler->start();
}

QString LinuxShell::desktopFolder()
{
    // Qt reads the XDG user-dirs file ($HOME expanded) and falls back to ~/Desktop.
    return QStandardPaths::writableLocation(QStandardPaths::DesktopLocation);
}

QString LinuxShell::autostartFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + QStringLiteral("/autostart");
}

void LinuxShell::minimizeWhenShown(qint64 pid)
{
    if (!windows_ || pid <= 0)
        return;
    auto* poll = new QTimer(&pendingMinimizes_);
    poll->setInterval(kMinimizePollMs);
    QElapsedTimer age;
    age.start();
    Windows* windows = windows_;
    const auto limit = minimizeWindow_;
    QObject::connect(poll, &QTimer::timeout, poll, [poll, windows, pid, age, limit] {
        if (windows->minimizeFirstWindowOf(pid, std::chrono::milliseconds(0)) || std::chrono::milliseconds(age.elapsed()) >= limit) {
            poll->stop();
            poll->deleteLater();
        }
    });
    poll->start();
}

}  // namespace zt::platform::linux_impl
