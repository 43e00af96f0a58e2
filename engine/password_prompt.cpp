// The password prompt that guards pause, abort and closing the program.
#include "engine/scheduler.h"

#include "i18n/catalogue.h"

namespace zt::engine {

void Scheduler::openPasswordPrompt(bool raise)
{
    warning_.postponeAfterPassword = false;  // a requester of a postpone sets it again
    PromptScreen& p = screen_.prompt;
    p.errorVisible = false;
    p.request = text("000501");
    p.caption = text("000500");
    p.cancelCaption = text("000502");
    p.visible = true;
    p.enabled = true;
    screen_.countdown.enabled = false;
    render();
    deps_.view.clearPasswordEntry();
    if (raise)
        deps_.view.bringApplicationToFront();
}

void Scheduler::PasswordOk(const QString& entry)
{
    if (!screen_.prompt.visible)
        return;
    // The whole text, letter case and blanks included; no lock-out, no delay.
    if (entry != task().password.text) {
        screen_.prompt.error = text("000505");
        screen_.prompt.errorVisible = true;
        render();
        deps_.view.clearPasswordEntry();
        return;
    }
    if (warning_.postponeAfterPassword) {
        warning_.postponeAfterPassword = false;
        screen_.prompt.visible = false;
        screen_.countdown.enabled = true;
        // A postpone belongs to the round it was asked in: once that round
        // has fired, moving the next one would skip its warning.
        if (warning_.postponeRound == warning_.round)
            postponeRun();
        render();
        return;
    }
    if (run_.pendingRequest) {
        // The run keeps counting while the prompt asks and may have fired for
        // the last time meanwhile: an ended run has nothing to pause or resume.
        if (!run_.ended)
            togglePauseUnprotected();
        screen_.prompt.visible = false;
        screen_.countdown.enabled = true;
        render();
        deps_.view.focusCountdown();
        return;
    }
    if (run_.exitAfterPassword) {
        screen_.prompt.visible = false;
        screen_.countdown.visible = false;
        EndOfRunCleanup();
        quitProgram();
        return;
    }
    abortUnprotected();
}

void Scheduler::PasswordCancel()
{
    screen_.countdown.enabled = true;
    screen_.prompt.visible = false;
    render();
}

}  // namespace zt::engine
