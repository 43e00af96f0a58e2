#pragma once
// The language catalogue: texts by six-digit identifier, in the current
// language with English as the fallback.
#include <QHash>
#include <QString>

namespace zt::i18n {

class Catalogue {
public:
    // Loads Lang/000001.<CODE> (code in upper case, file name matched without
    // regard to case) and Lang/000001.en. Missing files leave those lists empty.
    void load(const QString& langFolder, const QString& languageCode);
    // Current language, else English, else "[" + id + "]".
    QString text(const QString& id) const;
    // Two texts joined by CR LF.
    QString joined(const QString& first, const QString& second) const;
    // A caption's text where it is shown as plain text (a title, a hint, a
    // sentence): without the mark of its key letter.
    QString plainText(const QString& id) const;
    QString languageCode() const { return code_; }

    // Texts by case-folded identifier; for a duplicated identifier the entry
    // of the line that sorts first, as a keyed-line lookup finds it.
    using Texts = QHash<QString, QString>;

private:
    QString code_;
    Texts current_;
    Texts english_;
};

// `caption` without the "&" that marks its key letter ("&&" stays one "&").
QString withoutKeyLetter(const QString& caption);

}  // namespace zt::i18n
