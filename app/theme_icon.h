#pragma once
#include <QIcon>
#include <QString>

namespace zt::app {

// The desktop theme's icon of that name, else the bundled picture (as
// QIcon::fromTheme with a fallback decides). The bundled picture is only read
// when the theme has no such icon: reading an SVG file parses it whole.
QIcon themeIconOr(const QString& themeName, const QString& bundledPath);

}  // namespace zt::app
