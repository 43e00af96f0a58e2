/*
 * Tries the exact name first and lists the folder only when that is no file; an empty result means
 * no match.
 */
#include "i18n/lang_files.h"

#include <QDir>
#include <QFileInfo>

namespace zt::i18n {

QString findFileIgnoringCase(const QString& folder, const QString& fileName)
{
    const QDir dir(folder);
    if (QFileInfo(dir.filePath(fileName)).isFile())
        return dir.filePath(fileName);
    // Sorting by name settles which of several matching names is taken.
    const QStringList entries = dir.entryList(QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
    for (const QString& entry : entries) {
        if (entry.compare(fileName, Qt::CaseInsensitive) == 0)
            return dir.filePath(entry);
    }
    return {};
}

}  // namespace zt::i18n
