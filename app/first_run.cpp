/*
 * Names the configuration file, takes its absence as the sign of a first run, creates it from the
 * template of a language and words the error for a failed copy.
 */
#include "app/first_run.h"

#include <QFile>
#include <QFileInfo>

namespace zt::app {

QString configFilePath(const DataFolders& folders)
{
    return folders.configFolder + QStringLiteral("/000001.cfg");
}

bool isFirstRun(const DataFolders& folders)
{
    return !QFileInfo::exists(configFilePath(folders));
}

bool copyConfigurationTemplate(const DataFolders& folders, const QString& languageCode)
{
    const QString source = folders.templateFolder + QStringLiteral("/000001.dat.") + languageCode;
    const QString target = configFilePath(folders);
    // Without a template for the language nothing is touched, and a configuration file that is
    // already there still makes the result true.
    if (QFileInfo::exists(source)) {
        // QFile::copy does not overwrite an existing file, so the old target has to go first.
        QFile::remove(target);
        QFile::copy(source, target);
        // The template may come from a read-only install; the copy must be ours to rewrite.
        QFile::setPermissions(target, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup
                                          | QFileDevice::ReadOther);
    }
    return QFileInfo::exists(target);
}

QString configCopyErrorCaption()
{
    return QStringLiteral("Critical error / Blad krytyczny !");
}

QString configCopyErrorText(const DataFolders& folders)
{
    return QStringLiteral("Error writing config file in folder:\r\n"
                          "B\u0142\u0105d podczas zapisywnia pliku konfiguracyjnego w katalogu:\r\r\n")
           + folders.configFolder + QStringLiteral("/");
}

}  // namespace zt::app
