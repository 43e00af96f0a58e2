// What the user does with a run: window modes, pause, abort, the countdown
// window's buttons and keys, the tray icon, and the clean-up when a run ends.
#include "engine/scheduler.h"

#include "actions/screensaver_action.h"
#include "actions/sound_actions.h"
#include "i18n/catalogue.h"
#include "storage/config_store.h"

#include <algorithm>

namespace zt::engine {

using task::Action;
using task::WindowMode;

namespace {

bool playerBusy(const platform::AudioPlayer& player)
{
    return player.status() != platform::PlayerStatus::Idle;
}

}  // namespace

// Changes the screen state only; the caller renders. The taskbar button is switched on in two
// modes and left as it was in the others.
void Scheduler::showCountdownWindow()
{
    screen_.countdown.visible = true;
    screen_.shell.mainWindowVisible = false;
    const int mode = task().windowMode;
    if (mode == int(WindowMode::ShowCountdown) || mode == int(WindowMode::MinimizeToTaskbar))
        screen_.shell.taskbarButton = true;
    // Puts back the user's own choice, so a caller that wants the window on top regardless, as
    // warnInCountdownWindow does, must set onTop after this call.
    screen_.countdown.onTop = screen_.countdown.stayOnTopChecked;
}

// The tray branch only changes the state and needs the caller's render; the default branch renders
// before it calls the view.
void Scheduler::minimizeCountdownWindow()
{
    switch (WindowMode(task().windowMode)) {
    case WindowMode::MinimizeToTray:
        screen_.countdown.visible = false;
        break;
    case WindowMode::HideFromTaskbar:
        break;
    default:
        // The window has no minimise button of its own; a minimise request
        // takes the whole application to its taskbar button.
        render();
        deps_.view.minimizeApplication();
        break;
    }
}

void Scheduler::ApplyWindowMode()
{
    ShellScreen& shell = screen_.shell;
    switch (WindowMode(task().windowMode)) {
    case WindowMode::ShowCountdown:
        showCountdownWindow();
        shell.mainWindowVisible = false;
        break;
    case WindowMode::MinimizeToTaskbar:
        showCountdownWindow();
        shell.mainWindowVisible = false;
        render();
        deps_.view.minimizeApplication();
        break;
    case WindowMode::MinimizeToTray:
        shell.trayVisible = true;
        shell.mainWindowVisible = false;
        // Must come before the next line, since it makes the countdown visible. It is called for
        // its other effect, taking onTop from the user's choice.
        showCountdownWindow();
        screen_.countdown.visible = false;  // its minimise hides it in this mode
        shell.taskbarButton = false;
        break;
    case WindowMode::HideFromTaskbar:
        screen_.countdown.visible = false;
        shell.mainWindowVisible = false;
        shell.taskbarButton = false;
        break;
    }
    render();
}

// Sets the button, the icon and the caption together so that they agree; the callers render.
void Scheduler::setPausedLook(bool paused)
{
    CountdownScreen& c = screen_.countdown;
    c.pauseShowsPlay = paused;
    screen_.shell.icon = paused ? IconColour::Yellow : IconColour::Green;
    c.caption = text(task().action == Action::Stopwatch ? "001389" : "000300");
    if (paused)
        c.caption += QStringLiteral(" (") + text("000322") + QLatin1Char(')');
}

// The timer itself is the pause state: a running one is stopped, a stopped one started. For a
// countdown with a deadline, the deadline is set anew from the seconds left before the timer
// starts, so a run paused at 90 goes on from 90. The callers render.
void Scheduler::togglePauseUnprotected()
{
    const bool stopwatch = task().action == Action::Stopwatch;
    const EngineTimer timer = stopwatch ? EngineTimer::Stopwatch : EngineTimer::Tick;
    const bool resume = !timerRunning(timer);
    if (resume && !stopwatch && countsByDeadline())
        setCountdown(run_.remainingSeconds);  // the paused time does not count
    setTimer(timer, resume);
    setPausedLook(!resume);
    if (!resume)
        endPowerWarning();  // nothing fires while paused
}

void Scheduler::TogglePause()
{
    // The P key and the tray menu come here without a check of their own, so the button's
    // visibility decides for them too.
    if (!screen_.countdown.pauseButton.visible)
        return;
    // Tells PasswordOk to toggle the pause. The flag is not cleared after the toggle, so the other
    // paths that open the prompt clear it first.
    run_.pendingRequest = true;
    run_.exitAfterPassword = false;
    if (task().passwordOn.checked && runTimerRunning()) {
        openPasswordPrompt(true);
        return;
    }
    togglePauseUnprotected();
    render();
}

// With a password this only opens the prompt and returns with the run still going. Both request
// flags are cleared by then, so PasswordOk falls through to abortUnprotected. A caller must not
// assume that the run is over afterwards.
void Scheduler::Abort()
{
    deps_.view.saveCountdownPosition();
    run_.pendingRequest = false;
    // A run that is over has nothing left to protect: its window just closes.
    if (task().passwordOn.checked && !(run_.armed && run_.ended)) {
        run_.exitAfterPassword = false;
        openPasswordPrompt(false);
        return;
    }
    abortUnprotected();
}

void Scheduler::abortUnprotected()
{
    // The timers stop and the run is disarmed before anything is taken down, so the steps below
    // work on a run that no longer counts.
    setTimer(EngineTimer::Tick, false);
    setTimer(EngineTimer::Stopwatch, false);
    run_.armed = false;
    const Action action = task().action;
    if (action == Action::ScreensaverOff)
        actions::RestoreScreensaver(deps_.platform.screenSaver);
    ResultWindowsScreen& r = screen_.results;
    switch (action) {
    case Action::ShowText:
    case Action::TextAndSound:
        r.message.visible = false;
        break;
    case Action::PlaySound:
        r.sound.visible = false;
        break;
    case Action::RunProgram:
        r.program.visible = false;
        break;
    case Action::CloseProgram:
        r.closeProgram.visible = false;
        break;
    default:
        break;
    }
    if (action == Action::PlaySound || action == Action::TextAndSound)
        deps_.platform.actionPlayer.stop(false);

    deps_.view.restoreApplication();
    EndOfRunCleanup();
    ShellScreen& shell = screen_.shell;
    shell.mainWindowEnabled = true;
    screen_.prompt.visible = false;
    screen_.countdown.visible = false;
    shell.appTitle = deps_.applicationTitle;
    shell.taskbarButton = true;
    shell.trayVisible = false;
    shell.mainWindowVisible = true;
    shell.mainWindowOnTop = false;
    render();
    deps_.view.bringApplicationToFront();
}

// Releases what a run holds: warning, screen saver, input and sound. It neither stops timers, nor
// disarms the run, nor renders; that is left to the callers. The action is read from the task, so
// the task must still be the one that ran.
void Scheduler::EndOfRunCleanup()
{
    endPowerWarning();
    if (task().action == Action::ScreensaverOff)
        actions::RestoreScreensaver(deps_.platform.screenSaver);
    if (task().action == Action::KeyPress || task().action == Action::MouseClick)
        deps_.platform.input.close();
    screen_.shell.icon = IconColour::Green;
    for (platform::AudioPlayer* player : {&deps_.platform.previewPlayer, &deps_.platform.actionPlayer}) {
        if (playerBusy(*player))
            player->stop(false);
    }
}

// Returns true once the clean-up is done, and false when the request was handed to Abort, which
// asks for the password first.
bool Scheduler::CloseMainWindow()
{
    // Cleaning up first would take the warning, the screen saver's state and
    // the sound from a run the password keeps going.
    if (task().passwordOn.checked && run_.armed) {
        Abort();
        return false;
    }
    EndOfRunCleanup();
    return true;
}

void Scheduler::quitProgram()
{
    // Disarming and stopping the timers come before the view is told to quit, so no tick is left
    // to fire the action on the way out.
    run_.armed = false;
    for (EngineTimer t : {EngineTimer::Tick, EngineTimer::Idle, EngineTimer::Stopwatch})
        setTimer(t, false);
    render();
    deps_.view.quit();
}

void Scheduler::KeyPressed(CountdownKey key)
{
    switch (key) {
    case CountdownKey::F:
        // Fire now, two ticks later; not with a password, and a stopwatch has
        // nothing to fire.
        if (task().password.text.isEmpty() && run_.armed && task().action != Action::Stopwatch) {
            // The deadline keeps the phase of the running timer, as if the
            // count had been set to 2 at the last tick: the action fires on
            // the second tick from now wherever in the second the key came.
            const std::int64_t sinceTick =
                run_.lastTickTime.isValid() ? run_.lastTickTime.msecsTo(deps_.clock.now()) : 0;
            // With the key 400 ms after the last tick the offset is -400: the deadline lies 1.6 s
            // ahead, and ticks are due in 0.6 s and 1.6 s. The clamp treats a clock set back as 0
            // and a late tick as 999, so at least 1001 ms remain.
            setCountdown(2, -std::clamp<std::int64_t>(sinceTick, 0, 999));
        }
        break;
    case CountdownKey::Q:
        CloseApplication();
        break;
    case CountdownKey::E:
        Abort();
        break;
    case CountdownKey::T:
        SetStayOnTop(!screen_.countdown.stayOnTopChecked);
        break;
    case CountdownKey::P:
        TogglePause();
        break;
    case CountdownKey::S:
        ToggleQuiet();
        break;
    case CountdownKey::R:
        if (task().action == Action::Stopwatch)
            ResetStopwatch();
        break;
    case CountdownKey::M:
        MinimizeToTaskbar();
        break;
    case CountdownKey::H:
        MinimizeToTray();
        break;
    case CountdownKey::Escape:
        if (deps_.config.isOn(QStringLiteral("000014")))
            Abort();
        break;
    }
    render();
}

void Scheduler::MinimizeToTaskbar()
{
    deps_.editor.record().windowMode = int(WindowMode::MinimizeToTaskbar);
    screen_.shell.taskbarButton = true;
    screen_.shell.trayVisible = false;
    // The taskbar button has to be on screen before the application is minimised to it.
    render();
    deps_.view.minimizeApplication();
}

void Scheduler::MinimizeToTray()
{
    // Goes first because ApplyWindowMode picks its branch by the task's window mode.
    deps_.editor.record().windowMode = int(WindowMode::MinimizeToTray);
    ApplyWindowMode();
}

void Scheduler::StopSound()
{
    actions::StopActionSound(deps_.platform.actionPlayer);
    screen_.countdown.stopSoundButton.visible = false;
    render();
}

void Scheduler::CloseApplication()
{
    run_.pendingRequest = false;
    // Saved before TrayCloseApplication, which may hide the countdown and quit.
    deps_.view.saveCountdownPosition();
    TrayCloseApplication();
}

void Scheduler::ToggleQuiet()
{
    if (!screen_.countdown.quietButton.visible)
        return;
    deps_.editor.setChecked(task::Check::CheckBox8, !task().quiet.checked);
    // Read back through inForce() instead of reusing the toggled value, so the button shows what
    // actually applies.
    screen_.countdown.quietShowsSuppressed = task().quiet.inForce();
    render();
}

void Scheduler::SetStayOnTop(bool on)
{
    // The first field is the user's lasting choice, the second the window's present state. A
    // warning raises only the second, and endPowerWarning restores it from the first.
    screen_.countdown.stayOnTopChecked = on;
    screen_.countdown.onTop = on;
    render();
}

void Scheduler::TrayClick()
{
    // Clicks alternate: a flip to true minimises the countdown, a flip to false brings it back.
    run_.countdownToggle = !run_.countdownToggle;
    if (run_.countdownToggle) {
        minimizeCountdownWindow();
        render();
        return;
    }
    render();
    deps_.view.restoreApplication();
    showCountdownWindow();
    render();
    deps_.view.bringApplicationToFront();
    if (auto kind = visibleResultWindow())
        deps_.view.focusResultWindow(*kind);
}

void Scheduler::TrayDoubleClick()
{
    TrayShowWindow();
}

void Scheduler::TrayShowWindow()
{
    // Flipped here as well, though the window is shown either way: if it turns false, the next
    // TrayClick minimises the window.
    run_.countdownToggle = !run_.countdownToggle;
    render();
    bringCountdownForward();
}

void Scheduler::bringCountdownForward()
{
    deps_.view.restoreApplication();
    showCountdownWindow();
    render();
    deps_.view.focusCountdown();
    deps_.view.bringApplicationToFront();
    // Comes last so that an open result window, not the countdown, ends up with the focus.
    if (auto kind = visibleResultWindow())
        deps_.view.focusResultWindow(*kind);
}

void Scheduler::TrayPauseResume()
{
    TogglePause();
}

void Scheduler::TrayAbort()
{
    deps_.view.clearPasswordEntry();
    Abort();
}

void Scheduler::TrayCloseApplication()
{
    const bool running = timerRunning(EngineTimer::Tick) || timerRunning(EngineTimer::Stopwatch);
    if (!task().passwordOn.checked || !running) {
        // Done here whatever the action is; EndOfRunCleanup restores the screen saver only after
        // ScreensaverOff.
        actions::RestoreScreensaver(deps_.platform.screenSaver);
        screen_.countdown.visible = false;
        EndOfRunCleanup();
        quitProgram();
        return;
    }
    // PasswordOk looks at pendingRequest before exitAfterPassword, so a leftover pause request
    // would toggle the pause instead of closing the program.
    run_.exitAfterPassword = true;
    run_.pendingRequest = false;
    openPasswordPrompt(false);
}

std::optional<actions::ResultWindowKind> Scheduler::visibleResultWindow() const
{
    // The order is the priority: were two windows visible, the message window would win over the
    // sound window.
    for (auto kind : {actions::ResultWindowKind::Message, actions::ResultWindowKind::Sound,
                      actions::ResultWindowKind::ProgramStarted, actions::ResultWindowKind::ProgramClosed}) {
        if (screen_.results.window(kind).visible)
            return kind;
    }
    return std::nullopt;
}

}  // namespace zt::engine
