#pragma once
// Small path helpers shared by the executors. The separator is "/".
#include <QString>

namespace zt::actions {

// The part after the last separator (the whole text when there is none).
QString fileNamePart(const QString& path);

// The folder part including its trailing separator; empty when there is none.
QString folderPartWithSeparator(const QString& path);

// Replaces the extension (from the last dot of the file-name part) by `extension`,
// which starts with a dot; appends it when the name has no dot.
QString withExtension(const QString& path, const QString& extension);

}  // namespace zt::actions
