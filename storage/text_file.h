#pragma once
// Reading and writing the program's small text files.
#include <QString>
#include <QStringList>

namespace zt::storage {

// The lines of a text file: a line ends at CR LF, a lone CR or a lone LF; a
// final line break adds no line; a NUL byte ends the text. The text is UTF-8
// or, for files made on Windows, Windows-1250 (decodeFileText), so no byte is
// lost. `ok` is false when the file cannot be read.
QStringList readLines(const QString& path, bool* ok = nullptr);

enum class FileAccess { Normal, OwnerOnly };

// Writes each line followed by CR LF, in UTF-8, replacing the file atomically
// (temporary file in the same folder, then rename). False when it failed; the
// old file is then untouched and `error`, when given, has the system's reason.
bool writeLines(const QString& path, const QStringList& lines, FileAccess access = FileAccess::Normal,
                QString* error = nullptr);

}  // namespace zt::storage
