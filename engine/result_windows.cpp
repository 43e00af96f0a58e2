// The buttons of the four result windows.
#include "engine/scheduler.h"

#include "actions/sound_actions.h"

namespace zt::engine {

using actions::FinishStep;
using actions::ResultWindowKind;

// Carries out the steps in the order the list gives them. Most only change screen_ and rely on the
// render at the end; a step that calls the view renders first, so the view acts on what the
// earlier steps set.
void Scheduler::ResultWindowFinish(ResultWindowKind kind)
{
    // This is the free function in actions, not a recursion. The list is complete before the first
    // step runs, so nothing a step changes, such as the armed flag, can alter the steps that
    // follow.
    const auto steps = actions::ResultWindowFinish(kind, task().endAfterRun.inForce(), conditionRepeats());
    ShellScreen& shell = screen_.shell;
    for (FinishStep step : steps) {
        switch (step) {
        case FinishStep::EnableCountdown:
            screen_.countdown.enabled = true;
            break;
        case FinishStep::StopActionPlayerAsync:
            deps_.platform.actionPlayer.stop(true);
            break;
        case FinishStep::Disarm:
            run_.armed = false;
            break;
        case FinishStep::HideResultWindow:
            screen_.results.window(kind).visible = false;
            break;
        case FinishStep::HideCountdown:
            screen_.countdown.visible = false;
            break;
        case FinishStep::HideMainWindow:
            shell.mainWindowVisible = false;
            break;
        case FinishStep::EndOfRunCleanup:
            EndOfRunCleanup();
            break;
        // quitProgram renders by itself, so leaving here loses no screen change; steps listed
        // after this one are not run.
        case FinishStep::Quit:
            quitProgram();
            return;
        case FinishStep::RestoreApplication:
            render();
            deps_.view.restoreApplication();
            break;
        case FinishStep::StopTriggerTimer:
            setTimer(EngineTimer::Tick, false);
            break;
        case FinishStep::EnableMainWindow:
            shell.mainWindowEnabled = true;
            break;
        case FinishStep::HidePasswordPrompt:
            screen_.prompt.visible = false;
            break;
        case FinishStep::RestoreApplicationTitle:
            shell.appTitle = deps_.applicationTitle;
            break;
        case FinishStep::RestoreTaskbarButton:
            shell.taskbarButton = true;
            break;
        case FinishStep::HideTrayIcon:
            shell.trayVisible = false;
            break;
        case FinishStep::ShowMainWindow:
            shell.mainWindowVisible = true;
            break;
        case FinishStep::MainWindowNotTopmost:
            shell.mainWindowOnTop = false;
            break;
        case FinishStep::ActiveIcon:
            shell.icon = IconColour::Green;
            break;
        case FinishStep::BringApplicationToFront:
            render();
            deps_.view.bringApplicationToFront();
            break;
        }
    }
    render();
}

void Scheduler::ResultWindowAbort(ResultWindowKind kind)
{
    // A window that offers no abort ignores the request. Otherwise Abort decides, and with a
    // password set it may only open the prompt.
    if (!screen_.results.window(kind).abortVisible)
        return;
    Abort();
}

void Scheduler::ResultWindowStopSound(ResultWindowKind kind)
{
    // The sound stops for each kind, but only the message and sound windows have a stop button to
    // hide here.
    actions::StopActionSound(deps_.platform.actionPlayer);
    if (kind == ResultWindowKind::Message)
        screen_.results.messageContent.stopSoundVisible = false;
    else if (kind == ResultWindowKind::Sound)
        screen_.results.soundContent.stopButtonVisible = false;
    render();
}

// The sound may have been offered for stopping in more than one place, so all three buttons go;
// hiding one that is already hidden changes nothing.
void Scheduler::ActionSoundEnded()
{
    screen_.countdown.stopSoundButton.visible = false;
    screen_.results.messageContent.stopSoundVisible = false;
    screen_.results.soundContent.stopButtonVisible = false;
    render();
}

}  // namespace zt::engine
