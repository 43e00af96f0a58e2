/*
 * Works out once, from the executable's place, where shipped files and user files lie, and makes
 * the user's folders. The resource folder comes first, because the portable marker is looked up
 * inside it and that answer then picks the data folder from which the remaining paths are built.
 */
#include "app/data_folders.h"

#include "storage/private_folder.h"

#include <QDir>
#include <QFileInfo>

namespace zt::app {

namespace {

// Stops at one character, so "/" stays "/" while "/opt/zt//" becomes "/opt/zt".
QString withoutTrailingSlash(QString path)
{
    while (path.size() > 1 && path.endsWith(QLatin1Char('/')))
        path.chop(1);
    return path;
}

QString findResourceFolder(const QString& programFolder)
{
    if (QFileInfo(programFolder + QStringLiteral("/Lang")).isDir())
        return programFolder;
    // From "/usr/bin" this gives "/usr/share/zentor-timer"; cleanPath works on the text alone and
    // resolves no symbolic links.
    const QString installed =
        QDir::cleanPath(programFolder + QStringLiteral("/../share/zentor-timer"));
    if (QFileInfo(installed + QStringLiteral("/Lang")).isDir())
        return installed;
    // With no Lang folder in either place the paths still get a definite base.
    return programFolder;
}

}  // namespace

DataFolders resolveDataFolders(const QString& programFolder, const QString& localAppData)
{
    DataFolders f;
    f.programFolder = withoutTrailingSlash(programFolder);
    f.resourceFolder = findResourceFolder(f.programFolder);
    f.langFolder = f.resourceFolder + QStringLiteral("/Lang");
    f.templateFolder = f.resourceFolder + QStringLiteral("/Data");
    f.helpFolder = f.resourceFolder + QStringLiteral("/Help");
    f.portable = QFileInfo::exists(f.templateFolder + QStringLiteral("/local.dat"));
    if (f.portable)
        f.dataFolder = f.resourceFolder;
    else
        f.dataFolder = withoutTrailingSlash(localAppData) + QStringLiteral("/zentor-tools/Zentor Timer");
    f.configFolder = f.dataFolder + QStringLiteral("/Config");
    f.schemaFolder = f.dataFolder + QStringLiteral("/Schema");
    f.logFolder = f.dataFolder + QStringLiteral("/Log");
    f.screenshotFolder = f.dataFolder + QStringLiteral("/Screenshot");
    return f;
}

void createDataFolders(const DataFolders& folders)
{
    if (folders.portable)
        return;
    for (const QString& path : {folders.configFolder, folders.schemaFolder, folders.logFolder, folders.screenshotFolder})
        storage::makePrivateFolder(path);
}

}  // namespace zt::app
