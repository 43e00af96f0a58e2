/*
 * Loads two hash tables, one for the chosen language and one for English, and answers lookups from
 * them in that order. Keys are case-folded both when stored and when looked up, so the two sides
 * must keep folding alike. Before load() both tables are empty and each lookup gives the bracketed
 * identifier.
 */
#include "i18n/catalogue.h"

#include "i18n/lang_files.h"
#include "storage/keyed_lines.h"
#include "storage/text_file.h"

namespace zt::i18n {

namespace {

Catalogue::Texts loadCatalogueFile(const QString& langFolder, const QString& code)
{
    const QString path = findFileIgnoringCase(langFolder, QStringLiteral("000001.") + code);
    if (path.isEmpty())
        return {};
    const storage::KeyedLines lines = storage::splitKeyedLines(storage::readLines(path), true);
    Catalogue::Texts texts;
    texts.reserve(lines.keys.size());
    for (qsizetype i = 0; i < lines.keys.size(); ++i) {
        // Keys that differ only in case meet after folding; the check below keeps the first in
        // sorted order.
        const QString key = lines.keys.at(i).toCaseFolded();
        if (!texts.contains(key))
            texts.insert(key, lines.values.at(i));
    }
    return texts;
}

}  // namespace

void Catalogue::load(const QString& langFolder, const QString& languageCode)
{
    code_ = languageCode.toUpper();
    const QString english = QStringLiteral("en");
    english_ = loadCatalogueFile(langFolder, english);
    // For English the table is reused, so the file is not read twice.
    current_ = code_ == english.toUpper() ? english_ : loadCatalogueFile(langFolder, code_);
}

QString Catalogue::text(const QString& id) const
{
    const QString key = id.toCaseFolded();
    // An entry with an empty text counts as found and does not fall back to English.
    if (const auto it = current_.constFind(key); it != current_.constEnd())
        return *it;
    if (const auto it = english_.constFind(key); it != english_.constEnd())
        return *it;
    return u'[' + id + u']';
}

QString Catalogue::joined(const QString& first, const QString& second) const
{
    return text(first) + QStringLiteral("\r\n") + text(second);
}

QString Catalogue::plainText(const QString& id) const
{
    return withoutKeyLetter(text(id));
}

QString withoutKeyLetter(const QString& caption)
{
    QString plain;
    plain.reserve(caption.size());
    for (qsizetype i = 0; i < caption.size(); ++i) {
        // Skips the mark and copies what follows unexamined: "A && &B" becomes "A & B". A final
        // "&" has nothing to mark and stays.
        if (caption.at(i) == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        plain.append(caption.at(i));
    }
    return plain;
}

}  // namespace zt::i18n
