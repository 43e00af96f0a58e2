// The trigger tick: counting down, showing the remaining time, firing.
#include "engine/scheduler.h"

#include "actions/input_actions.h"
#include "actions/paths.h"
#include "actions/power_actions.h"
#include "actions/program_actions.h"
#include "actions/screensaver_action.h"
#include "actions/sound_actions.h"
#include "engine/countdown_texts.h"
#include "engine/due_time.h"
#include "engine/whole_number.h"
#include "i18n/catalogue.h"

#include <algorithm>
#include <limits>
#include <memory>

namespace zt::engine {

using task::Action;
using task::Condition;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kTwoBlanks = QStringLiteral("  ");

// The local time's offset from UTC, from the reading's own fields: asking its
// QDateTime would look at the time zone again. A zone changed under the run
// shows in the reading and so in the offset.
std::int64_t localOffsetMs(const platform::ClockReading& now)
{
    return QDateTime(now.local.date(), now.local.time(), Qt::UTC).toMSecsSinceEpoch() - now.epochMs;
}

// Whole seconds to a deadline, to the nearest second: a timer that fires a few
// milliseconds early or late still lands on the intended second.
std::int32_t secondsLeft(std::int64_t ms)
{
    if (ms <= 0)
        return 0;
    return static_cast<std::int32_t>(std::min<std::int64_t>((ms + 500) / 1000, INT32_MAX));
}

// The fixed point of a MouseClick task, its fields read as validation read
// them (so "$78" and "0x78" are 120), or none when the cursor stays put.
std::optional<QPoint> fixedClickPoint(const task::TaskRecord& t)
{
    if (!t.mouseFixedPoint.checked)
        return std::nullopt;
    return QPoint(wholeNumberOrZero(t.mouseX.text), wholeNumberOrZero(t.mouseY.text));
}

}  // namespace

// The countdown of the timed conditions is kept as a deadline, not as a
// number decremented once per tick: a timer event that comes late, a process
// that was stopped, or a machine that slept would otherwise shift the action
// by all the ticks that never came. AtTime follows the wall clock, so a
// corrected clock or a change of daylight saving time moves the firing with
// it; the other countdowns follow a monotonic clock that keeps counting during
// suspend. A tick that arrives after the deadline fires at once. CpuUsage
// counts ticks, because its window is made of observed load samples, and the
// idle conditions count the idle tracker's seconds.
bool Scheduler::countsByDeadline() const
{
    switch (task().condition) {
    case Condition::IdleRepeating:
    case Condition::AfterIdle:
    case Condition::CpuUsage:
        return false;
    default:
        return true;
    }
}

void Scheduler::setCountdown(std::int32_t seconds, std::int64_t deadlineOffsetMs)
{
    run_.remainingSeconds = seconds;
    const std::int64_t ms = std::int64_t{seconds} * 1000 + deadlineOffsetMs;
    const platform::ClockReading now = deps_.clock.read();
    wallDeadline_ = now.local.addMSecs(ms);
    wallDeadlineMs_ = now.epochMs + ms;
    wallDeadlineOffsetMs_ = localOffsetMs(now);
    monoDeadlineMs_ = deps_.clock.monotonicMs() + ms;
}

void Scheduler::Tick()
{
    if (!run_.armed || run_.ended || !timerRunning(EngineTimer::Tick) || suspending_)
        return;
    runTick();
    render();
}

void Scheduler::IdleTick()
{
    // Only the idle conditions count idle seconds; asking the desktop for the
    // idle time is a round trip to the X server or a D-Bus call each second.
    if (!countsIdleTime())
        return;
    const std::optional<std::uint32_t> idle = deps_.monitors.idleSeconds();
    if (!idle) {
        // A second the session did not report is neither idle nor active: the
        // count holds, and the run says why it does not move.
        if (!run_.idleUnreadable && waitsForIdleTime())
            notifyUser(text("002351"));
        run_.idleUnreadable = true;
        return;
    }
    run_.idleUnreadable = false;
    if (run_.idleExpected <= std::int64_t{*idle}) {
        ++run_.idleExpected;
        ++run_.idleCount;
    } else {
        run_.idleExpected = 0;
        run_.idleCount = 0;
    }
}

void Scheduler::updateRemaining(const platform::ClockReading& now)
{
    const task::TaskRecord& t = task();
    switch (t.condition) {
    case Condition::IdleRepeating:
        run_.remainingSeconds = secondsOfDay(t.idleRepeatTime.time) - run_.idleCount;
        return;
    case Condition::AfterIdle:
        run_.remainingSeconds = secondsOfDay(t.afterIdleTime.time) - run_.idleCount;
        return;
    case Condition::CpuUsage:
        --run_.remainingSeconds;
        return;
    case Condition::AtTime:
        // Another offset (a new time zone, or a summer-time change) reads the
        // clock time of the deadline again under the zone's rules of now: the
        // action comes when the clock shows that time. A summer-time change
        // leaves the instant as it was.
        if (const std::int64_t offset = localOffsetMs(now); offset != wallDeadlineOffsetMs_) {
            wallDeadlineMs_ = wallDeadline_.toMSecsSinceEpoch();
            wallDeadlineOffsetMs_ = offset;
        }
        run_.remainingSeconds = secondsLeft(wallDeadlineMs_ - now.epochMs);
        return;
    default:
        run_.remainingSeconds = secondsLeft(monoDeadlineMs_ - deps_.clock.monotonicMs());
        return;
    }
}

void Scheduler::runTick()
{
    // One reading of the clock for the whole tick (see Clock::read).
    const platform::ClockReading now = deps_.clock.read();
    run_.lastTickTime = now.local;
    const Action action = task().action;
    CountdownScreen& c = screen_.countdown;

    if (action == Action::Screenshot) {
        // The path may name the current time, so it is refreshed every tick.
        c.label1.text = text(task().screenshotOneFile.checked ? "001365" : "001366");
        c.label4.text = screenshotTarget();
    }

    updateRemaining(now);

    if (run_.cpuActive) {
        const std::uint8_t load = deps_.monitors.cpuPercent();
        const bool broken = run_.cpuAbove ? load < run_.cpuThresholdPercent : load >= run_.cpuThresholdPercent;
        if (broken)
            run_.remainingSeconds = run_.cpuWindowSeconds;
    }

    refreshTimeDisplays(now);
    updatePowerWarning();

    if (run_.remainingSeconds <= 0)
        fire();
}

QString Scheduler::actionCaption() const
{
    static const std::pair<Action, const char*> kCaptions[] = {
        {Action::ShutDown, "000005"},    {Action::LogOff, "000006"},        {Action::Restart, "000007"},
        {Action::Standby, "000008"},     {Action::Hibernate, "000009"},     {Action::LockComputer, "000010"},
        {Action::ShowText, "000020"},    {Action::PlaySound, "000021"},     {Action::RunProgram, "000022"},
        {Action::CloseProgram, "001300"}, {Action::ScreensaverOff, "001090"}, {Action::KeyPress, "001093"},
        {Action::Screenshot, "001349"},  {Action::TextAndSound, "001725"},
    };
    if (task().action == Action::MouseClick)
        return screen_.countdown.label1.text;
    for (const auto& [action, id] : kCaptions) {
        if (action == task().action)
            return text(id);
    }
    return QString();
}

void Scheduler::refreshTimeDisplays()
{
    refreshTimeDisplays(deps_.clock.read());
}

void Scheduler::refreshTimeDisplays(const platform::ClockReading& now)
{
    const task::TaskRecord& t = task();
    const Action action = t.action;
    CountdownScreen& c = screen_.countdown;
    ShellScreen& shell = screen_.shell;
    const bool screensaver = action == Action::ScreensaverOff;

    c.label8.text = screensaver ? QString() : formatHms(run_.remainingSeconds);
    // An idle count that cannot move says so where its time would stand.
    const bool idleBlind = run_.idleUnreadable && waitsForIdleTime();
    const bool measuring = waitsForMeasurement() || idleBlind;
    c.label8.visible = !measuring;
    c.statusLine.visible = measuring;
    c.statusLine.bold = false;
    c.statusLine.red = idleBlind;
    c.statusLine.text = idleBlind ? text("002351") : measuring ? conditionWaitText() : QString();

    if (!screensaver) {
        int p = run_.totalSeconds > 0
                    ? static_cast<int>(std::int64_t{std::max(run_.remainingSeconds, 0)} * 100 / run_.totalSeconds)
                    : 0;
        if (run_.progressFills)
            p = 100 - p;
        c.progress = p;
        c.progressHint = QString::number(p) + QLatin1Char('%');
    }

    // What a program watch or a network window waits for is its next check;
    // the processor load's end holds only while the load stays as it is.
    showEndTime(now, t.condition == Condition::AfterProgramEnds || t.condition == Condition::NetUsage);

    const QString caption = actionCaption();
    // The title leads with what the run waits for: the time left, or what a
    // measured condition last found; never the time to its next check.
    const QString big = measuring ? conditionWaitLead() : c.label8.text;
    if (screensaver) {
        shell.appTitle = c.label1.text;
        shell.appHint = c.label1.text;
    } else {
        shell.appTitle = big + kTwoBlanks + caption;
        shell.appHint = shell.appTitle;
    }
    const QString soundName = actions::fileNamePart(t.soundFile.text);
    const QString programName = actions::fileNamePart(t.program.text);
    switch (action) {
    case Action::ShowText:
    case Action::TextAndSound:
        shell.appTitle = big + kTwoBlanks + t.message.text;
        break;
    case Action::PlaySound:
        shell.appTitle = big + kTwoBlanks + caption + QStringLiteral(":  ") + soundName;
        break;
    case Action::RunProgram:
        shell.appTitle = big + kTwoBlanks + caption + QStringLiteral(":  ") + programName;
        break;
    case Action::CloseProgram:
        shell.appTitle = big + kTwoBlanks + caption + QStringLiteral(":  ") + t.closeTarget.text;
        break;
    default:
        break;
    }

    // The tray's hint leads with what the run waits for: the time left, or
    // the condition being measured.
    const QString lead = measuring ? c.statusLine.text : big;
    shell.trayHint = lead + kCrLf + caption;
    switch (action) {
    case Action::ShowText:
        shell.trayHint = lead + kCrLf + t.message.text;
        break;
    case Action::PlaySound:
        shell.trayHint = lead + kCrLf + caption + QStringLiteral(":  ") + soundName;
        break;
    case Action::RunProgram:
        shell.trayHint = lead + kCrLf + caption + QStringLiteral(":  ") + programName;
        break;
    case Action::CloseProgram:
        shell.trayHint = lead + kCrLf + caption + QStringLiteral(":  ") + t.closeTarget.text;
        break;
    case Action::ScreensaverOff:
        shell.trayHint = c.label1.text;
        return;
    default:
        break;
    }
    if (!measuring)
        shell.trayHint += kCrLf + text("000318") + QLatin1Char(' ') + c.label6.text;
}

bool Scheduler::countsIdleTime() const
{
    const Condition c = task().condition;
    return c == Condition::AfterIdle || c == Condition::IdleRepeating;
}

bool Scheduler::waitsForIdleTime() const
{
    return task().action != Action::ScreensaverOff && countsIdleTime();
}

bool Scheduler::waitsForMeasurement() const
{
    if (task().action == Action::ScreensaverOff)
        return false;
    switch (task().condition) {
    case Condition::AfterProgramEnds:
    case Condition::CpuUsage:
    case Condition::NetUsage:
        return true;
    default:
        return false;
    }
}

QString Scheduler::endTimeText(const QDateTime& end, const QDateTime& now) const
{
    return dayAndTime(end, now, formats_, text("002100"), QLocale(deps_.catalogue.languageCode().toLower()));
}

void Scheduler::showEndTime(const platform::ClockReading& now, bool nextCheck)
{
    const std::int64_t endMs = now.epochMs + std::int64_t{run_.remainingSeconds} * 1000;
    EndTimeKey key;
    // Local offsets are whole minutes: the end's minute since the epoch
    // decides its local minute.
    key.endMinute = endMs >= 0 ? endMs / 60000 : (endMs - 59999) / 60000;
    key.offsetMs = localOffsetMs(now);
    key.today = now.local.date();
    key.twelveHour = formats_.twelveHour();
    key.nextCheck = nextCheck;
    key.language = deps_.catalogue.languageCode();
    if (endTimeShown_ != key) {
        const QDateTime end = now.local.addSecs(run_.remainingSeconds);
        endTimeText_ = endTimeText(end, now.local);
        endTimeHint_ = text(nextCheck ? "002120" : "000318") + kCrLf + ClockFormats::datePrefix(end)
                       + formats_.shortTime(end);
        endTimeShown_ = std::move(key);
    }
    CountdownScreen& c = screen_.countdown;
    c.label6.text = endTimeText_;
    c.label6.hint = endTimeHint_;
}

QString Scheduler::conditionWaitText() const
{
    const task::TaskRecord& t = task();
    const auto duration = [this](std::int64_t seconds, task::TimeUnit unit) {
        return shortDuration(seconds, unit == task::TimeUnit::Minutes, text("002118"), text("002119"));
    };
    const QString lastCheck =
        lastCheck_.isValid() ? fillIn(text("002117"), {formats_.longTime(lastCheck_)}) : QString();
    switch (t.condition) {
    case Condition::AfterProgramEnds:
        return fillIn(text(t.watchBy == task::WatchBy::Title ? "002116" : "002115"),
                      {t.watchedProgram.text, duration(run_.totalSeconds, t.watchIntervalUnit)})
               + lastCheck;
    case Condition::CpuUsage:
        // The load is sampled every tick; the window is what it must hold for.
        return fillIn(text(run_.cpuAbove ? "002124" : "002123"),
                      {QString::number(deps_.monitors.cpuPercent()), QString::number(run_.cpuThresholdPercent),
                       duration(run_.cpuWindowSeconds, t.cpuWindowUnit)});
    case Condition::NetUsage: {
        const bool above = t.netCompare == task::NetCompare::Above;
        const QString limit = QString::number(wholeNumberOrZero(t.netRate.text));
        const QString window = duration(run_.netWindowSeconds, task::TimeUnit::Minutes);
        // The rate is known from the first check on; until then, only the wait.
        if (lastNetRate_)
            return fillIn(text(above ? "002305" : "002304"),
                          {netDirectionText(), QString::number(*lastNetRate_), limit, window})
                   + lastCheck;
        return fillIn(text(above ? "002127" : "002126"), {netDirectionText(), limit, window}) + lastCheck;
    }
    default:
        return QString();
    }
}

QString Scheduler::conditionWaitLead() const
{
    const task::TaskRecord& t = task();
    switch (t.condition) {
    case Condition::AfterProgramEnds:
        return fillIn(text("002300"), {t.watchedProgram.text});
    case Condition::CpuUsage:
        return fillIn(text("002301"), {QString::number(deps_.monitors.cpuPercent())});
    case Condition::NetUsage:
        return lastNetRate_ ? fillIn(text("002302"), {netDirectionText(), QString::number(*lastNetRate_)})
                            : fillIn(text("002303"), {netDirectionText()});
    default:
        return QString();
    }
}

QString Scheduler::netDirectionText() const
{
    const task::NetDirection d = task().netDirection;
    const char* id = d == task::NetDirection::Download ? "001705" : d == task::NetDirection::Upload ? "001706" : "001707";
    // The direction's caption, which carries a key letter in the editor.
    return deps_.catalogue.plainText(QLatin1String(id));
}

void Scheduler::stamp()
{
    const QDateTime now = deps_.clock.now();
    LabelView& l = screen_.countdown.label5;
    l.text = formats_.shortTime(now);
    l.hint = text("000317") + kCrLf + formats_.fullStamp(now);
}

bool Scheduler::conditionMet()
{
    const task::TaskRecord& t = task();
    lastCheck_ = deps_.clock.now();
    switch (t.condition) {
    case Condition::AfterProgramEnds:
        return !deps_.monitors.watchedProgramRunning(t.watchedProgram.text, t.watchBy);
    case Condition::NetUsage: {
        NetUsageSettings s;
        s.adapterItem = t.netAdapter.selected;
        s.direction = t.netDirection;
        s.compare = t.netCompare;
        s.rateKBps = static_cast<std::uint64_t>(std::max(0, wholeNumberOrZero(t.netRate.text)));
        const NetUsageCheck check = deps_.monitors.netUsageMet(s, run_.netWindowSeconds);
        lastNetRate_ = check.rateKBps;
        return check.met;
    }
    default:
        return true;
    }
}

void Scheduler::rearm(bool atLeastTwo)
{
    task::TaskRecord& t = deps_.editor.record();
    const QDateTime now = deps_.clock.now();
    std::int32_t seconds = 0;
    if (t.condition == Condition::AtTime && t.action != Action::ScreensaverOff) {
        // The next round follows the clock time of the round that fired, not
        // the tick that fired it: a tick that came a little early would still
        // find today's clock time ahead and fire it again.
        clockRound_ = nextDailyRound(clockRound_, t.atTime.time, now);
        const std::int64_t ms = now.msecsTo(clockRound_);
        seconds = static_cast<std::int32_t>(ms / 1000);
        setCountdown(seconds, ms % 1000);
    } else {
        seconds = computeDueSeconds(t, now);
        // The other conditions cannot change during a run and were at least 2
        // at activation, so 2 is only a safety net.
        if (atLeastTwo && seconds < 2)
            seconds = 2;
        setCountdown(seconds);
    }
    beginWarningRound(seconds);
    setTimer(EngineTimer::Tick, true);
}

namespace {

bool needsAtLeastTwo(Condition c)
{
    return c == Condition::AtTime || c == Condition::AfterProgramEnds || c == Condition::NetUsage;
}

}  // namespace

void Scheduler::applyOutcome(bool windowed)
{
    const auto window = windowed ? actions::resultWindowFor(task().action) : std::nullopt;
    if (conditionRepeats()) {
        rearm(needsAtLeastTwo(task().condition));
        if (task().condition == Condition::NetUsage)
            deps_.monitors.startNetWindow();
        if (window)
            screen_.results.window(*window).abortVisible = true;
        return;
    }
    enterEndedState(windowed);
}

void Scheduler::enterEndedState(bool windowed)
{
    run_.ended = true;
    CountdownScreen& c = screen_.countdown;
    c.label6.text = QStringLiteral("--:--");
    screen_.shell.icon = IconColour::Grey;
    // Nothing is left to pause, hide or protect: the window offers Close only.
    for (ButtonView* b : {&c.pauseButton, &c.toTaskbarButton, &c.toTrayButton, &c.closeAppButton, &c.quietButton,
                          &c.stayOnTopBox, &c.stopwatchResetButton})
        b->visible = false;
    c.abortButton.caption = text("002104");
    c.abortButton.hint = text("002105");
    c.label8.visible = false;
    screen_.shell.trayPauseEnabled = false;
    showEndedHeadline();
    if (windowed) {
        if (auto window = actions::resultWindowFor(task().action))
            screen_.results.window(*window).abortVisible = false;
    }
}

void Scheduler::showEndedHeadline()
{
    const task::TaskRecord& t = task();
    const bool failed = lastActionFailed_;
    const char* id = nullptr;
    switch (t.action) {
    case Action::ShutDown: id = "002130"; break;
    case Action::LogOff: id = "002131"; break;
    case Action::Restart: id = "002132"; break;
    case Action::Standby: id = "002133"; break;
    case Action::Hibernate: id = "002134"; break;
    case Action::LockComputer: id = "002135"; break;
    case Action::ShowText:
    case Action::TextAndSound: id = "002136"; break;
    case Action::PlaySound: id = "002137"; break;
    case Action::RunProgram: id = failed ? "002139" : "002138"; break;
    case Action::CloseProgram: id = failed ? "002141" : "002140"; break;
    case Action::KeyPress: id = "002142"; break;
    case Action::MouseClick: id = "002143"; break;
    // A picture the desktop has yet to hand over is neither saved nor lost.
    case Action::Screenshot: id = capturesPending_ > 0 ? "002353" : failed ? "002145" : "002144"; break;
    case Action::ScreensaverOff:
    case Action::Stopwatch: return;  // they never end by firing
    }
    // The headline no longer announces the action: it names it, and the
    // sentence below says how it went.
    CountdownScreen& c = screen_.countdown;
    if (t.action != Action::ShowText && t.action != Action::TextAndSound)
        c.label1.text = actionCaption();
    c.statusLine.text = fillIn(text(id), {formats_.shortTime(deps_.clock.now())});
    c.statusLine.visible = true;
    c.statusLine.bold = true;
    c.statusLine.red = failed;
    if (t.action == Action::Screenshot) {
        c.label4.text = lastActionTarget_;
        c.label4.hint = lastActionTarget_;
    }
    ShellScreen& shell = screen_.shell;
    shell.appTitle = c.statusLine.text;
    shell.appHint = c.statusLine.text;
    shell.trayHint = c.label4.text.isEmpty() ? c.statusLine.text : c.statusLine.text + kCrLf + c.label4.text;
}

void Scheduler::conditionNotMet()
{
    rearm(true);
    if (task().condition == Condition::NetUsage)
        deps_.monitors.startNetWindow();
    if (task().condition == Condition::AfterProgramEnds) {
        if (auto window = actions::resultWindowFor(task().action))
            screen_.results.window(*window).abortVisible = false;
    }
    screen_.shell.icon = IconColour::Green;
}

void Scheduler::endProgramCheck()
{
    if (!task().endAfterRun.inForce())
        return;
    screen_.countdown.visible = false;
    EndOfRunCleanup();
    quitProgram();
}

void Scheduler::presentResultWindow(actions::ResultWindowKind kind, bool suppressed)
{
    if (suppressed) {
        screen_.countdown.enabled = true;
        return;
    }
    screen_.countdown.enabled = false;
    screen_.results.window(kind).visible = true;
}

void Scheduler::fire()
{
    // A firing still waiting for its screenshot acts when the picture is in.
    if (preActionPending_)
        return;
    setTimer(EngineTimer::Tick, false);
    // Unread now: the next reading starts a fresh count.
    const std::optional<std::uint32_t> idle = deps_.monitors.idleSeconds();
    run_.idleExpected = idle ? std::int64_t{*idle} : std::numeric_limits<std::int64_t>::max();
    run_.idleCount = 0;

    lastActionFailed_ = false;
    const task::TaskRecord& t = task();
    const Action action = t.action;
    if (t.preActionScreenshot.checked && action != Action::ScreensaverOff && action != Action::Screenshot) {
        firePreActionScreenshot();
        return;
    }
    fireAction();
}

void Scheduler::fireAction()
{
    const task::TaskRecord& t = task();
    const Action action = t.action;
    ActionPlatform& p = deps_.platform;
    switch (action) {
    case Action::ShutDown:
    case Action::LogOff:
    case Action::Restart: {
        stamp();
        if (!conditionMet()) {
            conditionNotMet();
            return;
        }
        const bool noForce = action == Action::ShutDown ? t.shutdownNoForce.checked
                             : action == Action::LogOff ? t.logoffNoForce.checked
                                                        : t.restartNoForce.checked;
        EndOfRunCleanup();
        enterEndedState(false);
        render();  // the session may end with the call
        actions::ExitWindowsWithPrivilege(p.power, actions::exitFlagsFor(action, noForce));
        return;
    }
    case Action::Standby:
    case Action::Hibernate:
    case Action::LockComputer:
        stamp();
        if (!conditionMet()) {
            conditionNotMet();
            return;
        }
        applyOutcome(false);
        render();  // shown before the machine sleeps or locks
        if (action == Action::LockComputer) {
            actions::LockComputerAction(p.power);
        } else {
            suspending_ = true;
            actions::SuspendAction(p.power, action);
            suspending_ = false;
            // The call returns after the wake-up. A round armed before the
            // sleep counts from now, as ticks would have; otherwise the
            // deadline, passed while asleep, would send the machine straight
            // back to sleep. A clock time stays where it is.
            if (timerRunning(EngineTimer::Tick) && countsByDeadline() && task().condition != Condition::AtTime) {
                setCountdown(run_.remainingSeconds);
                setTimer(EngineTimer::Tick, true);
            }
        }
        endProgramCheck();
        return;
    case Action::ScreensaverOff:
        actions::ScreensaverOffAction(p.screenSaver);
        stamp();
        rearm(false);
        return;
    case Action::ShowText:
    case Action::TextAndSound:
        fireShowText();
        return;
    case Action::PlaySound:
        firePlaySound();
        return;
    case Action::RunProgram:
        fireWindowedProgramAction(true);
        return;
    case Action::CloseProgram:
        fireWindowedProgramAction(false);
        return;
    case Action::KeyPress:
    case Action::MouseClick:
        stamp();
        if (!conditionMet()) {
            conditionNotMet();
            return;
        }
        reopenInputSession();
        if (action == Action::KeyPress) {
            actions::KeyPressAction(p.input, t.hotKey, t.condition == Condition::Cyclic);
        } else {
            screen_.countdown.label5.red = false;
            actions::MouseClickAction(p.input, t.mouseButton, fixedClickPoint(t));
        }
        applyOutcome(false);
        if (!timerRunning(EngineTimer::Tick)) {
            p.input.close();
            endProgramCheck();
        }
        return;
    case Action::Screenshot:
        if (!conditionMet()) {
            conditionNotMet();
            return;
        }
        fireScreenshot();
        applyOutcome(false);
        if (!timerRunning(EngineTimer::Tick)) {
            // Ending the program now would lose a picture still on its way.
            if (capturesPending_ > 0)
                endAfterCapture_ = true;
            else
                endProgramCheck();
        }
        return;
    case Action::Stopwatch:
        return;
    }
}

void Scheduler::fireShowText()
{
    if (!conditionMet()) {
        conditionNotMet();
        return;
    }
    applyOutcome(true);
    const task::TaskRecord& t = task();
    actions::ShowTextInputs in;
    in.withSound = t.action == Action::TextAndSound;
    in.message = t.message.text;
    in.soundPath = t.soundFile.text;
    in.repeatSound = t.repeatSound.checked;
    screen_.results.messageContent =
        actions::ShowTextAction(deps_.catalogue, formats_.longTime(deps_.clock.now()), in, deps_.platform.actionPlayer);
    stamp();
    presentResultWindow(actions::ResultWindowKind::Message, false);
}

void Scheduler::firePlaySound()
{
    if (!conditionMet()) {
        conditionNotMet();
        return;
    }
    applyOutcome(true);
    const task::TaskRecord& t = task();
    actions::PlaySoundInputs in;
    in.soundPath = t.soundFile.text;
    in.repeatSound = t.repeatSound.checked;
    in.quiet = t.quiet.inForce();
    const actions::SoundWindowContent content =
        actions::PlaySoundAction(deps_.catalogue, formats_.longTime(deps_.clock.now()), in, deps_.platform.actionPlayer);
    screen_.results.soundContent = content;
    stamp();
    screen_.countdown.label5.red = content.countdownTimeLabelRed;
    screen_.countdown.stopSoundButton.visible = content.countdownStopSoundVisible;
    presentResultWindow(actions::ResultWindowKind::Sound, !content.showWindow);
}

void Scheduler::fireWindowedProgramAction(bool run)
{
    if (!conditionMet()) {
        conditionNotMet();
        return;
    }
    const task::TaskRecord& t = task();
    ActionPlatform& p = deps_.platform;
    const QString time = formats_.longTime(deps_.clock.now());
    stamp();
    bool ok = false;
    if (run) {
        const platform::OpenOutcome started =
            actions::RunProgramAction(p.shell, t.program.text, t.programParameters.text, t.bringToFront.checked);
        ok = started.started;
        screen_.results.programContent =
            actions::programStartedTexts(deps_.catalogue, t.program.text, time, ok, started.reason);
        if (!ok)
            screen_.countdown.label5.hint += kCrLf + screen_.results.programContent.label2;
    } else {
        ok = actions::CloseProgramAction(p.windows, deps_.clock, p.processes, t.closeBy, t.closeTarget.text,
                                         t.closeGracefully.checked);
        screen_.results.closeProgramContent = actions::programClosedTexts(deps_.catalogue, t.closeTarget.text, time, ok);
    }
    screen_.countdown.label5.red = !ok;
    lastActionFailed_ = !ok;
    if (run) {
        endProgramCheck();
        if (!run_.armed)
            return;
    }
    applyOutcome(true);
    presentResultWindow(run ? actions::ResultWindowKind::ProgramStarted : actions::ResultWindowKind::ProgramClosed,
                        t.quiet.inForce());
    if (!run)
        endProgramCheck();
}

void Scheduler::fireScreenshot()
{
    const task::TaskRecord& t = task();
    stamp();
    const quint64 round = ++captureRound_;
    const quint64 serial = runSerial_;
    ++capturesPending_;
    actions::ScreenshotActionAsync(
        deps_.platform.capturer, deps_.platform.system, t.screenshotPath.text, t.screenshotOneFile.checked,
        t.screenshotQuality, deps_.clock.now(), run_.lastTickTime,
        [this, round, serial](const actions::ScreenshotOutcome& outcome) {
            --capturesPending_;
            // A later shot, or another run, owns the label by now.
            if (round == captureRound_ && serial == runSerial_) {
                if (!run_.ended)
                    screen_.shell.icon = outcome.success ? IconColour::Green : IconColour::Red;
                LabelView& l = screen_.countdown.label5;
                l.red = !outcome.success;
                if (!outcome.success)
                    l.hint += kCrLf + text("001339") + kCrLf + screenshotErrorText(outcome);
                lastActionFailed_ = !outcome.success;
                lastActionTarget_ = outcome.success ? outcome.path : screenshotErrorText(outcome);
                // The ended run's sentence waited for the picture.
                if (run_.ended)
                    showEndedHeadline();
            }
            if (capturesPending_ > 0)
                return;
            // Answered later than the firing: show it now, and end the program
            // if the run asked for that after its last shot.
            if (endAfterCapture_) {
                endAfterCapture_ = false;
                if (serial == runSerial_ && task().endAfterRun.inForce()) {
                    endProgramCheck();
                    return;
                }
            }
            render();
        });
}

void Scheduler::reopenInputSession()
{
    platform::Input& input = deps_.platform.input;
    if (input.sessionOpen())
        return;
    notifyUser(text("002261"));
    const auto device =
        task().action == Action::KeyPress ? platform::InputDevice::Keyboard : platform::InputDevice::Pointer;
    const quint64 serial = runSerial_;
    // The events of this firing wait in the session until the user answers.
    input.open(device, [this, serial](bool allowed) {
        if (!allowed && serial == runSerial_)
            notifyUser(text("002262"));
    });
}

void Scheduler::notifyUser(const QString& body)
{
    if (!deps_.notifications)
        return;
    platform::NotificationContent content;
    content.summary = deps_.applicationTitle;
    content.body = body;
    content.icon = QStringLiteral("dialog-warning");
    deps_.notifications->show(content);
}

QString Scheduler::screenshotErrorText(const actions::ScreenshotOutcome& outcome) const
{
    using platform::CaptureFailure;
    const char* id = nullptr;
    switch (outcome.failure) {
    case CaptureFailure::None:
        return outcome.errorText;
    case CaptureFailure::Refused:
        id = "002255";
        break;
    case CaptureFailure::Cancelled:
        id = "002256";
        break;
    case CaptureFailure::TimedOut:
        id = "002257";
        break;
    case CaptureFailure::Unreadable:
        id = "002258";
        break;
    }
    return outcome.errorText.isEmpty() ? text(id) : text(id) + kCrLf + outcome.errorText;
}

void Scheduler::firePreActionScreenshot()
{
    const actions::PreActionSettings settings = actions::preActionSettingsFrom(
        deps_.config, deps_.folders.portable, deps_.folders.screenshotFolder, deps_.folders.programFolder);
    // The action runs whatever the outcome, and the countdown window keeps its
    // look; it waits only for the picture, so that the picture shows the
    // desktop before the action. A desktop that answers later is bounded by
    // its own time-out.
    preActionPending_ = true;
    auto inside = std::make_shared<bool>(true);
    auto answeredAtOnce = std::make_shared<bool>(false);
    const quint64 serial = runSerial_;
    actions::PreActionScreenshotAsync(deps_.platform.capturer, settings, run_.lastTickTime,
                                      [this, serial, inside, answeredAtOnce](const actions::ScreenshotOutcome&) {
                                          preActionPending_ = false;
                                          if (*inside) {
                                              *answeredAtOnce = true;
                                              return;
                                          }
                                          if (serial == runSerial_ && run_.armed) {
                                              fireAction();
                                              render();
                                          }
                                      });
    *inside = false;
    if (*answeredAtOnce)
        fireAction();
}

}  // namespace zt::engine
