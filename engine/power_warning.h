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
// A round that lasts at least this much longer than the lead time is warned
// at the lead time. A shorter one is warned once it has run for a moment (the
// user who just set it has seen the countdown come up), and a very short one
// at once: no power action goes without a warning, whatever the window mode.
inline constexpr int kWarningMarginSeconds = 10;
inline constexpr int kWarningSettleSeconds = 3;
inline constexpr int kWarnAtOnceBelowSeconds = 10;
// A warning that comes late (the action was brought forward with the F key,
// or a tick after a sleep) is not started when less than this is left: it
// would vanish before anyone could read it.
inline constexpr int kShortestWarningSeconds = 5;

// The actions that end the user's work, under the conditions whose firing
// moment is known in advance.
bool warnsBefore(task::Action action, task::Condition condition);

// Whether a round of the action under the condition gets a warning under `settings`.
bool roundGetsWarning(const PowerWarningSettings& settings, task::Action action, task::Condition condition);

// The remaining seconds at which the warning of a round of `roundSeconds` starts.
int warningStartSeconds(const PowerWarningSettings& settings, int roundSeconds);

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
    // The remaining seconds at which this round's warning starts.
    std::int32_t startsAt = 0;
    Phase phase = Phase::Off;
    // Set while a run is being activated: its window mode comes after its
    // first tick and would hide a warning that tick started.
    bool heldBack = false;
    // Counts the rounds, so a request can tell whether its round is still on.
    std::uint64_t round = 0;
    // The password prompt is up for a Postpone asked in round `postponeRound`;
    // a password typed after that round ended only closes the prompt.
    bool postponeAfterPassword = false;
    std::uint64_t postponeRound = 0;
    // The progress bar's denominator before a postpone stretched it; a new
    // round measures with it again.
    std::optional<std::int32_t> totalBeforePostpone;

private:
    platform::Notifications* notifications_;
};

}  // namespace zt::engine
