/*
 * Translates task actions into the flags and arguments of the platform power object and forwards
 * the calls, returning its answer unchanged. Callers compute the exit flags first and pass them to
 * ExitWindowsWithPrivilege, while SuspendAction derives its own arguments.
 */
#include "actions/power_actions.h"

namespace zt::actions {

using task::Action;

std::uint32_t exitFlagsFor(Action action, bool noForce)
{
    std::uint32_t flags = platform::EwxLogoff;
    if (action == Action::ShutDown)
        flags = platform::EwxShutdown;
    else if (action == Action::Restart)
        flags = platform::EwxReboot;
    return noForce ? flags : flags | platform::EwxForce;
}

bool ExitWindowsWithPrivilege(platform::Power& power, std::uint32_t flags)
{
    return power.exitSession(flags);
}

SuspendArgs suspendArgsFor(Action action)
{
    // Only hibernate depends on the action; the other two fields keep the defaults of SuspendArgs.
    SuspendArgs args;
    args.hibernate = action == Action::Hibernate;
    return args;
}

bool SuspendAction(platform::Power& power, Action action)
{
    const SuspendArgs args = suspendArgsFor(action);
    return power.suspend(args.hibernate, args.force, args.disableWakeEvents);
}

bool LockComputerAction(platform::Power& power)
{
    return power.lockSession();
}

bool actionAvailable(const platform::PowerAvailability& availability, Action action)
{
    switch (action) {
    case Action::ShutDown: return availability.shutdown;
    case Action::Standby: return availability.suspend;
    case Action::Hibernate: return availability.hibernate;
    // An action that comes to depend on the machine needs its own case, or it counts as available.
    default: return true;
    }
}

}  // namespace zt::actions
