#pragma once
// The Qt side of the scheduler's CountdownView: the countdown window, the
// password prompt, the four result windows, the tray icon, the application
// icon and the main window's presence, each shown as the Screen says.
// Each window and the tray icon is built the first time it is shown or asked
// for, and then shows the last Screen: a program that never runs a task never
// builds them.
#include "app/run/countdown_window.h"
#include "app/run/message_window.h"
#include "app/run/password_prompt.h"
#include "app/run/status_window.h"
#include "app/run/tray_icon.h"
#include "app/run/tray_presence.h"
#include "engine/countdown_view.h"

#include <functional>
#include <memory>
#include <optional>

namespace zt::i18n {
class Catalogue;
}

namespace zt::app {
class WindowPlacement;
}

namespace zt::app::run {

class RunView : public engine::CountdownView {
public:
    struct Hooks {
        std::function<void()> previewStopped;  // the editor shows its play button again
        std::function<void()> quit;            // ends the program
        std::function<void()> rendered;        // after each change the scheduler shows
        // Each window, just built, for its owner to connect.
        std::function<void(CountdownWindow&)> countdownBuilt;
        std::function<void(PasswordPrompt&)> promptBuilt;
        std::function<void(actions::ResultWindowKind, ResultWindowFrame&)> resultWindowBuilt;
        std::function<void(TrayIcon&)> trayBuilt;
    };

    // `mainWindow` may be null (tests). `placement` may be null: the window is centred.
    RunView(const i18n::Catalogue& catalogue, const QString& configFolder, QWidget* mainWindow,
            WindowPlacement* placement, Hooks hooks);
    ~RunView() override;

    void render(const engine::Screen& screen) override;
    void showWarning(const QString& text, const QString& caption) override;
    bool askYesNo(const QString& text, const QString& caption) override;
    void placeCountdown() override;
    void saveCountdownPosition() override;
    void minimizeApplication() override;
    void restoreApplication() override;
    void bringApplicationToFront() override;
    void focusCountdown() override;
    void alertCountdown() override;
    void focusResultWindow(actions::ResultWindowKind kind) override;
    void clearPasswordEntry() override;
    void previewStopped() override;
    void quit() override;

    // Each builds its window if it does not exist yet.
    CountdownWindow& countdown();
    PasswordPrompt& prompt();
    MessageWindow& messageWindow();
    StatusWindow& soundWindow();
    StatusWindow& programWindow();
    StatusWindow& closeProgramWindow();
    ResultWindowFrame& resultWindow(actions::ResultWindowKind kind);
    TrayIcon& tray();
    // Whether the tray icon is on the panel (false while it was never built).
    bool trayIconVisible() const;

    // While set, the scheduler's warnings go there instead of a message box
    // (a task from the command line reports on the terminal).
    void setWarningSink(std::function<void(const QString& text)> sink) { warningSink_ = std::move(sink); }
    // While held, the main window is not shown whatever the screen says: a
    // task from the command line that is refused must end with no window at
    // all, not one that flashes up while the refusal renders.
    void holdMainWindowBack(bool held) { mainWindowHeldBack_ = held; }

    // Mode 2 needs a tray; without one the run is shown as in mode 1.
    void setTrayAvailableForTesting(std::optional<bool> available) { trayOverride_ = available; }

private:
    bool trayAvailable();
    void renderShell(const engine::ShellScreen& shell);
    void renderCountdown(const engine::CountdownScreen& countdown, const engine::ShellScreen& shell);
    void updateCountdownTitle();
    void iconifyCountdown();
    void setCountdownTakesFocus(bool takesFocus);
    void renderResults(const engine::Screen& s);
    void resultWindowBuilt(actions::ResultWindowKind kind);
    StatusWindow& statusWindow(std::unique_ptr<StatusWindow>& window, const char* name, actions::ResultWindowKind kind);
    // The windows that exist, for the calls that reach them all.
    QList<QWidget*> builtWindows() const;

    const i18n::Catalogue& catalogue_;
    QWidget* mainWindow_;
    WindowPlacement* placement_;
    Hooks hooks_;
    std::function<void(const QString& text)> warningSink_;
    bool mainWindowHeldBack_ = false;
    QString configFolder_;
    std::optional<engine::Screen> last_;
    std::unique_ptr<CountdownWindow> countdown_;
    std::unique_ptr<PasswordPrompt> prompt_;
    std::unique_ptr<MessageWindow> message_;
    std::unique_ptr<StatusWindow> sound_;
    std::unique_ptr<StatusWindow> program_;
    std::unique_ptr<StatusWindow> closeProgram_;
    std::unique_ptr<TrayIcon> tray_;
    std::optional<engine::IconColour> iconColour_;
    std::optional<bool> skipTaskbar_;
    bool noTrayIconified_ = false;
    std::optional<bool> trayOverride_;
    std::unique_ptr<TrayPresence> trayPresence_;  // made when a run first asks for the tray
    QString countdownCaption_;
    QString appTitle_;
    QString iconName_;
};

}  // namespace zt::app::run
