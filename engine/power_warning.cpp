// The warning before a power action: when it comes, what it says, and what
// its Cancel and Postpone do to the run.
#include "engine/power_warning.h"

#include "engine/countdown_texts.h"
#include "engine/scheduler.h"
#include "engine/whole_number.h"
#include "i18n/catalogue.h"
#include "storage/config_store.h"

#include <algorithm>

namespace zt::engine {

using task::Action;
using task::Condition;

namespace {
const QString kCancelKey = QStringLiteral("cancel");
const QString kPostponeKey = QStringLiteral("postpone");
}  // namespace

PowerWarningSettings readPowerWarningSettings(const storage::ConfigStore& config)
{
    PowerWarningSettings s;
    s.enabled = config.value(QLatin1String(kWarnBeforePowerKey)) != QLatin1String("0");
    if (const auto lead = parseWholeNumber(config.value(QLatin1String(kWarningLeadKey))))
        s.leadSeconds = std::clamp(*lead, PowerWarningSettings::kMinLeadSeconds, PowerWarningSettings::kMaxLeadSeconds);
    return s;
}

void storePowerWarningSettings(storage::ConfigStore& config, const PowerWarningSettings& s)
{
    config.set(QLatin1String(kWarnBeforePowerKey), s.enabled ? QStringLiteral("1") : QStringLiteral("0"));
    const int lead =
        std::clamp(s.leadSeconds, PowerWarningSettings::kMinLeadSeconds, PowerWarningSettings::kMaxLeadSeconds);
    config.set(QLatin1String(kWarningLeadKey), QString::number(lead));
}

bool warnsBefore(Action action, Condition condition)
{
    const bool endsWork = action == Action::ShutDown || action == Action::Restart || action == Action::LogOff
                          || action == Action::Standby || action == Action::Hibernate;
    const bool knownAhead =
        condition == Condition::AtTime || condition == Condition::AfterDelay || condition == Condition::Cyclic;
    return endsWork && knownAhead;
}

bool roundGetsWarning(const PowerWarningSettings& settings, Action action, Condition condition)
{
    return settings.enabled && warnsBefore(action, condition);
}

int warningStartSeconds(const PowerWarningSettings& settings, int roundSeconds)
{
    if (roundSeconds >= settings.leadSeconds + kWarningMarginSeconds)
        return settings.leadSeconds;
    if (roundSeconds < kWarnAtOnceBelowSeconds)
        return roundSeconds;
    return roundSeconds - kWarningSettleSeconds;
}

QString warningIconName(Action action)
{
    switch (action) {
    case Action::Restart:
        return QStringLiteral("system-reboot");
    case Action::LogOff:
        return QStringLiteral("system-log-out");
    case Action::Standby:
    case Action::Hibernate:
        return QStringLiteral("system-suspend");
    default:
        return QStringLiteral("system-shutdown");
    }
}

PowerWarningState::~PowerWarningState()
{
    if (!notifications_)
        return;
    notifications_->setEvents({});
    if (phase == Phase::Notifying)
        notifications_->close();
}

void Scheduler::connectPowerWarning()
{
    platform::Notifications* n = warning_.notifications();
    if (!n)
        return;
    platform::NotificationEvents events;
    events.buttonClicked = [this](const QString& key) {
        if (warning_.phase != PowerWarningState::Phase::Notifying
            && warning_.phase != PowerWarningState::Phase::Dismissed)
            return;
        if (key == kCancelKey)
            WarningCancel();
        else if (key == kPostponeKey)
            WarningPostpone();
    };
    events.unavailable = [this] {
        if (warning_.phase == PowerWarningState::Phase::Notifying)
            warnInCountdownWindow();
    };
    events.closedOnDesktop = [this] {
        if (warning_.phase == PowerWarningState::Phase::Notifying)
            warning_.phase = PowerWarningState::Phase::Dismissed;
    };
    n->setEvents(std::move(events));
}

void Scheduler::beginWarningRound(std::int32_t roundSeconds)
{
    endPowerWarning();
    if (warning_.totalBeforePostpone) {
        run_.totalSeconds = *warning_.totalBeforePostpone;
        warning_.totalBeforePostpone.reset();
    }
    warning_.settings = readPowerWarningSettings(deps_.config);
    warning_.roundWarns = roundGetsWarning(warning_.settings, task().action, task().condition);
    warning_.startsAt = warningStartSeconds(warning_.settings, roundSeconds);
    ++warning_.round;
}

platform::NotificationContent Scheduler::warningContent() const
{
    platform::NotificationContent c;
    c.summary = screen_.countdown.label1.text;
    // A catalogue edited by hand may lack the place for the time.
    const QString body = text("001940");
    const QString left = formatHms(run_.remainingSeconds);
    c.body = body.contains(QLatin1String("%1")) ? body.arg(left) : body + QLatin1Char(' ') + left;
    // The time left says it all on the same day; across midnight the day of
    // the action is news.
    const QDateTime now = deps_.clock.now();
    const QDateTime end = now.addSecs(run_.remainingSeconds);
    if (end.date() != now.date())
        c.body += QLatin1Char('\n') + text("000318") + QLatin1Char(' ') + endTimeText(end, now);
    c.icon = warningIconName(task().action);
    // The same caption is the countdown window's button, with its key letter.
    c.buttons = {{kCancelKey, text("001941")}, {kPostponeKey, i18n::withoutKeyLetter(text("001942"))}};
    c.critical = true;
    return c;
}

void Scheduler::updatePowerWarning()
{
    using Phase = PowerWarningState::Phase;
    const std::int32_t remaining = run_.remainingSeconds;
    if (warning_.heldBack)
        return;
    if (!run_.armed || !warning_.roundWarns || remaining <= 0 || remaining > warning_.startsAt) {
        endPowerWarning();
        return;
    }
    switch (warning_.phase) {
    case Phase::Off:
        // Far behind its start (a tick after a sleep, the F key), a warning
        // that could not be read in time is left out; one meant to start now
        // is shown however short the countdown.
        if (remaining < kShortestWarningSeconds && remaining < warning_.startsAt - 1)
            return;
        if (platform::Notifications* n = warning_.notifications()) {
            warning_.phase = Phase::Notifying;
            n->show(warningContent());
        } else {
            warnInCountdownWindow();
        }
        return;
    case Phase::Notifying:
        warning_.notifications()->show(warningContent());
        return;
    case Phase::InWindow:
    case Phase::Dismissed:
        return;
    }
}

void Scheduler::warnInCountdownWindow()
{
    warning_.phase = PowerWarningState::Phase::InWindow;
    CountdownScreen& c = screen_.countdown;
    c.warningLine.text = text("001943");
    c.warningLine.visible = true;
    c.postponeButton.caption = text("001942");
    c.postponeButton.visible = true;
    // Whatever the window mode: a hidden or minimised countdown cannot warn.
    showCountdownWindow();
    c.onTop = true;
    render();
    deps_.view.alertCountdown();
}

void Scheduler::endPowerWarning()
{
    using Phase = PowerWarningState::Phase;
    switch (warning_.phase) {
    case Phase::Notifying:
        warning_.notifications()->close();
        break;
    case Phase::InWindow: {
        CountdownScreen& c = screen_.countdown;
        c.warningLine.visible = false;
        c.postponeButton.visible = false;
        c.onTop = c.stayOnTopChecked;
        break;
    }
    case Phase::Off:
    case Phase::Dismissed:
        break;
    }
    warning_.phase = Phase::Off;
}

void Scheduler::WarningCancel()
{
    if (!run_.armed)
        return;
    Abort();
    // The click came from outside the program: a prompt it opened must not
    // wait behind other windows.
    if (screen_.prompt.visible)
        deps_.view.bringApplicationToFront();
}

void Scheduler::WarningPostpone()
{
    if (!run_.armed || warning_.phase == PowerWarningState::Phase::Off || !timerRunning(EngineTimer::Tick))
        return;
    if (task().passwordOn.checked) {
        run_.pendingRequest = false;
        run_.exitAfterPassword = false;
        openPasswordPrompt(true);
        warning_.postponeAfterPassword = true;
        warning_.postponeRound = warning_.round;
        return;
    }
    postponeRun();
    render();
}

void Scheduler::postponeRun()
{
    // The action may have fired while the password was being typed.
    if (!run_.armed || !timerRunning(EngineTimer::Tick))
        return;
    // Moving the deadlines keeps the countdown in step with its ticks.
    wallDeadline_ = wallDeadline_.addSecs(kPostponeSeconds);
    wallDeadlineMs_ += std::int64_t{kPostponeSeconds} * 1000;
    monoDeadlineMs_ += std::int64_t{kPostponeSeconds} * 1000;
    run_.remainingSeconds += kPostponeSeconds;
    // The moved action is warned at the lead time again, however short the
    // round was.
    warning_.startsAt = warning_.settings.leadSeconds;
    if (run_.remainingSeconds > run_.totalSeconds) {
        if (!warning_.totalBeforePostpone)
            warning_.totalBeforePostpone = run_.totalSeconds;
        run_.totalSeconds = run_.remainingSeconds;
    }
    endPowerWarning();
    refreshTimeDisplays();
}

}  // namespace zt::engine
