/*
 * Answers the scheduler's and the editor's measuring questions by passing them on to the platform
 * sources, the adapter table and the load sampler.
 */
#include "engine/monitors/system_monitors.h"

#include "engine/monitors/program_lists.h"

namespace zt::engine {

SystemMonitors::SystemMonitors(platform::IdleTime& idle, platform::ProcessorLoad& processorLoad,
                               platform::Network& network, platform::Windows& windows,
                               platform::Processes& processes)
    : idle_(idle), windows_(windows), processes_(processes), adapters_(network), sampler_(processorLoad)
{
}

std::optional<std::uint8_t> SystemMonitors::cpuSample() const
{
    // Before the first value percent() returns 0, which would look like an idle processor. Asking
    // also counts as a read, so polling here keeps the sampler awake.
    if (!sampler_.hasSample())
        return std::nullopt;
    return sampler_.percent();
}

NetUsageCheck SystemMonitors::netUsageMet(const NetUsageSettings& settings, std::int64_t windowSeconds)
{
    NetUsageCheck check;
    check.met = adapters_.usageMet(settings, windowSeconds);
    check.rateKBps = adapters_.lastRateKBps();
    return check;
}

bool SystemMonitors::watchedProgramRunning(const QString& name, task::WatchBy by)
{
    // The qualifier is needed: inside the class the bare name finds this two-argument member,
    // which hides the free function.
    return engine::watchedProgramRunning(name, by, windows_, processes_);
}

QStringList SystemMonitors::windowTitles() { return listWindowTitles(windows_); }

QStringList SystemMonitors::processNames() { return listProcessNames(processes_); }

QStringList SystemMonitors::adapterNames()
{
    adapters_.refresh();
    return adapters_.descriptions();
}

}  // namespace zt::engine
