#pragma once
// The main window (Form1): the task editor with its panels, menus and live
// displays, the scheme bar and the activation button. The panels are
// Designer forms bound to the task editor model by control name; this class
// holds the frame: the keyboard rules, what closing does and the first show.
#include "app/editor/button_pictures.h"
#include "app/editor/editor_context.h"
#include "app/editor/named_children.h"

#include <QMainWindow>
#include <functional>
#include <memory>
#include <optional>

class QPushButton;

namespace zt::i18n {
class Catalogue;
}

namespace zt::app {

class EditorBinder;
class EditorButtons;
class EditorMenus;
class LiveDisplays;
class RefusalDisplay;
class SoundPreview;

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
        // The buttons' pictures, made on another thread while the window
        // builds its widgets; without it the window makes them itself.
        std::function<ButtonPictures()> buttonPictures;
    };

    MainWindow(Callbacks callbacks, EditorContext context, QWidget* parent = nullptr);
    ~MainWindow() override;

    // Sets every caption and hint from the catalogue.
    void applyTexts(const i18n::Catalogue& catalogue);
    // While the hot-key field has the focus, F1, F2 and Esc are recorded, not
    // acted on; the window also sees the field's focus itself.
    void setHotKeyFieldFocused(bool focused) { hotKeyFocused_ = focused; }
    // The scheme named on the command line, selected and started at the first show.
    void setCommandLineScheme(const QString& argument) { commandLineScheme_ = argument; }
    // A task file that stopped part-way at start-up, reported at the first show.
    void setStartupReport(const task::TaskFileResult& report) { startupReport_ = report; }
    void setInputFieldColour(std::optional<std::uint32_t> colour);
    void setTwelveHourClock(bool twelveHour);
    // Activation stops the preview and shows its play button again.
    void stopSoundPreview();
    // The autoload check marks as the options menu shows them.
    task::AutoloadChoice autoloadChoice() const;
    // Shows the model in every control (after a change outside the editor's handlers).
    void refresh();

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void moveEvent(QMoveEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void hideEvent(QHideEvent* event) override;

private:
    void setIcons(const ButtonPictures& pictures);
    void pressEnterIn(QWidget* focus);
    void firstShow();

    Callbacks callbacks_;
    EditorContext context_;
    QPushButton* activateButton_ = nullptr;  // btn_Aktywuj
    NamedChildren named_{*this};
    std::unique_ptr<EditorBinder> binder_;
    std::unique_ptr<RefusalDisplay> refusals_;
    std::unique_ptr<SoundPreview> preview_;
    std::unique_ptr<LiveDisplays> live_;
    std::unique_ptr<EditorMenus> menus_;
    std::unique_ptr<EditorButtons> buttons_;
    QString commandLineScheme_;
    task::TaskFileResult startupReport_;
    bool hotKeyFocused_ = false;
    bool shownOnce_ = false;
    bool textsApplied_ = false;
};

}  // namespace zt::app
