#include "app/editor/combo_texts.h"

#include <QComboBox>
#include <QStringListModel>

namespace zt::app {

void setComboTexts(QComboBox& combo, const QStringList& texts)
{
    auto* model = qobject_cast<QStringListModel*>(combo.model());
    if (!model) {
        // The list's own model belongs to the list, which deletes it here.
        model = new QStringListModel(&combo);
        combo.setModel(model);
    }
    combo.clear();
    model->setStringList(texts);
}

}  // namespace zt::app
