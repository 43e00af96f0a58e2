#include "storage/folder_names.h"

#ifdef _WIN32
#include <QDirIterator>
#else
#include <QFile>

#include <cstring>
#include <dirent.h>
#endif

namespace zt::storage {

#ifdef _WIN32

QStringList folderNamesEndingWith(const QString& folder, QLatin1StringView suffix)
{
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::System | QDir::Hidden | QDir::NoDotAndDotDot);
    while (it.hasNext()) {
        it.next();
        if (it.fileName().endsWith(suffix, Qt::CaseSensitive))
            names.append(it.fileName());
    }
    return names;
}

#else

QStringList folderNamesEndingWith(const QString& folder, QLatin1StringView suffix)
{
    QStringList names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    if (!dir)
        return names;
    // File names are bytes; the suffix is compared as bytes first, so only
    // the names that end in it are decoded (the suffix is plain ASCII, which
    // decodes to itself at the end of any name).
    const std::size_t suffixLength = std::size_t(suffix.size());
    while (const dirent* entry = readdir(dir)) {
        const std::size_t length = std::strlen(entry->d_name);
        if (length < suffixLength || std::memcmp(entry->d_name + length - suffixLength, suffix.data(), suffixLength) != 0)
            continue;
        if (std::strcmp(entry->d_name, ".") == 0 || std::strcmp(entry->d_name, "..") == 0)
            continue;
        QString name = QFile::decodeName(QByteArray::fromRawData(entry->d_name, qsizetype(length)));
        if (name.endsWith(suffix, Qt::CaseSensitive))
            names.append(std::move(name));
    }
    closedir(dir);
    return names;
}

#endif

}  // namespace zt::storage
