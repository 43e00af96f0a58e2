// The scheduler's shared plumbing: construction, timers, texts, rendering.
#include "engine/scheduler.h"

#include "engine/task_validation.h"
#include "i18n/catalogue.h"
#include "storage/config_store.h"

namespace zt::engine {

// Returns a reference into this screen, so changes made through it show at the next render.
// ProgramClosed breaks out to the final return, which gives every path a value.
ResultWindowView& ResultWindowsScreen::window(actions::ResultWindowKind kind)
{
    switch (kind) {
    case actions::ResultWindowKind::Message:
        return message;
    case actions::ResultWindowKind::Sound:
        return sound;
    case actions::ResultWindowKind::ProgramStarted:
        return program;
    case actions::ResultWindowKind::ProgramClosed:
        break;
    }
    return closeProgram;
}

const ResultWindowView& ResultWindowsScreen::window(actions::ResultWindowKind kind) const
{
    // Casting const away is sound only while the other overload just picks a member and changes
    // nothing.
    return const_cast<ResultWindowsScreen*>(this)->window(kind);
}

// The argument is moved from first, so everything after it reads deps_, not deps. This relies on
// deps_ being declared before formats_ in the class, since members initialise in declaration
// order.
Scheduler::Scheduler(SchedulerDeps deps)
    : deps_(std::move(deps)), formats_(false, deps_.locale)
{
    screen_.shell.appTitle = deps_.applicationTitle;
    connectPowerWarning();
}

bool Scheduler::timerRunning(EngineTimer timer) const
{
    return timers_[static_cast<int>(timer)];
}

// The flag and the application's timer change together. Pause detection and the tick guards read
// only the flag, so a timer switched elsewhere would leave them wrong. The enum value indexes
// timers_, which must have room for each timer.
void Scheduler::setTimer(EngineTimer timer, bool running)
{
    timers_[static_cast<int>(timer)] = running;
    deps_.timers.setTimerRunning(timer, running);
}

bool Scheduler::runTimerRunning() const
{
    return timerRunning(task().action == task::Action::Stopwatch ? EngineTimer::Stopwatch : EngineTimer::Tick);
}

QString Scheduler::text(const char* id) const
{
    return deps_.catalogue.text(QLatin1String(id));
}

void Scheduler::render()
{
    deps_.view.render(screen_);
}

bool Scheduler::ValidateTaskFields()
{
    return validateEditorTask(deps_.editor);
}

actions::RepeatOptions Scheduler::repeatOptions() const
{
    actions::RepeatOptions r;
    r.dailyRepeat = task().dailyRepeat.checked;
    // Unlike the other three, this option is asked through inForce() rather than its bare checked
    // state.
    r.cpuRepeat = task().cpuRepeat.inForce();
    r.watchRepeat = task().watchRepeat.checked;
    r.netRepeat = task().netRepeat.checked;
    return r;
}

// Each repeat option counts only for its own condition: a ticked dailyRepeat changes nothing for
// AfterDelay, which never repeats, while Cyclic and IdleRepeating repeat without asking any
// option.
bool Scheduler::conditionRepeats() const
{
    const actions::RepeatOptions r = repeatOptions();
    switch (task().condition) {
    case task::Condition::AtTime:
        return r.dailyRepeat;
    case task::Condition::AfterDelay:
    case task::Condition::AfterIdle:
        return false;
    case task::Condition::IdleRepeating:
    case task::Condition::Cyclic:
        return true;
    case task::Condition::CpuUsage:
        return r.cpuRepeat;
    case task::Condition::AfterProgramEnds:
        return r.watchRepeat;
    case task::Condition::NetUsage:
        return r.netRepeat;
    }
    return false;
}

}  // namespace zt::engine
