#pragma once
#include <QLatin1StringView>
#include <QStringList>

namespace zt::storage {

// The names of the entries of `folder` that end in `suffix` (letter case
// counts), in the folder's own order. Hidden entries, folders and links are
// listed like files: only the name decides. A folder that cannot be read
// lists nothing. Nothing is asked about each entry, so a folder of a thousand
// names is read in a fraction of the time a general iterator takes.
QStringList folderNamesEndingWith(const QString& folder, QLatin1StringView suffix);

}  // namespace zt::storage
