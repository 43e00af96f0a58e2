#pragma once
// Shared by the fuzz targets: the readers under test take paths, so each input
// becomes a file in one scratch folder that lives as long as the fuzzer.
#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace zt::fuzz {

inline const QTemporaryDir& scratch()
{
    static const QTemporaryDir dir;
    if (!dir.isValid())
        std::abort();
    return dir;
}

inline QString scratchPath(const QString& name)
{
    return scratch().filePath(name);
}

// Writes the input as the file `name` in the scratch folder and returns its path.
inline QString writeInput(const QString& name, const std::uint8_t* data, std::size_t size)
{
    const QString path = scratchPath(name);
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        std::abort();
    file.write(reinterpret_cast<const char*>(data), qint64(size));
    return path;
}

inline QByteArray bytes(const std::uint8_t* data, std::size_t size)
{
    return QByteArray(reinterpret_cast<const char*>(data), qsizetype(size));
}

// Text as the program gets it from a file: UTF-8 where valid.
inline QString text(const std::uint8_t* data, std::size_t size)
{
    return QString::fromUtf8(reinterpret_cast<const char*>(data), qsizetype(size));
}

// A failed property of the code under test: the fuzzer reports it as a crash.
#define ZT_FUZZ_CHECK(condition) \
    do {                         \
        if (!(condition))        \
            std::abort();        \
    } while (false)

}  // namespace zt::fuzz
