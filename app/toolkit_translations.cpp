/*
 * Swaps a single translator in and out of the application as the language changes.
 */
#include "app/toolkit_translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>

namespace zt::app {

void ToolkitTranslations::apply(const QString& languageCode)
{
    // Removed first, so that English or a failed load leaves no earlier language installed.
    if (installed_) {
        QCoreApplication::removeTranslator(&translator_);
        installed_ = false;
    }
    const QString code = languageCode.toLower();
    if (code.isEmpty() || code == QLatin1String("en"))
        return;
    if (translator_.load(QStringLiteral("qtbase_") + code, QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
        installed_ = QCoreApplication::installTranslator(&translator_);
}

}  // namespace zt::app
