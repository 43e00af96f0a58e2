#pragma once
#include <QStringList>

class QComboBox;

namespace zt::app {

// Puts `texts` into a drop-down list of plain texts, unless it holds them
// already (its current entry and text then stay as they are). After a change
// the first entry is the current one, as after clear() and addItems().
// A list with a string list model takes `texts` as one shared list, so a list
// of a thousand entries costs no item object each and is compared at once
// while it is unchanged (the scheme list and the histories have one); other
// lists are read and refilled entry by entry.
void setComboTexts(QComboBox& combo, const QStringList& texts);

}  // namespace zt::app
