#pragma once
// Keyed line files: the first six characters of a line are its key, the rest its value.
#include <QString>
#include <QStringList>

namespace zt::storage {

struct KeyedLines {
    QStringList keys;
    QStringList values;
    // Position of the first key equal to `key` (case-insensitive), or -1.
    int find(const QString& key) const;
    bool contains(const QString& key) const { return find(key) >= 0; }
    // The value of the first equal key, or `fallback`.
    QString value(const QString& key, const QString& fallback = QString()) const;
};

// Sorts the lines when asked (case-insensitive, by the user's locale) and
// splits them into keys and values.
KeyedLines splitKeyedLines(QStringList lines, bool sortFirst);

// Sorts whole lines the way every reader and the configuration writer do.
void sortKeyedLines(QStringList& lines);

}  // namespace zt::storage
