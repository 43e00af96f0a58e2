#include "storage/private_folder.h"

#include <QDir>
#include <QFileInfo>
#include <QStringList>

namespace zt::storage {

bool makePrivateFolder(const QString& path)
{
    const QString target = QDir::cleanPath(QDir(path).absolutePath());
    QStringList missing;
    for (QString folder = target; !QFileInfo::exists(folder); folder = QFileInfo(folder).path()) {
        missing.prepend(folder);
        if (QFileInfo(folder).path() == folder)
            break;
    }
    constexpr QFile::Permissions ownerOnly = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner;
    for (const QString& folder : missing)
        // Created with the mode, not changed after: no moment where others may look in.
        if (!QDir().mkdir(folder, ownerOnly) && !QFileInfo(folder).isDir())
            return false;
    return QFileInfo(target).isDir();
}

}  // namespace zt::storage
