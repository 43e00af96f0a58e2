/*
 * Picks an icon, treating a theme icon that is non-null but has no sizes as missing.
 */
#include "app/theme_icon.h"

namespace zt::app {

QIcon themeIconOr(const QString& themeName, const QString& bundledPath)
{
    const QIcon themed = QIcon::fromTheme(themeName);
    if (!themed.isNull() && !themed.availableSizes().isEmpty())
        return themed;
    return QIcon(bundledPath);
}

}  // namespace zt::app
