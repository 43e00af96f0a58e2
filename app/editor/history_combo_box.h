#pragma once
// A drop-down list of the editor that opens wide enough for its longest
// entry: the width of the widest entry's text plus 20 pixels, never narrower
// than the field itself.
#include <QComboBox>

class QStringListModel;

namespace zt::app {

class HistoryComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit HistoryComboBox(QWidget* parent = nullptr);

    // Replaces every entry at once. A history holds up to a thousand entries,
    // and adding them one by one made an item object each at every start.
    // As after clear() and addItems(), the first entry becomes the current one.
    void setItems(const QStringList& items);

    // The width the list gets when it opens.
    int dropDownWidth() const;
    void showPopup() override;

private:
    QStringListModel* entries_;
};

}  // namespace zt::app
