#pragma once
// The main window (Form1). The task editor's panels bind to the task editor
// model; this class holds the frame: the top bar, the activation button, the
// keyboard rules and what closing does.
#include <QMainWindow>
#include <functional>

class QToolButton;
class QPushButton;

namespace zt::i18n {
class Catalogue;
}

namespace zt::app {

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    struct Callbacks {
        std::function<void()> about;        // F1, help menu's about item
        std::function<void()> activate;     // F2, btn_Aktywuj
        std::function<bool()> escCloses;    // configuration key "000013" is "1"
        std::function<bool()> mayClose;     // false refuses the close (a protected armed task)
        std::function<void()> moved;        // a move of the window ended
        std::function<void()> showHelpMenu;       // SpeedButton8: popupmenu_pomoc at the cursor
        std::function<void()> showOptionsDialog;  // the options menu's item: fm_opcje
    };

    explicit MainWindow(Callbacks callbacks, QWidget* parent = nullptr);

    // Sets every caption and hint from the catalogue.
    void applyTexts(const i18n::Catalogue& catalogue);
    // The hot-key field has the focus: F1, F2 and Esc are recorded, not acted on.
    void setHotKeyFieldFocused(bool focused) { hotKeyFocused_ = focused; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;

private:
    Callbacks callbacks_;
    QToolButton* helpButton_;      // SpeedButton8
    QToolButton* optionsButton_;   // SpeedButton7
    QPushButton* activateButton_;  // btn_Aktywuj
    bool hotKeyFocused_ = false;
};

}  // namespace zt::app
