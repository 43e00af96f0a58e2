/*
 * Reads and edits INI files without caching: each call reads the whole file again through
 * readLines. Reads and writes share locate, which turns a section and key into line positions, so
 * both agree on which duplicate counts. A write changes or inserts lines in that list and hands
 * all of it to writeLines, which stores the file as UTF-8 with CR LF whatever it was before. The
 * integer methods are thin layers over the string ones.
 */
#include "storage/ini_file.h"

#include "storage/text_file.h"

#include <QFileInfo>

#include <optional>

namespace zt::storage {

namespace {

struct Entry {
    QString key;
    QString value;
};

// Text after the closing bracket is ignored, so "[Main] x" names Main. A line with no "]" is no
// header and is then tried as a key line.
std::optional<QString> sectionName(const QString& trimmedLine)
{
    if (!trimmedLine.startsWith(u'['))
        return std::nullopt;
    const qsizetype close = trimmedLine.indexOf(u']');
    if (close < 0)
        return std::nullopt;
    return trimmedLine.mid(1, close - 1).trimmed();
}

std::optional<Entry> keyEntry(const QString& trimmedLine)
{
    if (trimmedLine.startsWith(u';'))
        return std::nullopt;
    const qsizetype eq = trimmedLine.indexOf(u'=');
    // Also refuses a line that starts with "=", since its key would be empty.
    if (eq <= 0)
        return std::nullopt;
    // Blanks are trimmed before the quotes are looked at, so the value in key = " a " keeps its
    // inner blanks and comes out as " a ".
    QString value = trimmedLine.mid(eq + 1).trimmed();
    // Quotes around a value protect its blanks and are not part of it.
    if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'') && value.back() == value.front())
        value = value.mid(1, value.size() - 2);
    return Entry{trimmedLine.left(eq).trimmed(), value};
}

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// Where a key lives in the lines of an INI file.
struct Location {
    qsizetype sectionLine = -1;  // header of the first matching section
    qsizetype sectionEnd = -1;   // one past its last non-blank line
    qsizetype keyLine = -1;      // first matching key inside it
};

// For "[A]", "x=1", "", "[B]" and section A, sectionLine is 0 and sectionEnd is 2: a new key goes
// in before the blank line, not after it. Positions stay -1 when nothing matches.
Location locate(const QStringList& lines, const QString& section, const QString& key)
{
    Location where;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const QString line = lines.at(i).trimmed();
        if (const auto name = sectionName(line)) {
            // The next header of whatever name ends the search, so a second section of the same
            // name is not looked at.
            if (where.sectionLine >= 0)
                break;
            if (sameName(*name, section)) {
                where.sectionLine = i;
                where.sectionEnd = i + 1;
            }
            continue;
        }
        if (where.sectionLine < 0)
            continue;
        if (!line.isEmpty())
            where.sectionEnd = i + 1;
        if (where.keyLine < 0) {
            if (const auto entry = keyEntry(line); entry && sameName(entry->key, key))
                where.keyLine = i;
        }
    }
    return where;
}

// The base is given explicitly, so "010" is 10 and not octal. Hexadecimal is read unsigned and
// then converted, which lets "$FFFFFFFF" stand for -1.
std::optional<int> parseInt(const QString& text)
{
    bool ok = false;
    int value = 0;
    if (text.startsWith(u'$'))
        value = int(text.mid(1).toUInt(&ok, 16));
    else if (text.startsWith(QLatin1String("0x"), Qt::CaseInsensitive))
        value = int(text.mid(2).toUInt(&ok, 16));
    else
        value = text.toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

}  // namespace

QString IniFile::readString(const QString& section, const QString& key, const QString& fallback) const
{
    const QStringList lines = readLines(path_);
    const Location where = locate(lines, section, key);
    if (where.keyLine < 0)
        return fallback;
    // Dereferencing is sound because locate sets keyLine only where keyEntry succeeded on this
    // same trimmed line.
    return keyEntry(lines.at(where.keyLine).trimmed())->value;
}

int IniFile::readInt(const QString& section, const QString& key, int fallback) const
{
    const QString text = readString(section, key);
    // An absent key and a key with an empty value look alike here, and both give the fallback.
    if (text.isEmpty())
        return fallback;
    return parseInt(text).value_or(fallback);
}

bool IniFile::writeString(const QString& section, const QString& key, const QString& value)
{
    bool ok = true;
    QStringList lines = readLines(path_, &ok);
    // An unreadable existing file is not replaced: its other lines would be lost.
    if (!ok && QFileInfo::exists(path_))
        return false;
    const QString entry = key + u'=' + value;
    const Location where = locate(lines, section, key);
    // Three cases: replace the key's line, add to the existing section, or append a new section at
    // the end. A missing file has no lines and takes the last one.
    if (where.keyLine >= 0)
        lines[where.keyLine] = entry;
    else if (where.sectionLine >= 0)
        lines.insert(where.sectionEnd, entry);
    else
        lines << (u'[' + section + u']') << entry;
    return writeLines(path_, lines);
}

bool IniFile::writeInt(const QString& section, const QString& key, int value)
{
    return writeString(section, key, QString::number(value));
}

}  // namespace zt::storage
