#pragma once
// A warning shortly before a power action whose moment is known ahead: a
// notification on the desktop with Cancel and Postpone, or, where the desktop
// cannot show one, the countdown window brought to the front. The scheduler
// runs it as a phase before firing; this header holds its settings, its rules
// and its part of the run state.
#include "platform/notifications.h"
#include "task/task_record.h"

#include <QString>
#include <optional>

namespace zt::storage {
class ConfigStore;
}

namespace zt::engine {

// Configuration keys: the warning on ("1", also when absent) or off ("0"),
// and its lead time in whole seconds.
inline constexpr char kWarnBeforePowerKey[] = "000030";
inline constexpr char kWarningLeadKey[] = "000031";

struct PowerWarningSettings {
    static constexpr int kDefaultLeadSeconds = 60;
    static constexpr int kMinLeadSeconds = 10;
    static constexpr int kMaxLeadSeconds = 3600;

    bool enabled = true;
    int leadSeconds = kDefaultLeadSeconds;
};

// Reads the two keys; a lead time that is no whole number is the default,
// one out of range is brought into it.
PowerWarningSettings readPowerWarningSettings(const storage::ConfigStore& config);
// Writes them as the options dialog confirms them (the lead time brought into range).
void storePowerWarningSettings(storage::ConfigStore& config, const PowerWarningSettings& settings);

// How far Postpone moves the action.
inline constexpr int kPostponeSeconds = 600;
// A round gets a warning only when it lasts at least this much longer than
// the lead time: a countdown the user has just set needs no reminder.
inline constexpr int kWarningMarginSeconds = 10;
// A warning that would be up for less than this is not started (the action
// was brought forward with the F key, or a late tick after a sleep).
inline constexpr int kShortestWarningSeconds = 5;

// The actions that end the user's work, under the conditions whose firing
// moment is known in advance.
bool warnsBefore(task::Action action, task::Condition condition);

// Whether a round of `roundSeconds` gets a warning under `settings`.
bool roundGetsWarning(const PowerWarningSettings& settings, task::Action action, task::Condition condition,
                      int roundSeconds);

// A themed icon for the notification of the action.
QString warningIconName(task::Action action);

// The warning's part of the run. Holds the link to the desktop's
// notifications for the scheduler's lifetime and undoes it at the end.
class PowerWarningState {
public:
    enum class Phase {
        Off,        // not warning
        Notifying,  // a notification on the desktop
        InWindow,   // the countdown window shows the warning
        Dismissed,  // the user closed the notification: quiet until the next warning
    };

    explicit PowerWarningState(platform::Notifications* notifications) : notifications_(notifications) {}
    ~PowerWarningState();
    PowerWarningState(const PowerWarningState&) = delete;
    PowerWarningState& operator=(const PowerWarningState&) = delete;

    platform::Notifications* notifications() const { return notifications_; }

    PowerWarningSettings settings;
    bool roundWarns = false;
    Phase phase = Phase::Off;
    // The password prompt is up for a Postpone.
    bool postponeAfterPassword = false;
    // The progress bar's denominator before a postpone stretched it; a new
    // round measures with it again.
    std::optional<std::int32_t> totalBeforePostpone;

private:
    platform::Notifications* notifications_;
};

}  // namespace zt::engine
