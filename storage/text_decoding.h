#pragma once
// Which encoding a text file of the program is in: UTF-8, as the program
// writes it, or the Central European Windows code page of files made on
// Windows.
#include <QByteArray>
#include <QString>

namespace zt::storage {

// The text of a file's bytes. Bytes that are not valid UTF-8 are Windows-1250.
// Valid UTF-8 is not proof enough: a few pairs of Polish capitals in that code
// page ("ÓŁ", "ÓŻ", "ĘŹ" ...) are also valid UTF-8 and would read as Cyrillic
// or phonetic letters. So both readings are weighed by what the other one
// would leave behind, and the Windows one wins only when it is the cleaner:
//  - read as UTF-8, Windows bytes give control characters, phonetic letters,
//    or letters of another script inside a Latin word ("PӣNOC");
//  - read as Windows-1250, UTF-8 bytes give letters followed by punctuation
//    ("Ä…", "Ă©"), capitals inside lower-case words ("KrakĂłw") and the bytes
//    the code page leaves undefined.
// With `markedUtf8` (the file began with a UTF-8 byte-order mark) valid UTF-8
// is taken as it is.
QString decodeFileText(const QByteArray& bytes, bool markedUtf8 = false);

}  // namespace zt::storage
