#pragma once
#include <QString>

#include <functional>

namespace zt::platform {

enum class ShowMode { Normal, MinimizedNoActivate, Hidden };

// Why a file would not open: missing (or a bare name found nowhere), or a
// program the system refuses to run (no permission to execute it).
enum class OpenProblem { None, NotFound, NotExecutable };

struct OpenCheck {
    OpenProblem problem = OpenProblem::None;
    QString reason;  // the system's own words, e.g. "No such file or directory"
};

// What opening a file came to; `reason` says why it did not start.
struct OpenOutcome {
    bool started = false;
    QString reason;
    explicit operator bool() const { return started; }
};

class Shell {
public:
    virtual ~Shell() = default;
    // Opens a program (started directly) or a document (with its associated program),
    // with parameters and a working folder.
    virtual OpenOutcome open(const QString& file, const QString& parameters, const QString& workingFolder,
                             ShowMode show) = 0;
    // Whether open() would find something to start for `file` now. A program
    // may still fail to start later, and a missing one may appear (a removable
    // disk), so this only informs.
    virtual OpenCheck check(const QString& file, const QString& workingFolder) = 0;
    // Opens a web address, a mailto: link or a folder with the desktop's handler.
    virtual bool openUrl(const QString& urlOrPath) = 0;
    // As openUrl, and later, from the caller's event loop, tells `done` whether
    // the handler opened it (false also when nothing could be started). Never
    // waits for the handler itself. This default reports the start only.
    virtual void openUrl(const QString& urlOrPath, std::function<void(bool opened)> done)
    {
        const bool started = openUrl(urlOrPath);
        if (done)
            done(started);
    }
    // The user's desktop folder and the folder of programs started with the session.
    virtual QString desktopFolder() = 0;
    virtual QString autostartFolder() = 0;
};

}  // namespace zt::platform
