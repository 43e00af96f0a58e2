#pragma once
// A drop-down list of the editor that opens wide enough for its longest
// entry: the width of the widest entry's text plus 20 pixels, never narrower
// than the field itself.
#include <QComboBox>

namespace zt::app {

class HistoryComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit HistoryComboBox(QWidget* parent = nullptr);

    // The width the list gets when it opens.
    int dropDownWidth() const;
    void showPopup() override;
};

}  // namespace zt::app
