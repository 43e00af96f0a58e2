#pragma once
#include <QString>

#include <functional>

namespace zt::platform {

enum class ShowMode { Normal, MinimizedNoActivate, Hidden };

class Shell {
public:
    virtual ~Shell() = default;
    // Opens a program (started directly) or a document (with its associated program),
    // with parameters and a working folder. True when something was started.
    virtual bool open(const QString& file, const QString& parameters, const QString& workingFolder, ShowMode show) = 0;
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
