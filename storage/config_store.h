#pragma once
// The configuration store: the keys and values of Config/000001.cfg in memory.
#include "storage/keyed_lines.h"

namespace zt::storage {

class ConfigStore {
public:
    // Reads the file (sorted); a missing file gives an empty store.
    bool load(const QString& path);
    bool contains(const QString& key) const { return lines_.contains(key); }
    // The value, or `fallback` when the key is absent.
    QString value(const QString& key, const QString& fallback = QString()) const;
    // True when the key is present and its value is "1".
    bool isOn(const QString& key) const { return value(key) == QStringLiteral("1"); }
    // Replaces the value in place, or appends key and value at the end.
    void set(const QString& key, const QString& value);
    // Writes every key+value line, sorted, CR LF after each. False on failure,
    // with the system's reason in `error` when given.
    bool save(QString* error = nullptr) const;
    QString path() const { return path_; }
    const KeyedLines& lines() const { return lines_; }

private:
    QString path_;
    KeyedLines lines_;
};

}  // namespace zt::storage
