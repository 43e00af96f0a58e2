#pragma once
// The texts of the main window's controls, taken from the catalogue after each
// load, as data the window walks through by control object name.
#include "i18n/catalogue.h"

#include <QList>
#include <QStringList>

#include <optional>

namespace zt::i18n {

struct ControlText {
    QString control;                 // object name of the control or menu item
    std::optional<QString> caption;  // caption, or the text of an edit field
    std::optional<QString> hint;
    // List entries. ComboBox5 is emptied and refilled with them; the entries of
    // ComboBox8 are replaced in place. The selected index stays as it was.
    QStringList items;
};

QList<ControlText> mainWindowTexts(const Catalogue& catalogue);

}  // namespace zt::i18n
