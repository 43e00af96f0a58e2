#include "app/editor/history_combo_box.h"

#include <QAbstractItemView>
#include <QFontMetrics>
#include <QStringListModel>

namespace zt::app {

HistoryComboBox::HistoryComboBox(QWidget* parent)
    : QComboBox(parent), entries_(new QStringListModel(this))
{
    // Plain texts are all a history shows; the list model holds them as one
    // shared list instead of an item per entry.
    setModel(entries_);
}

void HistoryComboBox::setItems(const QStringList& items)
{
    clear();
    entries_->setStringList(items);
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
