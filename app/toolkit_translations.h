#pragma once
// The toolkit's own texts (the buttons of message boxes, the file and colour
// choosers, the context menus of text fields) in the program's language.
#include <QString>
#include <QTranslator>

namespace zt::app {

class ToolkitTranslations {
public:
    // Follows the catalogue's language code ("PL", "NL", "ES", "EN"); English,
    // or a language the toolkit has no translation for, leaves its own texts.
    void apply(const QString& languageCode);

private:
    QTranslator translator_;
    bool installed_ = false;
};

}  // namespace zt::app
