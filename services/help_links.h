#pragma once
// What the help menu and the about box open: the Help folder's text files by
// language, the help message and the suggestions mail.
#include "i18n/catalogue.h"

#include <QString>

namespace zt::services {

// File names in the Help folder for a language code (any case).
QString licenceFileName(const QString& languageCode);
QString changeLogFileName(const QString& languageCode);

// The help message: two catalogue texts on two lines.
QString helpMessageText(const i18n::Catalogue& catalogue);

// A "mailto:" link to `mailbox` with the suggestions subject of the language;
// empty when the mailbox is not an address.
QString suggestionsMailto(const QString& mailbox, const QString& languageCode);

}  // namespace zt::services
