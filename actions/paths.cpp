/*
 * Splits paths at the last slash and swaps extensions by plain text operations, without touching
 * the disk.
 */
#include "actions/paths.h"

namespace zt::actions {

QString fileNamePart(const QString& path)
{
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString folderPartWithSeparator(const QString& path)
{
    return path.left(path.lastIndexOf(QLatin1Char('/')) + 1);
}

QString withExtension(const QString& path, const QString& extension)
{
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    // In "a.b/c" the dot (1) lies before the name (4), so the extension is appended.
    if (dot >= nameStart)
        return path.left(dot) + extension;
    return path + extension;
}

}  // namespace zt::actions
