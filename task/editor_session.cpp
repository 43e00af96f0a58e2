// What the desktop session lets the editor offer, and what activation refuses.
#include "i18n/catalogue.h"
#include "task/editor_action_traits.h"
#include "task/task_editor.h"

namespace zt::task {

namespace {

using platform::Capability;

// Returns a pointer into the structure passed in, so it must not outlive that structure. Null
// means that the action depends on no capability listed here.
const Capability* capabilityFor(const platform::SessionCapabilities& c, Action a)
{
    switch (a) {
    case Action::ScreensaverOff: return &c.screenSaverInhibit;
    case Action::KeyPress: return &c.keyboardInput;
    case Action::Screenshot: return &c.screenCapture;
    case Action::MouseClick: return &c.pointerInput;
    default: return nullptr;
    }
}

// Watching a program by title also needs the session, but that depends on watchBy and not on the
// condition alone, so the callers check it themselves.
const Capability* capabilityFor(const platform::SessionCapabilities& c, Condition condition)
{
    if (condition == Condition::AfterIdle || condition == Condition::IdleRepeating)
        return &c.idleTime;
    return nullptr;
}

// Empty both when nothing is needed and when the capability is available. Callers read empty as
// permission, so an unavailable capability must carry a reason identifier.
QString reasonOf(const Capability* c)
{
    return c && !c->available ? c->reasonId : QString();
}

// The counterpart of reasonOf: it speaks only for an available capability, so one capability never
// yields both a reason and a note.
QString noteOf(const Capability* c)
{
    return c && c->available ? c->noteId : QString();
}

}  // namespace

// Keeps a copy for sessionRefusalId and spreads the reasons and notes over the editor state, from
// which the controls are enabled.
void TaskEditor::setSessionCapabilities(const platform::SessionCapabilities& capabilities)
{
    ChangeScope scope(*this);
    session_ = capabilities;
    for (int i = 0; i < kActionCount; ++i) {
        const Capability* c = capabilityFor(capabilities, static_cast<Action>(i));
        state_.actionSessionReason[i] = reasonOf(c);
        state_.actionSessionNote[i] = noteOf(c);
    }
    for (int i = 0; i < kConditionCount; ++i) {
        const Capability* c = capabilityFor(capabilities, static_cast<Condition>(i));
        state_.conditionSessionReason[i] = reasonOf(c);
        state_.conditionSessionNote[i] = noteOf(c);
    }
    state_.byTitleReason = reasonOf(&capabilities.windowList);
    state_.preActionScreenshotReason = reasonOf(&capabilities.screenCapture);
    state_.preActionScreenshotNote = noteOf(&capabilities.screenCapture);
    // Where the pointer cannot be read, the point is typed in by hand.
    state_.cursorPositionReason = reasonOf(&capabilities.cursorPosition);
    // The live position and the pick button can only be switched off here; a session that can read
    // the pointer leaves them as they were.
    state_.timer_mouse = state_.timer_mouse && state_.cursorPositionReason.isEmpty();
    state_.SpeedButton26Enabled = state_.SpeedButton26Enabled && state_.cursorPositionReason.isEmpty();

    // Window titles cannot be listed, so a task that goes by title moves to file names. The
    // setters also refill the lists, now from the process names.
    if (!capabilities.windowList.available) {
        if (record_.closeBy == CloseBy::Title)
            setCloseBy(CloseBy::FileName);
        if (record_.watchBy == WatchBy::Title)
            setWatchBy(WatchBy::FileName);
    }
}

// Gives the first obstacle found, in the order action, screenshot option, condition. Empty means
// that the session stands in the way of nothing.
QString TaskEditor::sessionRefusalId() const
{
    const TaskRecord& t = record_;
    if (const QString r = reasonOf(capabilityFor(session_, t.action)); !r.isEmpty())
        return r;
    // The choice by title matters only while the action really closes a program; for other actions
    // it is a leftover in the record.
    if (t.action == Action::CloseProgram && t.closeBy == CloseBy::Title && !session_.windowList.available)
        return session_.windowList.reasonId;
    // The screenshot before the action is taken for every action but these two.
    if (t.preActionScreenshot.checked && t.action != Action::ScreensaverOff && t.action != Action::Screenshot
        && !session_.screenCapture.available)
        return session_.screenCapture.reasonId;
    // Actions that take no condition run whatever one the record still holds.
    if (!traitsOf(t.action).conditionsAllowed)
        return {};
    if (const QString r = reasonOf(capabilityFor(session_, t.condition)); !r.isEmpty())
        return r;
    // Checked apart from the capability of the condition, since watching by file name needs no
    // window list.
    if (t.condition == Condition::AfterProgramEnds && t.watchBy == WatchBy::Title && !session_.windowList.available)
        return session_.windowList.reasonId;
    return {};
}

QString TaskEditor::catalogueText(const QString& id) const
{
    return catalogue_.text(id);
}

}  // namespace zt::task
