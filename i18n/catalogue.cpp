#include "i18n/catalogue.h"

#include "i18n/lang_files.h"
#include "storage/text_file.h"

namespace zt::i18n {

namespace {

storage::KeyedLines loadCatalogueFile(const QString& langFolder, const QString& code)
{
    const QString path = findFileIgnoringCase(langFolder, QStringLiteral("000001.") + code);
    if (path.isEmpty())
        return {};
    return storage::splitKeyedLines(storage::readLines(path), true);
}

}  // namespace

void Catalogue::load(const QString& langFolder, const QString& languageCode)
{
    code_ = languageCode.toUpper();
    const QString english = QStringLiteral("en");
    english_ = loadCatalogueFile(langFolder, english);
    current_ = code_ == english.toUpper() ? english_ : loadCatalogueFile(langFolder, code_);
}

QString Catalogue::text(const QString& id) const
{
    if (const int i = current_.find(id); i >= 0)
        return current_.values.at(i);
    if (const int i = english_.find(id); i >= 0)
        return english_.values.at(i);
    return u'[' + id + u']';
}

QString Catalogue::joined(const QString& first, const QString& second) const
{
    return text(first) + QStringLiteral("\r\n") + text(second);
}

}  // namespace zt::i18n
