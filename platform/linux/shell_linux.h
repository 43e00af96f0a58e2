#pragma once
#include "platform/shell.h"
#include "platform/windows.h"

#include <QObject>
#include <chrono>

namespace zt::platform::linux_impl {

// Starts programs and opens documents the way the desktop would: executables
// directly (no shell, so nothing in the parameters is interpreted), everything
// else with the desktop's handler (xdg-open).
class LinuxShell : public Shell {
public:
    // `windows` (may be null) minimises programs started minimised; it must
    // outlive the shell.
    explicit LinuxShell(Windows* windows = nullptr,
                        std::chrono::milliseconds minimizeWindow = std::chrono::seconds(5));
    // A handler still running reports to no one: its caller may be gone.
    ~LinuxShell() override;

    // Executables (a path, or a bare name found on PATH) get `parameters` split
    // as a shell would split them and start in `workingFolder`. Documents must
    // exist; their parameters are not passed, as a handler takes a single file.
    // MinimizedNoActivate minimises the program's first window from the event
    // loop while it appears, so the caller is not held up; Hidden starts it
    // normally, as X has no way to keep another program's windows hidden.
    // A file that is a program (a binary or a script) but may not be run fails
    // with the system's "permission denied" instead of going to the handler.
    OpenOutcome open(const QString& file, const QString& parameters, const QString& workingFolder,
                     ShowMode show) override;
    OpenCheck check(const QString& file, const QString& workingFolder) override;
    bool openUrl(const QString& urlOrPath) override;
    // The handler's own exit status decides: xdg-open reports a missing file,
    // no handler for the type and a handler that failed by a status other than 0.
    void openUrl(const QString& urlOrPath, std::function<void(bool opened)> done) override;
    QString desktopFolder() override;
    QString autostartFolder() override;

private:
    void minimizeWhenShown(qint64 pid);

    Windows* windows_;
    std::chrono::milliseconds minimizeWindow_;
    // Parent of the pending minimise polls and handler runs, so they end with the shell.
    QObject pendingMinimizes_;
};

}  // namespace zt::platform::linux_impl
