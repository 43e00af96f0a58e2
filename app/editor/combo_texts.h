#pragma once
#include <QStringList>

class QComboBox;

namespace zt::app {

// Replaces every entry of a drop-down list of plain texts at once. The list
// gets a string list model on first use, which takes `texts` as one shared
// list: the scheme list and the histories hold up to a thousand entries, and
// adding them one by one made an item object each at every start. As after
// clear() and addItems(), the first entry becomes the current one.
// Only for lists whose entries carry nothing but their text.
void setComboTexts(QComboBox& combo, const QStringList& texts);

}  // namespace zt::app
