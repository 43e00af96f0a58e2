#pragma once
// The Qt side of the scheduler's CountdownView: the countdown window, the
// password prompt, the four result windows, the tray icon, the application
// icon and the main window's presence, each shown as the Screen says.
#include "app/run/countdown_window.h"
#include "app/run/message_window.h"
#include "app/run/password_prompt.h"
#include "app/run/status_window.h"
#include "app/run/tray_icon.h"
#include "engine/countdown_view.h"

#include <functional>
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
    };

    // `mainWindow` may be null (tests). `placement` may be null: the window is centred.
    RunView(const i18n::Catalogue& catalogue, const QString& configFolder, QWidget* mainWindow,
            WindowPlacement* placement, Hooks hooks);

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

    CountdownWindow& countdown() { return countdown_; }
    PasswordPrompt& prompt() { return prompt_; }
    MessageWindow& messageWindow() { return message_; }
    StatusWindow& soundWindow() { return sound_; }
    StatusWindow& programWindow() { return program_; }
    StatusWindow& closeProgramWindow() { return closeProgram_; }
    ResultWindowFrame& resultWindow(actions::ResultWindowKind kind);
    TrayIcon& tray() { return tray_; }

    // While set, the scheduler's warnings go there instead of a message box
    // (a task from the command line reports on the terminal).
    void setWarningSink(std::function<void(const QString& text)> sink) { warningSink_ = std::move(sink); }

    // Mode 2 needs a tray; without one the run is shown as in mode 1.
    void setTrayAvailableForTesting(std::optional<bool> available) { trayOverride_ = available; }

private:
    bool trayAvailable() const;
    void renderShell(const engine::ShellScreen& shell);
    void renderCountdown(const engine::CountdownScreen& countdown, const engine::ShellScreen& shell);
    void updateCountdownTitle();
    void iconifyCountdown();
    void setCountdownTakesFocus(bool takesFocus);

    const i18n::Catalogue& catalogue_;
    QWidget* mainWindow_;
    WindowPlacement* placement_;
    Hooks hooks_;
    std::function<void(const QString& text)> warningSink_;
    CountdownWindow countdown_;
    PasswordPrompt prompt_;
    MessageWindow message_;
    StatusWindow sound_;
    StatusWindow program_;
    StatusWindow closeProgram_;
    TrayIcon tray_;
    std::optional<engine::IconColour> iconColour_;
    std::optional<bool> skipTaskbar_;
    bool noTrayIconified_ = false;
    std::optional<bool> trayOverride_;
    QString countdownCaption_;
    QString appTitle_;
    QString iconName_;
};

}  // namespace zt::app::run
