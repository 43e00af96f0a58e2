#include "app/editor/history_combo_box.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStringListModel>

namespace zt::app {

HistoryComboBox::HistoryComboBox(QWidget* parent)
    : QComboBox(parent)
{
    // A history's entries are plain texts, held as one shared list (see
    // setComboTexts). Set before the list becomes editable: replacing the
    // model of an editable list rewires its completer, which costs more than
    // the list itself.
    setModel(new QStringListModel(this));
}

int HistoryComboBox::dropDownWidth() const
{
    const QFontMetrics metrics(view()->font());
    int width = 0;
    for (int i = 0; i < count(); ++i) {
        const int textWidth = metrics.horizontalAdvance(itemText(i));
        if (textWidth > width)
            width = textWidth + 20;
    }
    return width;
}

void HistoryComboBox::showPopup()
{
    view()->setMinimumWidth(dropDownWidth());
    QComboBox::showPopup();
}

}  // namespace zt::app
