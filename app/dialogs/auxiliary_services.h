#pragma once
// What hangs from the help button and the options menu item, and what runs a
// few seconds after start: the help menu (popupmenu_pomoc) with its pages and
// files, the about box, the options dialog, the update check and the donation
// reminder with their start delays (timer_aktualizacja, Timer_dotacje).
#include "app/startup.h"
#include "app/window_placement.h"
#include "platform/clock.h"
#include "platform/http.h"
#include "platform/shell.h"
#include "services/start_delay.h"
#include "services/update_check.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

class QMenu;
class QMessageBox;
class QWidget;

namespace zt::services {
struct ReminderQuestion;
}

namespace zt::app {

class AboutBox;
class OptionsDialog;
class Pickers;

// The donation reminder's question, asked in the user's language.
std::unique_ptr<QMessageBox> reminderBox(const services::ReminderQuestion& question, const i18n::Catalogue& catalogue,
                                         QWidget* parent);

struct AuxiliaryContext {
    StartupState& state;
    WindowPlacement& placement;
    platform::Shell& shell;
    platform::HttpClient& http;
    const platform::Clock& clock;
    bool spanishUser = false;
    QWidget* mainWindow = nullptr;  // owner of the dialogs and message boxes
    std::function<QPoint()> countdownWindowPos;
    // A task is armed: the automatic update check is skipped, and a check's
    // message waits until the task ends, so nothing covers its countdown.
    std::function<bool()> runArmed;
    // After a confirmed options dialog: relabel the main window, apply the
    // input colour and the clock format.
    std::function<void()> optionsApplied;
    // The reminder was accepted: the program ends.
    std::function<void()> quit;
};

class AuxiliaryServices : public QObject {
    Q_OBJECT
public:
    // `pickers` may be null (the desktop's choosers are used); it must outlive this object.
    explicit AuxiliaryServices(AuxiliaryContext context, Pickers* pickers = nullptr);
    ~AuxiliaryServices() override;

    // End of start-up: the update check runs after 30 ticks of 100 ms, the
    // reminder after 20.
    void startTimers();
    // The owner of the dialogs; set before any of them is first shown.
    void setMainWindow(QWidget* window) { context_.mainWindow = window; }
    void setOptionsApplied(std::function<void()> applied) { context_.optionsApplied = std::move(applied); }
    void setQuit(std::function<void()> quit) { context_.quit = std::move(quit); }
    void setRunArmed(std::function<bool()> armed) { context_.runArmed = std::move(armed); }
    // Activation and the options dialog cancel both for the rest of the run.
    void stopStartTimers();

    void showHelpMenu();
    void showHelpMessage();
    void showOptions();
    void showAbout();
    // The help menu's update item: in portable mode the download page at once.
    void checkForUpdatesFromMenu();
    // CheckForUpdate: starts the check; its message comes when the server
    // has answered, in a box that blocks no other window.
    void checkForUpdates(bool manual);
    void openPage(const QString& address);

    QMenu* helpMenu();
    OptionsDialog* optionsDialog() const;
    AboutBox* aboutBox() const;
    QTimer& updateTimer() { return updateTimer_; }
    QTimer& reminderTimer() { return reminderTimer_; }
    const services::UpdateCheck& updateCheck() const { return updateCheck_; }
    // The update check's message box while it is open.
    QMessageBox* updateMessageBox() const;
    // A check's message waiting for the armed task to end.
    bool updateMessageHeld() const { return heldMessage_.has_value(); }

private:
    void updateTimerTick();
    bool runArmed() const;
    void presentUpdateMessage(const services::UpdateMessage& message);
    void showUpdateMessage(const services::UpdateMessage& message);
    void reminderTimerTick();
    void runReminder();
    void relabelHelpMenu();
    void openHelpFile(const QString& fileName);
    // Opens a page or file with the desktop's opener; says so when that fails.
    void openWithDesktop(const QString& target, const char* failureTextId);
    void showOpenFailure(const QString& target, const QString& textId);
    services::ProjectServer server() const;

    AuxiliaryContext context_;
    std::unique_ptr<Pickers> ownPickers_;
    Pickers* pickers_;
    services::UpdateCheck updateCheck_;
    QTimer updateTimer_;    // timer_aktualizacja
    QTimer reminderTimer_;  // Timer_dotacje
    services::StartDelay updateDelay_{services::kUpdateCheckStartTicks};
    services::StartDelay reminderDelay_{services::kReminderStartTicks};
    QPointer<QMenu> helpMenu_;
    QPointer<OptionsDialog> options_;
    QPointer<AboutBox> about_;
    QPointer<QMessageBox> updateBox_;
    std::optional<services::UpdateMessage> heldMessage_;
    QTimer heldMessageTimer_;  // looks for the end of the armed task
};

}  // namespace zt::app
