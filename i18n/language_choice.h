#pragma once
// What the first-run language chooser and the options dialog's language list
// show, independent of the widgets that show it.
#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

namespace zt::i18n {

// Title of the chooser, also the options dialog's language group on a Spanish system.
QString languageChooserTitle();

struct LanguageButton {
    QString objectName;
    QString caption;
    QString code;  // lower case; empty for a button that offers no language
    bool enabled = true;
};

// The first line of Lang/000002.es (the Spanish name as Spanish speakers
// write it), or nullopt when the file is missing or has no non-empty first line.
std::optional<QString> spanishLanguageName(const QString& langFolder);

// The chooser's buttons in display order. On a Spanish system the Spanish
// button takes its name from Lang/000002.es when that file provides one.
QList<LanguageButton> languageChooserButtons(bool userLanguageIsSpanish, const QString& langFolder);

struct LanguageList {
    QStringList entries;
    // Replaces the group's catalogue caption when set.
    std::optional<QString> groupCaption;
};

// The options dialog's language entries ("PL - Polski" ...).
LanguageList optionsLanguageList(bool userLanguageIsSpanish, const QString& langFolder);

// The language code an entry of that list stands for, in upper case.
QString languageCodeOfEntry(const QString& entry);

// Index of the first entry whose code equals `code` (any case), or -1.
int languageEntryIndex(const QStringList& entries, const QString& code);

}  // namespace zt::i18n
