#pragma once
#include <QString>

namespace zt::storage {

// Creates `path` and every missing folder above it readable by their owner
// only (0700): the program's folders hold screenshots, schemes with
// passwords and logs of what ran. Folders that already exist keep their mode,
// since the user or the system chose it. False when `path` is not a folder
// afterwards.
bool makePrivateFolder(const QString& path);

}  // namespace zt::storage
