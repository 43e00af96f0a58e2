#pragma once
// The options dialog (fm_opcje): the only editor of the configuration store.
// Every opening refills it from the store and "000001.ini"; OK stores, applies
// and saves; Cancel, Esc or the close box leave everything as it was.
#include "app/startup.h"
#include "app/window_placement.h"
#include "platform/shell.h"

#include <QDialog>
#include <cstdint>
#include <functional>
#include <memory>

namespace Ui {
class OptionsDialog;
}

namespace zt::app {

class Pickers;

struct OptionsContext {
    StartupState& state;  // configuration store, catalogue, folders and derived settings
    WindowPlacement& placement;
    platform::Shell& shell;
    Pickers& pickers;
    bool spanishUser = false;
    std::function<QPoint()> mainWindowPos;
    std::function<QPoint()> countdownWindowPos;
    // The pending update check and reminder of this run are cancelled.
    std::function<void()> stopStartTimers;
    // After OK: the new language, input colour and clock reach the main window.
    std::function<void()> applied;
    // The address named by the error box of a failed text application.
    QString contactPage;
};

class OptionsDialog : public QDialog {
    Q_OBJECT
public:
    OptionsDialog(OptionsContext context, QWidget* parent);
    ~OptionsDialog() override;

    // Fills the dialog from the store and shows it, modal over the main window.
    void openDialog();
    // OK: stores, applies, saves, closes.
    void confirm();

protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool applyTexts();
    void fillFromStore();
    void chooseScreenshotKind(bool oneFile);
    void setShapeColour(std::uint32_t colour);
    void syncColourControls();
    void chooseFile();
    void chooseFolder();
    void openScreenshotFolder();
    void chooseColour();

    OptionsContext context_;
    std::unique_ptr<Ui::OptionsDialog> ui_;
    std::uint32_t shapeColour_ = 0;
};

}  // namespace zt::app
