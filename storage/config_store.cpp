/*
 * Holds a keyed line file in memory between load and save. Changes made with set reach the disk
 * only through save, which writes to the path load remembered.
 */
#include "storage/config_store.h"

#include "storage/text_file.h"

namespace zt::storage {

bool ConfigStore::load(const QString& path)
{
    // Kept even when reading fails, so a store begun from a missing file can still be saved there.
    path_ = path;
    bool ok = false;
    lines_ = splitKeyedLines(readLines(path, &ok), true);
    return ok;
}

QString ConfigStore::value(const QString& key, const QString& fallback) const
{
    return lines_.value(key, fallback);
}

void ConfigStore::set(const QString& key, const QString& value)
{
    const int i = lines_.find(key);
    if (i >= 0) {
        lines_.values[i] = value;
        return;
    }
    // save joins key and value with no separator, so a new key needs exactly six characters to
    // split the same way on the next load.
    lines_.keys.append(key);
    lines_.values.append(value);
}

bool ConfigStore::save(QString* error) const
{
    if (path_.isEmpty())
        return false;
    QStringList lines;
    lines.reserve(lines_.keys.size());
    for (qsizetype i = 0; i < lines_.keys.size(); ++i)
        lines.append(lines_.keys.at(i) + lines_.values.at(i));
    sortKeyedLines(lines);
    return writeLines(path_, lines, FileAccess::Normal, error);
}

}  // namespace zt::storage
