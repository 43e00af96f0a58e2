/*
 * Splits fixed-width keyed lines into two parallel lists and looks keys up in them. An index from
 * find is valid in both lists, so keys and values must be changed together and stay equally long.
 * Lookup is a linear scan, hence the order fixed by sorting decides which duplicate is found.
 */
#include "storage/keyed_lines.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace zt::storage {

namespace {
constexpr qsizetype kKeyLength = 6;
}

int KeyedLines::find(const QString& key) const
{
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (keys.at(i).compare(key, Qt::CaseInsensitive) == 0)
            return int(i);
    }
    return -1;
}

QString KeyedLines::value(const QString& key, const QString& fallback) const
{
    const int i = find(key);
    return i >= 0 ? values.at(i) : fallback;
}

// Whole lines are compared, so lines with equal keys are ordered by their values: "000001b",
// "000001a" puts the value "a" first.
void sortKeyedLines(QStringList& lines)
{
    QCollator collator(QLocale::system());
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    collator.setNumericMode(false);
    // Stable, so that lines the collator deems equal keep the file's order
    // and every reader settles duplicates the same way.
    std::stable_sort(lines.begin(), lines.end(),
                     [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
}

KeyedLines splitKeyedLines(QStringList lines, bool sortFirst)
{
    if (sortFirst)
        sortKeyedLines(lines);
    KeyedLines split;
    split.keys.reserve(lines.size());
    split.values.reserve(lines.size());
    for (const QString& line : lines) {
        split.keys.append(line.left(kKeyLength));
        // A line of six characters or fewer is all key, but still gets an empty value to keep the
        // lists aligned.
        split.values.append(line.size() > kKeyLength ? line.mid(kKeyLength) : QString());
    }
    return split;
}

}  // namespace zt::storage
