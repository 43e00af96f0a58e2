// Activation: from the composed task to a running countdown.
#include "engine/scheduler.h"

#include "actions/paths.h"
#include "actions/placeholders.h"
#include "actions/program_actions.h"
#include "actions/sound_actions.h"
#include "engine/countdown_texts.h"
#include "engine/due_time.h"
#include "engine/whole_number.h"
#include "i18n/catalogue.h"
#include "storage/config_store.h"

namespace zt::engine {

using task::Action;
using task::Condition;

namespace {

// The actions that act on the session or the machine as a whole, locking included.
// showCountdownButtons() hides the quiet button for them.
bool isPowerAction(Action a)
{
    return a == Action::ShutDown || a == Action::LogOff || a == Action::Restart || a == Action::Standby
           || a == Action::Hibernate || a == Action::LockComputer;
}

}  // namespace

QString Scheduler::cut(const QString& t) const
{
    return cutHeadline(t);
}

// Placeholders are expanded against the clock at the moment of the call, so with %S in the path
// two calls can name different files. The result is for display: the headline and its hint each
// ask for their own.
QString Scheduler::screenshotTarget() const
{
    return actions::ExpandPlaceholders(task().screenshotPath.text, deps_.clock.now(), deps_.platform.system);
}

// Entry point for starting a run. It reads the settings that hold for the whole run and undoes
// what an ended run left on the countdown window, then hands over to the stopwatch or to
// activateCountdown(). The result of the latter isn't needed here, since a refused start has
// already told the user why; the screen is rendered either way.
void Scheduler::Activate()
{
    run_.progressFills = deps_.config.isOn(QStringLiteral("000015"));
    formats_.setTwelveHour(deps_.config.isOn(QStringLiteral("000007")));
    // A new run formats its end afresh (a catalogue reloaded in the meantime).
    endTimeShown_.reset();
    // A filling bar starts empty and a draining one starts full.
    screen_.countdown.progress = run_.progressFills ? 0 : 100;
    // A run that ended earlier left the window with its one Close button.
    CountdownScreen& c = screen_.countdown;
    for (ButtonView* b : {&c.abortButton, &c.toTaskbarButton, &c.toTrayButton, &c.closeAppButton, &c.stayOnTopBox})
        b->visible = true;
    c.label8.visible = true;
    c.statusLine.visible = false;

    // An empty password protects nothing: the run starts unprotected.
    if (task().passwordOn.checked && task().password.text.isEmpty())
        deps_.editor.setChecked(task::Check::CheckBox5, false);

    // A stopwatch has no due time, so it skips the field checks, the warnings and the desktop
    // consent of a countdown.
    if (task().action == Action::Stopwatch) {
        StartStopwatch();
        render();
        return;
    }
    activateCountdown();
    render();
}

// Runs in a fixed order: checks that can refuse the task, the look of the window, the last
// questions, then arming and a first tick. run_.armed is set only after the last check that can
// return false, so a refused attempt never arms a run. The window's texts may have changed by
// then, though, because the network and program checks come after the captions.
bool Scheduler::activateCountdown()
{
    // Consent callbacks keep the serial of the run that asked. Raising it here makes answers to an
    // earlier run stale, even when this attempt is then refused.
    ++runSerial_;
    setTimer(EngineTimer::UpdateCheckDelay, false);
    setTimer(EngineTimer::ReminderDelay, false);
    actions::PreviewStop(deps_.platform.previewPlayer);

    // Before the field checks: no fix to the task's fields would make it run
    // in this session, so the user hears the reason first.
    if (const QString refusal = deps_.editor.sessionRefusalId(); !refusal.isEmpty()) {
        render();
        deps_.view.showWarning(deps_.catalogue.text(refusal), text("000203"));
        return false;
    }
    if (!ValidateTaskFields())
        return false;

    deps_.view.previewStopped();

    const Action action = task().action;
    if (auto kind = actions::resultWindowFor(action))
        screen_.results.window(*kind).visible = false;
    screen_.countdown.visible = false;
    deps_.view.placeCountdown();
    screen_.prompt.visible = false;

    // Counters and hints of the previous run are cleared here because later steps set hints only
    // for some actions; without this an old file name could stay as the hint of a new task.
    run_.idleExpected = 0;
    run_.idleCount = 0;
    run_.idleUnreadable = false;
    screen_.countdown.label1.hint.clear();
    screen_.countdown.label4.hint.clear();

    // Only one warning per attempt: a later failing check replaces the text.
    QString warning;
    if (action == Action::PlaySound && task().soundFile.text.trimmed().isEmpty())
        warning = text("000200");
    if (action == Action::RunProgram && task().program.text.trimmed().isEmpty())
        warning = text("000201");
    if (action == Action::KeyPress && task().hotKey == 0)
        warning = text("000204");
    const int due = computeDueSeconds(deps_.editor.record(), deps_.clock.now());
    // The first tick takes a second off at once, so 2 is the smallest duration that leaves
    // something to count: 2 shows as 1, while 1 would already be at zero. Being the last check, it
    // wins: a RunProgram task with no program and a due time of 1 reports the time, not the
    // program.
    if (due < 2)
        warning = text("000202");
    if (!warning.isEmpty()) {
        render();
        deps_.view.showWarning(warning, text("000203"));
        return false;
    }

    run_.remainingSeconds = due;
    run_.totalSeconds = due;
    if (task().condition == Condition::AtTime)
        clockRound_ = nextClockTime(deps_.clock.now(), task().atTime.time, 1000);

    // The order matters: the captions put dashes into the labels, the headline clears them and
    // sets a general text, and the overrides then replace that with the details of the task.
    ApplyCountdownCaptions();
    ApplyActionHeadline();
    screen_.countdown.label5.visible = true;
    screen_.countdown.label6.visible = true;
    applyHeadlineOverrides();

    if (task().condition == Condition::CpuUsage) {
        run_.cpuActive = true;
        run_.cpuWindowSeconds = run_.remainingSeconds;
        run_.cpuThresholdPercent = static_cast<std::uint8_t>(wholeNumberOrZero(task().cpuThreshold.text));
        run_.cpuAbove = task().cpuCompare != task::CpuCompare::Below;
    } else {
        // With another condition the CPU window is set to -1 and switched off, so values from an
        // earlier CPU run don't carry over.
        run_.cpuWindowSeconds = -1;
        run_.cpuActive = false;
    }

    screen_.prompt.enabled = true;
    screen_.countdown.enabled = true;
    deps_.view.clearPasswordEntry();

    // Sets the buttons by action alone. The network condition and the password hide more of them
    // further down, so this has to run before both.
    showCountdownButtons();

    if (task().condition == Condition::NetUsage) {
        screen_.countdown.pauseButton.visible = false;  // a measuring window cannot be paused
        task::TaskRecord& rec = deps_.editor.record();
        // A negative index means that no adapter is chosen. The field is marked invalid and the
        // refusal recorded before render(), so the user sees the marked field behind the warning.
        if (rec.netAdapter.selected < 0) {
            rec.netAdapter.invalid = true;
            deps_.editor.refuse({{QStringLiteral("ComboBox10"), QStringLiteral("001712")}});
            render();
            deps_.view.showWarning(text("001712"), text("001713"));
            return false;
        }
        // Accepts whole numbers from 1 to 9999. The message is the same for all failures but the
        // title differs: "0" parses and is out of range, so it gets 000203, while "abc" doesn't
        // parse and gets 001713.
        const auto rate = parseWholeNumber(rec.netRate.text);
        if (!rate || *rate < 1 || *rate > 9999) {
            rec.netRate.invalid = true;
            deps_.editor.refuse({{QStringLiteral("Edit10"), QStringLiteral("001714")}});
            render();
            deps_.view.showWarning(text("001714"), text(rate ? "000203" : "001713"));
            return false;
        }
    }

    // A program on a removable disk may appear later, so a missing one only
    // asks; but nobody should learn at the deadline that it was never there.
    if (action == Action::RunProgram && !askToActivateMissingProgram())
        return false;

    // The measuring window spans the whole countdown and starts only now, so time spent answering
    // the question about a missing program isn't measured.
    run_.netWindowSeconds = run_.remainingSeconds;
    deps_.monitors.startNetWindow();
    lastCheck_ = QDateTime();
    lastNetRate_.reset();
    lastActionFailed_ = false;
    lastActionTarget_.clear();
    run_.armed = true;
    run_.ended = false;

    const bool protectedRun = task().passwordOn.checked;
    // Overrides the visibility chosen by showCountdownButtons(): a run with a password offers no
    // quiet button.
    if (protectedRun)
        screen_.countdown.quietButton.visible = false;

    const QDateTime now = deps_.clock.now();
    for (LabelView* l : {&screen_.countdown.label5, &screen_.countdown.label6}) {
        l->bold = false;
        l->red = false;
    }
    screen_.countdown.label5.text = formats_.shortTime(now);
    screen_.countdown.label5.hint = text("000317") + QStringLiteral("\r\n") + ClockFormats::datePrefix(now)
                                    + screen_.countdown.label5.text;

    screen_.countdown.stopSoundButton.visible = false;
    screen_.countdown.quietShowsSuppressed = task().quiet.checked;

    applyActivationHints();

    screen_.countdown.pauseShowsPlay = false;
    // The tray entry follows the pause button, so it is read after everything that may hide that
    // button, such as the network condition.
    screen_.shell.trayPauseEnabled = screen_.countdown.pauseButton.visible;
    screen_.countdown.label8.hint.clear();
    if (action != Action::ScreensaverOff)
        screen_.countdown.label8.hint = text(protectedRun ? "000324" : "000323");

    // The callback is optional. It comes after all the checks, so a refused task isn't remembered.
    if (deps_.rememberTask)
        deps_.rememberTask(task());

    beginWarningRound(run_.remainingSeconds);
    // The immediate tick counts the first second, so the countdown shows one
    // second less at once and fires a second before the computed duration.
    setCountdown(run_.remainingSeconds, -1000);
    // The flag holds the warning back during the first tick, when the window mode isn't applied
    // yet; updatePowerWarning() below makes up for it. With 60 seconds due, this tick brings the
    // display to 59 before the timers start.
    warning_.heldBack = true;
    runTick();
    warning_.heldBack = false;
    setTimer(EngineTimer::Idle, true);
    setTimer(EngineTimer::Tick, true);
    run_.countdownToggle = true;
    ApplyWindowMode();
    screen_.shell.icon = IconColour::Green;
    screen_.shell.mainWindowOnTop = false;
    screen_.countdown.onTop = false;
    askDesktopConsent();
    // A countdown too short to wait for is warned now, in front of whatever
    // the window mode shows.
    if (run_.armed && !run_.ended)
        updatePowerWarning();
    return true;
}

// Asks for screen capture or input access at the start, while the user is still there, instead of
// at the deadline. The answers arrive through callbacks, so the run may have ended or been
// replaced by then.
void Scheduler::askDesktopConsent()
{
    const task::TaskRecord& t = task();
    ActionPlatform& p = deps_.platform;
    const quint64 serial = runSerial_;
    // The serial is captured by value and compared with the current one. A late answer is dropped
    // if another activation has followed or this run is no longer armed.
    auto stillThisRun = [this, serial] { return serial == runSerial_ && run_.armed; };

    // A picture before the action makes no sense for these three: one takes a picture itself, and
    // the other two don't end in an action on the desktop.
    const bool preShot = t.preActionScreenshot.checked && t.action != Action::ScreensaverOff
                         && t.action != Action::Screenshot && t.action != Action::Stopwatch;
    if (t.action == Action::Screenshot || preShot) {
        const bool isAction = t.action == Action::Screenshot;
        p.capturer.prepare([this, stillThisRun, isAction](platform::CaptureFailure failure) {
            if (failure == platform::CaptureFailure::None || !stillThisRun())
                return;
            actions::ScreenshotOutcome outcome;
            outcome.failure = failure;
            if (isAction) {
                refuseArmedRun("002260", screenshotErrorText(outcome));
            } else {
                // The picture is an extra; the action itself can still run.
                deps_.view.showWarning(text("002263") + QStringLiteral("\r\n") + screenshotErrorText(outcome), text("000203"));
            }
        });
    }
    if (t.action == Action::KeyPress || t.action == Action::MouseClick) {
        const auto device =
            t.action == Action::KeyPress ? platform::InputDevice::Keyboard : platform::InputDevice::Pointer;
        p.input.open(device, [this, stillThisRun](bool allowed) {
            if (!allowed && stillThisRun())
                refuseArmedRun("002259", {});
        });
    }
}

// The run is aborted before the warning is shown, so it isn't left counting towards an action that
// can't be carried out while the user reads.
void Scheduler::refuseArmedRun(const char* reasonId, const QString& detail)
{
    abortUnprotected();
    deps_.view.showWarning(detail.isEmpty() ? text(reasonId) : text(reasonId) + QStringLiteral("\r\n") + detail, text("000203"));
}

// Returns true when the activation may go on: at once if the program is found, otherwise only if
// the user says yes. The two problems differ in their question, and only the second one includes
// the reason.
bool Scheduler::askToActivateMissingProgram()
{
    const QString program = task().program.text;
    const platform::OpenCheck found = actions::CheckProgram(deps_.platform.shell, program);
    QString question;
    switch (found.problem) {
    case platform::OpenProblem::None:
        return true;
    case platform::OpenProblem::NotFound:
        question = fillIn(text("002102"), {program});
        break;
    case platform::OpenProblem::NotExecutable:
        question = fillIn(text("002103"), {program, found.reason});
        break;
    }
    render();
    return deps_.view.askYesNo(question, text("000022"));
}

void Scheduler::ApplyCountdownCaptions()
{
    CountdownScreen& c = screen_.countdown;
    c.caption = text("000300");
    c.abortButton.caption = text("000301");
    c.abortButton.hint = text("001618");
    c.toTaskbarButton.hint = text("000313");
    c.toTrayButton.hint = text("000314");
    c.pauseButton.hint = text("000316");
    c.stopSoundButton.hint = text("000319");
    c.closeAppButton.hint = text("000320");
    c.quietButton.hint = text("000321");
    c.stayOnTopBox.hint = text("000315");
    c.label5.hint = text("000317");
    c.label6.hint = text("000318");
    c.label5.text = QStringLiteral("-");
    c.label6.text = QStringLiteral("-");
}

// Sets the starting texts. Actions missing from the table, such as KeyPress, keep "..." until
// applyHeadlineOverrides() gives them their own; power actions get their final headline here.
void Scheduler::ApplyActionHeadline()
{
    CountdownScreen& c = screen_.countdown;
    c.label8.text = QStringLiteral("00:00:00");
    c.label1.text = QStringLiteral("...");
    c.label4.text.clear();
    c.label5.text.clear();
    c.label6.text.clear();
    static const std::pair<Action, const char*> kHeadlines[] = {
        {Action::ShutDown, "000302"},   {Action::LogOff, "000303"},     {Action::Restart, "000304"},
        {Action::Standby, "000305"},    {Action::Hibernate, "000306"},  {Action::LockComputer, "000307"},
        {Action::ShowText, "000308"},   {Action::PlaySound, "000309"},  {Action::RunProgram, "000310"},
        {Action::CloseProgram, "000311"},
    };
    for (const auto& [action, id] : kHeadlines) {
        if (action == task().action)
            c.label1.text = text(id);
    }
}

void Scheduler::applyHeadlineOverrides()
{
    CountdownScreen& c = screen_.countdown;
    const task::TaskRecord& t = task();
    switch (t.action) {
    case Action::ShowText:
    case Action::TextAndSound:
        // Without a message the sound is what will be noticed, so its file name takes the place of
        // the text. Blanks alone count as no message.
        if (t.message.text.trimmed().isEmpty()) {
            c.label1.text = text("000309");
            c.label4.text = actions::fileNamePart(t.soundFile.text);
        } else {
            c.label1.text = cut(t.message.text);
            c.label4.text.clear();
        }
        break;
    case Action::PlaySound:
        c.label1.text = text("000021");
        c.label4.text = cut(actions::fileNamePart(t.soundFile.text));
        break;
    case Action::RunProgram:
        c.label1.text = text("000022");
        c.label4.text = cut(actions::fileNamePart(t.program.text));
        break;
    case Action::CloseProgram:
        c.label1.text = text("001300");
        c.label4.text = cut(t.closeTarget.text);
        break;
    case Action::ScreensaverOff:
        c.label1.text = cut(text("001092"));
        c.label4.text.clear();
        break;
    case Action::KeyPress:
        c.label1.text = cut(text("001095"));
        c.label4.text.clear();
        break;
    case Action::Screenshot:
        c.label1.text = text(t.screenshotOneFile.checked ? "001365" : "001366");
        c.label4.text = screenshotTarget();
        break;
    case Action::MouseClick: {
        static const char* const kButtons[] = {"001561", "001562", "001563", "001564"};
        c.label1.text = text("001560") + QLatin1Char(' ');
        // Guards the table lookup: an index outside 0 to 3 leaves only the general text. With a
        // fixed point of 120 and 80, the second label ends in "120x80".
        if (t.mouseButton >= 0 && t.mouseButton < 4)
            c.label1.text += text(kButtons[t.mouseButton]);
        c.label4.text = t.mouseFixedPoint.checked ? text("001567") + QLatin1Char(' ') + t.mouseX.text
                                                        + QLatin1Char('x') + t.mouseY.text
                                                  : QString();
        break;
    }
    // Leaves label1 alone, so the headline from the table stands.
    default:
        c.label4.text.clear();
        break;
    }
}

// Starts with pause and quiet both shown and takes away what an action can't use. Sound, program
// and close-program tasks keep both, while ScreensaverOff loses both.
void Scheduler::showCountdownButtons()
{
    CountdownScreen& c = screen_.countdown;
    ResultWindowsScreen& r = screen_.results;
    c.stopwatchResetButton.visible = false;
    c.pauseButton.visible = true;
    c.quietButton.visible = true;
    const Action action = task().action;
    if (isPowerAction(action) || action == Action::ShowText || action == Action::TextAndSound)
        c.quietButton.visible = false;
    switch (action) {
    case Action::ShowText:
    case Action::TextAndSound:
        r.messageContent.abortHint = text("000602");
        r.messageCopyHint = text("000312");
        r.messageContent.optionsHint = text("001711");
        break;
    case Action::PlaySound:
        r.soundContent.abortHint = text("000602");
        break;
    case Action::RunProgram:
        r.programContent.abortHint = text("000602");
        break;
    case Action::CloseProgram:
        r.closeProgramContent.abortHint = text("000602");
        break;
    case Action::ScreensaverOff:
        c.pauseButton.visible = false;
        c.quietButton.visible = false;
        break;
    case Action::KeyPress:
    case Action::Screenshot:
    case Action::MouseClick:
        c.pauseButton.visible = true;
        c.quietButton.visible = false;
        break;
    default:
        break;
    }
}

// The headline may be cut short, so the hint carries the full text. Actions without a case keep
// the hints that activateCountdown() cleared.
void Scheduler::applyActivationHints()
{
    const task::TaskRecord& t = task();
    CountdownScreen& c = screen_.countdown;
    switch (t.action) {
    case Action::ShowText:
    case Action::TextAndSound:
        c.label1.hint = t.message.text;
        break;
    case Action::PlaySound:
        c.label4.hint = t.soundFile.text;
        break;
    case Action::RunProgram:
        c.label4.hint = t.program.text;
        break;
    case Action::CloseProgram:
        c.label4.hint = t.closeTarget.text;
        break;
    case Action::Screenshot: {
        QString path = screenshotTarget();
        // Drops all separators at the end, of either kind: "/shots//" becomes "/shots". A path of
        // separators only ends up empty, which also ends the loop.
        while (path.endsWith(QLatin1Char('/')) || path.endsWith(QLatin1Char('\\')))
            path.chop(1);
        c.label4.hint = path;
        break;
    }
    default:
        break;
    }
}

}  // namespace zt::engine
