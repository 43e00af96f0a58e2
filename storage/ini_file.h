#pragma once
// Windows-style INI files: [Section] headers and key=value lines.
#include <QString>

namespace zt::storage {

class IniFile {
public:
    explicit IniFile(QString path) : path_(std::move(path)) {}
    // Missing file, section or key, or a value that is not a number: `fallback`.
    int readInt(const QString& section, const QString& key, int fallback = 0) const;
    QString readString(const QString& section, const QString& key, const QString& fallback = QString()) const;
    // Sets one key, keeping every other line of the file; false when it cannot be written.
    bool writeInt(const QString& section, const QString& key, int value);
    bool writeString(const QString& section, const QString& key, const QString& value);

private:
    QString path_;
};

}  // namespace zt::storage
