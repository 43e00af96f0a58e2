/*
 * Rebuilds a drop-down list only when its entries differ from the wanted ones; order and number
 * count too, so the same texts in another order are a change.
 */
#include "app/editor/combo_texts.h"

#include <QComboBox>
#include <QStringListModel>

namespace zt::app {

void setComboTexts(QComboBox& combo, const QStringList& texts)
{
    if (auto* model = qobject_cast<QStringListModel*>(combo.model())) {
        if (model->stringList() == texts)
            return;
        combo.clear();
        model->setStringList(texts);
        return;
    }
    QStringList shown;
    shown.reserve(combo.count());
    for (int i = 0; i < combo.count(); ++i)
        shown.append(combo.itemText(i));
    if (shown == texts)
        return;
    combo.clear();
    combo.addItems(texts);
}

}  // namespace zt::app
