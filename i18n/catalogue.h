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
    QString languageCode() const { return code_; }

    // Texts by case-folded identifier; for a duplicated identifier the entry
    // of the line that sorts first, as a keyed-line lookup finds it.
    using Texts = QHash<QString, QString>;

private:
    QString code_;
    Texts current_;
    Texts english_;
};

}  // namespace zt::i18n
