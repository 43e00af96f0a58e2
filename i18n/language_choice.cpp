/*
 * Supplies the language names and codes for two places, a row of chooser buttons and a list of
 * options entries. Both start from fixed names and, on a Spanish system, swap the Spanish one for
 * the first line of a file in the Lang folder if it can be had. The list entries carry their code
 * in their first two letters, which is how the last two functions get from an entry to a code and
 * back.
 */
#include "i18n/language_choice.h"

#include "i18n/lang_files.h"
#include "storage/text_file.h"

namespace zt::i18n {

namespace {

QString spanishFilePath(const QString& langFolder)
{
    return findFileIgnoringCase(langFolder, QStringLiteral("000002.es"));
}

}  // namespace

QString languageChooserTitle()
{
    return QStringLiteral("Language / Idioma / Taal / Jezyk / Sprache");
}

std::optional<QString> spanishLanguageName(const QString& langFolder)
{
    const QString path = spanishFilePath(langFolder);
    if (path.isEmpty())
        return std::nullopt;
    const QStringList lines = storage::readLines(path);
    if (lines.isEmpty() || lines.first().isEmpty())
        return std::nullopt;
    return lines.first();
}

QList<LanguageButton> languageChooserButtons(bool userLanguageIsSpanish, const QString& langFolder)
{
    QList<LanguageButton> buttons = {
        {QStringLiteral("BitBtn2"), QStringLiteral("English"), QStringLiteral("en"), true},
        {QStringLiteral("BitBtn1"), QStringLiteral("Espanol"), QStringLiteral("es"), true},
        {QStringLiteral("BitBtn3"), QStringLiteral("Nederlands"), QStringLiteral("nl"), true},
        {QStringLiteral("BitBtn4"), QStringLiteral("Polski"), QStringLiteral("pl"), true},
        {QStringLiteral("BitBtn5"), QStringLiteral("Deutsch"), QString(), false},
    };
    if (userLanguageIsSpanish) {
        if (const auto name = spanishLanguageName(langFolder))
            buttons[1].caption = *name;
    }
    return buttons;
}

LanguageList optionsLanguageList(bool userLanguageIsSpanish, const QString& langFolder)
{
    LanguageList list;
    list.entries = {
        QStringLiteral("PL - Polski"),
        QStringLiteral("EN - English"),
        QStringLiteral("NL - Nederlands       "),
        QStringLiteral("ES - Espanol"),
    };
    // The group caption depends only on the file being there, so a file with an empty first line
    // still changes it while entry 3 keeps its built-in name.
    if (userLanguageIsSpanish && !spanishFilePath(langFolder).isEmpty()) {
        list.groupCaption = languageChooserTitle();
        if (const auto name = spanishLanguageName(langFolder))
            list.entries[3] = QStringLiteral("ES - ") + *name;
    }
    return list;
}

QString languageCodeOfEntry(const QString& entry)
{
    return entry.left(2).toUpper();
}

int languageEntryIndex(const QStringList& entries, const QString& code)
{
    for (qsizetype i = 0; i < entries.size(); ++i) {
        // Both sides are upper-cased, so "es" finds "ES - Espanol" at index 3 of the options list.
        if (languageCodeOfEntry(entries.at(i)) == code.toUpper())
            return int(i);
    }
    return -1;
}

}  // namespace zt::i18n
