#pragma once
// Ending, suspending and locking the user's session.
#include "platform/power.h"
#include "task/task_record.h"

#include <cstdint>

namespace zt::actions {

// Session-end flags for ShutDown, LogOff and Restart: the plain request when the
// task's no-force option is on, else the forced variant (1/5, 0/4, 2/6).
// Any other action gives the forced log-off flags (4); callers never ask for it.
std::uint32_t exitFlagsFor(task::Action action, bool noForce);

// Ends the session with the given flags. The shut-down right is the platform's
// business, so this is the one call; true when the request was accepted.
bool ExitWindowsWithPrivilege(platform::Power& power, std::uint32_t flags);

struct SuspendArgs {
    bool hibernate = false;
    bool force = true;
    bool disableWakeEvents = true;
};

// Standby: not hibernating; Hibernate: hibernating; both forced, wake events off.
SuspendArgs suspendArgsFor(task::Action action);

// Standby or Hibernate. Returns after the machine has woken (or at once on failure).
bool SuspendAction(platform::Power& power, task::Action action);

// Locks the workstation.
bool LockComputerAction(platform::Power& power);

// Whether the machine offers what the action needs; only ShutDown, Standby and
// Hibernate can be unavailable, the start-up disables their radio buttons.
bool actionAvailable(const platform::PowerAvailability& availability, task::Action action);

}  // namespace zt::actions
