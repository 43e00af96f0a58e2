#pragma once
// The scheduler: arms the task composed in the editor, counts it down, fires
// its action and handles what the user does with the run (pause, abort, the
// countdown window's keys and buttons, the tray, the password prompt, the
// result windows' buttons). It reads the live task record, measures through
// Monitors, acts through the executors and shows everything through a
// CountdownView. The application's timers call Tick(), IdleTick() and
// StopwatchTick(); TimerControl tells them when to run.
#include "actions/result_window.h"
#include "actions/screenshot.h"
#include "engine/clock_formats.h"
#include "engine/countdown_view.h"
#include "engine/monitors.h"
#include "engine/power_warning.h"
#include "engine/run_state.h"
#include "engine/run_summary.h"
#include "platform/audio.h"
#include "platform/clock.h"
#include "platform/input.h"
#include "platform/notifications.h"
#include "platform/power.h"
#include "platform/processes.h"
#include "platform/screensaver.h"
#include "platform/shell.h"
#include "platform/system.h"
#include "platform/windows.h"
#include "task/task_editor.h"

#include <QLocale>
#include <functional>
#include <optional>

namespace zt::i18n {
class Catalogue;
}
namespace zt::storage {
class ConfigStore;
}

namespace zt::engine {

// The machine as the executors reach it.
struct ActionPlatform {
    platform::Power& power;
    platform::Input& input;
    platform::Shell& shell;
    platform::Windows& windows;
    platform::Processes& processes;
    platform::ScreenSaver& screenSaver;
    platform::SystemInfo& system;
    actions::ScreenCapturer& capturer;
    platform::AudioPlayer& actionPlayer;
    platform::AudioPlayer& previewPlayer;
};

// Where the program keeps its files, for the screenshot taken before an action.
struct ProgramFolders {
    bool portable = false;
    QString screenshotFolder;
    QString programFolder;
};

struct SchedulerDeps {
    task::TaskEditor& editor;
    const i18n::Catalogue& catalogue;
    const storage::ConfigStore& config;
    platform::Clock& clock;
    Monitors& monitors;
    ActionPlatform platform;
    CountdownView& view;
    TimerControl& timers;
    ProgramFolders folders;
    // Writes the task as last used and/or saved default, as the options menu
    // asks; errors are the writer's business.
    std::function<void(const task::TaskRecord&)> rememberTask;
    // The title the application shows outside a run.
    QString applicationTitle = QStringLiteral("Zentor Timer");
    QLocale locale = QLocale::system();
    // The desktop's notifications, for the warning before a power action;
    // without them the countdown window gives the warning.
    platform::Notifications* notifications = nullptr;
};

// Keys the countdown window handles before its controls see them.
enum class CountdownKey { F, Q, E, T, P, S, R, M, H, Escape };

class Scheduler {
public:
    explicit Scheduler(SchedulerDeps deps);

    const RunState& state() const { return run_; }
    const Screen& screen() const { return screen_; }
    bool timerRunning(EngineTimer timer) const;

    // btn_Aktywuj (also F2 and Enter in the editor).
    void Activate();
    // The field checks, also run when a scheme is saved.
    bool ValidateTaskFields();

    // Timer1, IdleTimer and Timer_stoper.
    void Tick();
    void IdleTick();
    void StopwatchTick();

    // Countdown window.
    void TogglePause();          // SpeedButton4
    void Abort();                // btn_przerwij
    void KeyPressed(CountdownKey key);
    void MinimizeToTaskbar();    // SpeedButton1
    void MinimizeToTray();       // SpeedButton2
    void StopSound();            // SpeedButton5
    void CloseApplication();     // SpeedButton6
    void ToggleQuiet();          // SpeedButton7
    void SetStayOnTop(bool on);  // CheckBox1
    void ResetStopwatch();       // SpeedButton10
    void ApplyWindowMode();

    // Tray icon and its menu.
    void TrayClick();
    void TrayDoubleClick();
    void TrayShowWindow();       // ikonkapokazokno1
    void TrayPauseResume();      // Pauzawznuf1
    void TrayAbort();            // ikonkaprzerwij1
    void TrayCloseApplication(); // ikonkazakonczapp1

    // Password prompt.
    void PasswordOk(const QString& entry);  // BitBtn1, Enter
    void PasswordCancel();                  // BitBtn2, Esc, closing the prompt

    // Result windows.
    void ResultWindowFinish(actions::ResultWindowKind kind);  // SpeedButton2
    void ResultWindowAbort(actions::ResultWindowKind kind);   // SpeedButton1
    void ResultWindowStopSound(actions::ResultWindowKind kind);
    // The action player finished by itself.
    void ActionSoundEnded();

    // Undoes what a run changed; also used when the program ends.
    void EndOfRunCleanup();
    // The main window's close: false refuses it (a protected armed run asks
    // for the password instead and keeps everything it runs with).
    bool CloseMainWindow();

    // The warning before a power action: its Cancel (the abort, password
    // included) and its Postpone (the action 10 minutes later, with the
    // password as for a pause). The notification's buttons come here by
    // themselves; the countdown window's postpone button calls WarningPostpone.
    void WarningCancel();
    void WarningPostpone();

    // Another program's view of the run and its requests (a second start of
    // this program, the command line). They act as the countdown window's own
    // buttons do: a protected abort or pause asks for the password on screen.
    bool runsForOthers() const;
    RunSummary Summary() const;
    RemoteAnswer RemoteShow();
    RemoteAnswer RemoteAbort();
    RemoteAnswer RemotePause();

private:
    // Activation and its texts.
    bool activateCountdown();
    void StartStopwatch();
    void ApplyCountdownCaptions();
    void ApplyActionHeadline();
    void applyHeadlineOverrides();
    void showCountdownButtons();
    void applyActivationHints();
    QString cut(const QString& text) const;
    QString screenshotTarget() const;

    // The tick.
    void runTick();
    void updateRemaining(const platform::ClockReading& now);
    void refreshTimeDisplays();
    void refreshTimeDisplays(const platform::ClockReading& now);
    bool waitsForMeasurement() const;
    bool countsIdleTime() const;
    bool waitsForIdleTime() const;
    QString conditionWaitText() const;
    // The short form of the same for the window's title: what was measured last.
    QString conditionWaitLead() const;
    QString netDirectionText() const;
    QString endTimeText(const QDateTime& end, const QDateTime& now) const;
    // The expected end's text and hint, formatted again only when they can
    // differ: another minute of the end, another day, zone offset, clock
    // form, language or hint.
    void showEndTime(const platform::ClockReading& now, bool nextCheck);
    QString actionCaption() const;
    void showEndedHeadline();
    bool askToActivateMissingProgram();
    void fire();
    void fireAction();
    bool conditionMet();
    bool conditionRepeats() const;
    void rearm(bool atLeastTwo);
    void applyOutcome(bool windowed);
    void enterEndedState(bool windowed);
    void conditionNotMet();
    void stamp();
    void endProgramCheck();
    void presentResultWindow(actions::ResultWindowKind kind, bool suppressed);
    void fireWindowedProgramAction(bool run);
    void fireShowText();
    void firePlaySound();
    void fireScreenshot();
    void firePreActionScreenshot();
    QString screenshotErrorText(const actions::ScreenshotOutcome& outcome) const;
    // Screens and input that need the desktop's consent ask for it when the
    // task is armed, while the user is at the desk.
    void askDesktopConsent();
    void refuseArmedRun(const char* reasonId, const QString& detail);
    // A remote-control session the desktop ended is asked for again at firing.
    void reopenInputSession();
    void notifyUser(const QString& body);
    // The countdown as a deadline on a clock.
    void setCountdown(std::int32_t seconds, std::int64_t deadlineOffsetMs = 0);
    bool countsByDeadline() const;

    // Run control.
    void abortUnprotected();
    void openPasswordPrompt(bool raise);
    void togglePauseUnprotected();
    void setPausedLook(bool paused);
    void showCountdownWindow();
    // The countdown window restored, shown, focused and in front, as the tray's show does.
    void bringCountdownForward();
    void minimizeCountdownWindow();
    void quitProgram();
    std::optional<actions::ResultWindowKind> visibleResultWindow() const;
    void setTimer(EngineTimer timer, bool running);
    bool runTimerRunning() const;
    actions::RepeatOptions repeatOptions() const;
    void refreshStopwatchTexts();

    // The warning before a power action.
    void connectPowerWarning();
    void beginWarningRound(std::int32_t roundSeconds);
    void updatePowerWarning();
    void endPowerWarning();
    void warnInCountdownWindow();
    void postponeRun();
    platform::NotificationContent warningContent() const;

    QString text(const char* id) const;
    const task::TaskRecord& task() const { return deps_.editor.task(); }
    void render();

    SchedulerDeps deps_;
    ClockFormats formats_;
    RunState run_;
    // The suspend call keeps the event loop running until the machine has
    // woken up; ticks arriving meanwhile must not start another round.
    bool suspending_ = false;
    Screen screen_;
    bool timers_[5] = {};
    // Deadline of the countdown: wall-clock time for AtTime, else monotonic ms.
    QDateTime wallDeadline_;
    std::int64_t wallDeadlineMs_ = 0;  // the same since the epoch
    // The local time's offset from UTC when wallDeadlineMs_ was taken: the
    // deadline is a clock time, so a new zone under the run moves it.
    std::int64_t wallDeadlineOffsetMs_ = 0;
    std::int64_t monoDeadlineMs_ = 0;
    struct EndTimeKey {
        std::int64_t endMinute = 0;  // minutes since the epoch
        std::int64_t offsetMs = 0;   // of the local time from UTC, now
        QDate today;
        bool twelveHour = false;
        bool nextCheck = false;
        QString language;
        bool operator==(const EndTimeKey&) const = default;
    };
    std::optional<EndTimeKey> endTimeShown_;
    QString endTimeText_;
    QString endTimeHint_;
    PowerWarningState warning_{deps_.notifications};
    // AtTime: the clock time (with its date) of the round being counted down.
    QDateTime clockRound_;
    // Answers from the desktop arrive later: each activation gets a serial, so
    // an answer meant for an earlier run changes nothing in this one.
    quint64 runSerial_ = 0;
    // The screenshot action's pictures on their way; the latest one owns the label.
    int capturesPending_ = 0;
    quint64 captureRound_ = 0;
    bool endAfterCapture_ = false;
    // A firing waits for the screenshot taken before its action.
    bool preActionPending_ = false;
    // The monitored conditions: when the condition was last measured.
    QDateTime lastCheck_;
    // What the latest check of the network window measured.
    std::optional<std::uint64_t> lastNetRate_;
    // The latest firing: whether its action failed, and what it acted on
    // (the saved screenshot's path), for the window of an ended run.
    bool lastActionFailed_ = false;
    QString lastActionTarget_;
};

}  // namespace zt::engine
