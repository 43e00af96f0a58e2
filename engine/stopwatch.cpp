// The stopwatch: counts up from a start value in the countdown window.
#include "engine/scheduler.h"

#include "engine/countdown_texts.h"
#include "engine/whole_number.h"
#include "i18n/catalogue.h"

namespace zt::engine {

namespace {

// The limit applies to each field separately and keeps the sum within 32 bits: three fields at
// 65536 make 239,927,296 seconds.
constexpr std::int32_t kStartFieldMax = 65536;

}  // namespace

// Arms a stopwatch run from the three start fields. The task is remembered and two timers are
// stopped before the fields are checked, so both happen even when the start is refused; a refusal
// leaves run_ and the screen untouched.
void Scheduler::StartStopwatch()
{
    // The callback is optional, and calling an empty std::function would throw.
    if (deps_.rememberTask)
        deps_.rememberTask(task());
    setTimer(EngineTimer::UpdateCheckDelay, false);
    setTimer(EngineTimer::ReminderDelay, false);

    task::TaskRecord& rec = deps_.editor.record();
    bool ok = true;
    std::int32_t values[3] = {};
    task::Field* fields[3] = {&rec.stopwatchHours, &rec.stopwatchMinutes, &rec.stopwatchSeconds};
    // Goes through all three fields before giving up, so each bad one is marked in the same
    // attempt.
    for (int i = 0; i < 3; ++i) {
        values[i] = wholeNumberOrZero(fields[i]->text);
        if (values[i] < 0 || values[i] > kStartFieldMax) {
            fields[i]->invalid = true;
            ok = false;
        }
    }
    if (!ok)
        return;

    // Fields of 1, 30 and 5 give 3600 + 1800 + 5 = 5405. Minutes and seconds may exceed 59 and
    // simply add up.
    run_.remainingSeconds = values[0] * 3600 + values[1] * 60 + values[2];
    run_.totalSeconds = run_.remainingSeconds;

    CountdownScreen& c = screen_.countdown;
    ApplyCountdownCaptions();
    c.caption = text("001388");
    const QString label = task().stopwatchLabel.text;
    c.label1.hint = label;
    c.label1.text = label.isEmpty() ? text("001389") : cutHeadline(label);
    c.label4.text.clear();
    c.label4.hint.clear();
    const bool startPaused = task().stopwatchStartPaused.checked;
    if (startPaused)
        c.caption += QStringLiteral(" (") + text("000322") + QLatin1Char(')');
    c.stopSoundButton.visible = false;
    c.quietButton.visible = false;
    c.label6.visible = false;
    const QDateTime now = deps_.clock.now();
    c.label5.visible = true;
    c.label5.bold = false;
    c.label5.red = false;
    c.label5.text = formats_.shortTime(now);
    c.label5.hint = text("000317") + QStringLiteral("\r\n") + ClockFormats::datePrefix(now) + c.label5.text;
    // Hiding the button also blocks the reset itself, because ResetStopwatch() checks this flag. A
    // password-protected run therefore cannot be set back to zero.
    c.stopwatchResetButton.visible = !task().passwordOn.checked;
    c.stopwatchResetButton.hint = text("001390");
    c.label8.hint.clear();

    // The first display shows the fields as typed; the first tick normalises it.
    c.label8.text = formatTyped(values[0], values[1], values[2]);
    // Must follow the label8 assignment, since the title and tray texts are built from what that
    // label holds.
    refreshStopwatchTexts();

    // A paused start is an armed run whose timer was never started, the same state Summary()
    // reports as paused.
    setTimer(EngineTimer::Stopwatch, !startPaused);
    c.pauseShowsPlay = startPaused;
    screen_.shell.icon = startPaused ? IconColour::Yellow : IconColour::Green;

    run_.armed = true;
    run_.ended = false;
    screen_.prompt.enabled = true;
    screen_.countdown.enabled = true;
    deps_.view.clearPasswordEntry();

    c.pauseButton.visible = true;
    screen_.shell.trayPauseEnabled = true;
    ApplyWindowMode();
    screen_.shell.mainWindowOnTop = false;
    c.onTop = false;
}

void Scheduler::refreshStopwatchTexts()
{
    const QString& big = screen_.countdown.label8.text;
    const QString& label = task().stopwatchLabel.text;
    screen_.shell.appTitle = big + QStringLiteral("  ") + label;
    screen_.shell.appHint = screen_.shell.appTitle;
    screen_.shell.trayHint = big + QStringLiteral("\r\n") + label;
}

// Time is counted in ticks, not read from a clock: each accepted tick adds one second, and a
// missed one is not made up. The guard drops a tick that arrives after the timer was stopped or
// the run disarmed.
void Scheduler::StopwatchTick()
{
    if (!run_.armed || !timerRunning(EngineTimer::Stopwatch))
        return;
    ++run_.remainingSeconds;
    screen_.countdown.label8.text = formatHms(run_.remainingSeconds);
    refreshStopwatchTexts();
    render();
}

// Sets the count to zero whatever the start fields held, without touching the timer: a running
// stopwatch goes on from 0 and a paused one stays paused. totalSeconds keeps the start value.
void Scheduler::ResetStopwatch()
{
    if (!screen_.countdown.stopwatchResetButton.visible || task().action != task::Action::Stopwatch)
        return;
    run_.remainingSeconds = 0;
    screen_.countdown.label8.text = QStringLiteral("00:00:00");
    refreshStopwatchTexts();
    const QDateTime now = deps_.clock.now();
    LabelView& l = screen_.countdown.label5;
    // Unlike the start, the reset stamps the time in the 24-hour form only.
    l.text = ClockFormats::shortTime24(now);
    l.hint = text("000317") + QStringLiteral("\r\n") + ClockFormats::fullStamp24(now);
    render();
}

}  // namespace zt::engine
