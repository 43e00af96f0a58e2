// The running task for other programs, and the control they have over it:
// the same as the countdown window's, password included.
#include "engine/run_summary.h"

#include "engine/scheduler.h"
#include "i18n/catalogue.h"

#include <algorithm>

namespace zt::engine {

using task::Action;
using task::Condition;

namespace {

// Each row ties an action to its fixed outside word and the catalogue id of its caption. The three
// lookups below scan this one table, so a word given out by actionToken() reads back as the same
// action through actionFromToken(), provided no action or word appears twice.
struct ActionWords {
    Action action;
    const char* token;
    const char* captionId;
};

// An action without a row has an empty token, cannot be requested by word, and takes the caption
// id of ShutDown. The first match wins, so the order matters only if a row is duplicated.
constexpr ActionWords kActions[] = {
    {Action::ShutDown, "shutdown", "000005"},
    {Action::LogOff, "logout", "000006"},
    {Action::Restart, "restart", "000007"},
    {Action::Standby, "suspend", "000008"},
    {Action::Hibernate, "hibernate", "000009"},
    {Action::LockComputer, "lock", "000010"},
    {Action::ShowText, "message", "000020"},
    {Action::PlaySound, "sound", "000021"},
    {Action::RunProgram, "run-program", "000022"},
    {Action::CloseProgram, "close-program", "001300"},
    {Action::ScreensaverOff, "screensaver-off", "001090"},
    {Action::KeyPress, "keys", "001093"},
    {Action::Stopwatch, "stopwatch", "001389"},
    {Action::Screenshot, "screenshot", "001349"},
    {Action::MouseClick, "mouse-click", "001560"},
    {Action::TextAndSound, "message-and-sound", "001725"},
};

}  // namespace

QString actionToken(Action action)
{
    for (const ActionWords& w : kActions) {
        if (w.action == action)
            return QLatin1String(w.token);
    }
    return {};
}

// The match is exact and case-sensitive: "shutdown" gives ShutDown, while "Shutdown" or an empty
// string gives nullopt, which the caller has to handle.
std::optional<Action> actionFromToken(const QString& token)
{
    for (const ActionWords& w : kActions) {
        if (token == QLatin1String(w.token))
            return w.action;
    }
    return std::nullopt;
}

const char* actionCaptionId(Action action)
{
    for (const ActionWords& w : kActions) {
        if (w.action == action)
            return w.captionId;
    }
    // The caption must name some catalogue text, so an action missing from the table falls back to
    // the id in the ShutDown row instead of a null pointer.
    return "000005";
}

// There is no default label, so a compiler that warns about unhandled enumerators can point here
// when a condition is added. Until it gets a case, its token is empty.
QString conditionToken(Condition condition)
{
    switch (condition) {
    case Condition::AtTime:
        return QStringLiteral("at-time");
    case Condition::AfterDelay:
        return QStringLiteral("after-delay");
    case Condition::Cyclic:
        return QStringLiteral("cyclic");
    case Condition::IdleRepeating:
        return QStringLiteral("idle-repeating");
    case Condition::AfterIdle:
        return QStringLiteral("after-idle");
    case Condition::CpuUsage:
        return QStringLiteral("cpu-usage");
    case Condition::AfterProgramEnds:
        return QStringLiteral("after-program");
    case Condition::NetUsage:
        return QStringLiteral("net-usage");
    }
    return {};
}

// Both flags are needed: a run that fired for the last time stays armed until it is dismissed, yet
// outsiders must see it as no run.
bool Scheduler::runsForOthers() const
{
    return run_.armed && !run_.ended;
}

RunSummary Scheduler::Summary() const
{
    RunSummary s;
    const task::TaskRecord& t = task();
    s.action = actionToken(t.action);
    s.condition = conditionToken(t.condition);
    s.headline = screen_.countdown.label1.text;
    s.windowMode = t.windowMode;
    s.passwordProtected = t.passwordOn.checked;
    const bool stopwatch = t.action == Action::Stopwatch;
    // Pause is not stored anywhere: a live run counts as paused when its own timer stands still.
    // The stopwatch runs on a different timer from the other actions, so asking the wrong one
    // would report a running task as paused.
    s.paused = run_.armed && !run_.ended && !timerRunning(stopwatch ? EngineTimer::Stopwatch : EngineTimer::Tick);
    // The stopwatch counts up and ScreensaverOff is left out too, so for both remainingSeconds
    // stays 0 and end stays an invalid QDateTime. Readers must check end before formatting it.
    if (!stopwatch && t.action != Action::ScreensaverOff) {
        s.remainingSeconds = std::max(run_.remainingSeconds, 0);
        // The deadline the tick counts to, so the answer does not depend on
        // how long ago the last tick came; a paused run is due that long
        // after it resumes.
        const QDateTime now = deps_.clock.now();
        // AtTime already holds a wall-clock deadline. The others hold monotonic milliseconds,
        // which mean nothing to another program, so the time left is added to now: a deadline of
        // 95000 read at 35000 gives now plus 60 seconds.
        if (!s.paused && countsByDeadline()) {
            s.end = t.condition == Condition::AtTime ? wallDeadline_
                                                     : now.addMSecs(monoDeadlineMs_ - deps_.clock.monotonicMs());
            // Replaces the value of the last tick. A deadline already passed gives a negative
            // difference, reported as 0, while end keeps the past time.
            s.remainingSeconds = std::max<std::int32_t>(0, std::int32_t(now.secsTo(s.end)));
        } else {
            // Without a running deadline the end is only a projection, so it moves forward with
            // each call while the run stays paused.
            s.end = now.addSecs(s.remainingSeconds);
        }
    }
    return s;
}

RemoteAnswer Scheduler::RemoteShow()
{
    if (!runsForOthers())
        return RemoteAnswer::NoRun;
    // As the countdown window's own show from the tray, whatever the window mode.
    run_.countdownToggle = false;
    bringCountdownForward();
    return RemoteAnswer::Done;
}

RemoteAnswer Scheduler::RemoteAbort()
{
    if (!runsForOthers())
        return RemoteAnswer::NoRun;
    // Abort() returns nothing, so the prompt's visibility afterwards tells the two outcomes apart:
    // on screen means the password is still awaited.
    Abort();
    if (!screen_.prompt.visible)
        return RemoteAnswer::Done;
    // The request came from outside: the prompt must not wait behind other windows.
    deps_.view.bringApplicationToFront();
    return RemoteAnswer::PasswordRequired;
}

RemoteAnswer Scheduler::RemotePause()
{
    // A run whose countdown shows no pause button cannot be paused from outside either, and
    // answers NoRun just as if nothing were running.
    if (!runsForOthers() || !screen_.countdown.pauseButton.visible)
        return RemoteAnswer::NoRun;
    TogglePause();
    if (!screen_.prompt.visible)
        return RemoteAnswer::Done;
    deps_.view.bringApplicationToFront();
    return RemoteAnswer::PasswordRequired;
}

}  // namespace zt::engine
