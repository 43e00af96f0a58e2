#pragma once
#include <QString>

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
    // The user's desktop folder and the folder of programs started with the session.
    virtual QString desktopFolder() = 0;
    virtual QString autostartFolder() = 0;
};

}  // namespace zt::platform
