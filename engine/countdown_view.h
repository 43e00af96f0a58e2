#pragma once
// What the scheduler shows while a task runs. The scheduler keeps one Screen
// (the countdown window, the password prompt, the four result windows, the
// tray icon, the application's title and icon, the main window's presence) and
// hands it to the view after every change; the view only displays it. Effects
// that are not a state (a message box, bringing a window to the front, ending
// the program) are separate calls, made after the screen they refer to was
// rendered.
#include "actions/result_window.h"
#include "actions/sound_actions.h"

#include <QString>

namespace zt::engine {

enum class IconColour { Green, Yellow, Grey, Red };

struct LabelView {
    QString text;
    QString hint;
    bool visible = true;
    bool bold = false;
    bool red = false;  // alert colour instead of the normal text colour
    bool operator==(const LabelView&) const = default;
};

struct ButtonView {
    bool visible = true;
    QString caption;
    QString hint;
    bool operator==(const ButtonView&) const = default;
};

// Start values (helpers rather than designated initialisers, which would have
// to spell out every member).
inline LabelView boldLabel()
{
    LabelView l;
    l.bold = true;
    return l;
}

inline LabelView hiddenLabel()
{
    LabelView l;
    l.visible = false;
    return l;
}

inline LabelView hiddenAlertLabel()
{
    LabelView l;
    l.visible = false;
    l.bold = true;
    l.red = true;
    return l;
}

inline ButtonView hiddenButton(QString caption = QString())
{
    ButtonView b;
    b.visible = false;
    b.caption = std::move(caption);
    return b;
}

// The countdown window (fm_odliczanie).
struct CountdownScreen {
    bool visible = false;
    bool enabled = true;
    bool onTop = false;
    QString caption;
    LabelView label1 = boldLabel();  // action headline
    LabelView label4 = boldLabel();  // file, program, path or click point
    LabelView label8 = boldLabel();  // the big remaining time
    // A sentence in the big time's place, which would promise what it cannot:
    // what a measured condition waits for, with its last check, or what an
    // ended run did and when.
    LabelView statusLine = hiddenLabel();
    LabelView label5;                // start time, later the time of the last action
    LabelView label6;                // expected end, "--:--" once the run ended
    int progress = 100;              // XiProgressBar1, 0..100
    QString progressHint;
    ButtonView pauseButton;          // SpeedButton4
    bool pauseShowsPlay = false;     // the play picture while paused
    ButtonView abortButton;          // btn_przerwij
    ButtonView toTaskbarButton;      // SpeedButton1
    ButtonView toTrayButton;         // SpeedButton2
    ButtonView stopSoundButton = hiddenButton();       // SpeedButton5
    ButtonView closeAppButton;       // SpeedButton6
    ButtonView quietButton;          // SpeedButton7
    bool quietShowsSuppressed = false;                  // the picture of SpeedButton8, else SpeedButton9
    ButtonView stopwatchResetButton = hiddenButton(QStringLiteral("R"));  // SpeedButton10
    ButtonView stayOnTopBox;         // CheckBox1
    bool stayOnTopChecked = false;
    // The power action is near and the desktop could not show the warning:
    // a line saying so and a button that postpones the action
    // (Scheduler::WarningPostpone); hidden otherwise.
    LabelView warningLine = hiddenAlertLabel();
    ButtonView postponeButton = hiddenButton();
};

// The password prompt (fm_podal_haslo). The entry itself lives in the view.
struct PromptScreen {
    bool visible = false;
    bool enabled = true;
    QString caption;        // "000500"
    QString request;        // Label1
    QString error;          // Label2
    bool errorVisible = false;
    QString cancelCaption;  // BitBtn2
};

// One result window: its content comes from the executor that fired.
struct ResultWindowView {
    bool visible = false;
    bool abortVisible = true;  // SpeedButton1, shown while the task continues
};

struct ResultWindowsScreen {
    ResultWindowView message;        // fm_pokaz_tekst
    ResultWindowView sound;          // fm_dzwiek
    ResultWindowView program;        // fm_program
    ResultWindowView closeProgram;   // fm_zakoncz_prg
    actions::MessageWindowContent messageContent;
    QString messageCopyHint;         // SpeedButton3 of the message window
    actions::SoundWindowContent soundContent;
    actions::ProgramResultTexts programContent;
    actions::ProgramResultTexts closeProgramContent;

    ResultWindowView& window(actions::ResultWindowKind kind);
    const ResultWindowView& window(actions::ResultWindowKind kind) const;
};

// The application as a whole: title, icon, tray, main window.
struct ShellScreen {
    QString appTitle;
    QString appHint;
    IconColour icon = IconColour::Green;  // application, main window and tray icon
    bool trayVisible = false;
    QString trayHint;
    bool trayPauseEnabled = true;         // Pauzawznuf1
    bool taskbarButton = true;            // ShowAppTaskbarButton
    bool mainWindowVisible = true;
    bool mainWindowEnabled = true;
    bool mainWindowOnTop = false;
};

struct Screen {
    CountdownScreen countdown;
    PromptScreen prompt;
    ResultWindowsScreen results;
    ShellScreen shell;
};

class CountdownView {
public:
    virtual ~CountdownView() = default;
    // Shows the screen as it is now.
    virtual void render(const Screen& screen) = 0;
    // A modal warning box owned by the main window.
    virtual void showWarning(const QString& text, const QString& caption) = 0;
    // A modal yes/no question owned by the main window; true for yes.
    virtual bool askYesNo(const QString& text, const QString& caption) = 0;
    // Puts the countdown window where it belongs before a run: centred, or at
    // the saved position when that option is on.
    virtual void placeCountdown() = 0;
    // Remembers the countdown window's position when that option is on.
    virtual void saveCountdownPosition() = 0;
    // The application minimises to its taskbar button / comes back from it.
    virtual void minimizeApplication() = 0;
    virtual void restoreApplication() = 0;
    virtual void bringApplicationToFront() = 0;
    virtual void focusCountdown() = 0;
    // The countdown window carries a warning the desktop could not show. The
    // rendered screen has already made it visible and on top; the view brings
    // it up over other windows (restoring the application when minimised)
    // WITHOUT taking the keyboard focus, since keys typed elsewhere must not
    // reach its one-key commands, and asks for the user's attention
    // (QApplication::alert). The default does nothing beyond the screen.
    virtual void alertCountdown() {}
    virtual void focusResultWindow(actions::ResultWindowKind kind) = 0;
    // Clears the prompt's entry and gives it the focus.
    virtual void clearPasswordEntry() = 0;
    // The editor's sound preview was stopped: show its play button again.
    virtual void previewStopped() = 0;
    // Ends the program.
    virtual void quit() = 0;
};

// The timers the scheduler depends on; the application's timers call back
// Tick(), IdleTick() and StopwatchTick(). Starting a timer begins a fresh
// interval (the first call comes a full interval later, also when it was
// running): the countdown's deadlines are set in step with its ticks.
enum class EngineTimer {
    Tick,              // Timer1, 1000 ms
    Idle,              // IdleTimer, 1000 ms
    Stopwatch,         // Timer_stoper, 1000 ms
    UpdateCheckDelay,  // timer_aktualizacja: only ever stopped here
    ReminderDelay,     // Timer_dotacje: only ever stopped here
};

class TimerControl {
public:
    virtual ~TimerControl() = default;
    virtual void setTimerRunning(EngineTimer timer, bool running) = 0;
};

}  // namespace zt::engine
