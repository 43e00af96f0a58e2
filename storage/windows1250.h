#pragma once
// Decoding of the Central European Windows code page, used for files that
// are not valid UTF-8.
#include <QByteArray>
#include <QString>

namespace zt::storage {

// Every byte becomes one character; the five bytes the code page leaves
// undefined map to the control characters of the same value.
QString decodeWindows1250(const QByteArray& bytes);

}  // namespace zt::storage
