#pragma once
// The monitors the scheduler measures through, on the machine's own sources.
#include "engine/monitors.h"
#include "engine/monitors/adapter_table.h"
#include "engine/monitors/processor_load_sampler.h"
#include "platform/idle.h"
#include "platform/network.h"
#include "platform/processes.h"
#include "platform/processor_load.h"
#include "platform/windows.h"

#include <optional>

namespace zt::engine {

class SystemMonitors : public Monitors {
public:
    // All sources but `processorLoad` are used on the calling (UI) thread only;
    // `processorLoad` only by the sampler thread once it runs.
    SystemMonitors(platform::IdleTime& idle, platform::ProcessorLoad& processorLoad, platform::Network& network,
                   platform::Windows& windows, platform::Processes& processes);

    // Starts the processor-load sampler (the first showing of the main window);
    // later calls do nothing.
    void startProcessorSampler() { sampler_.start(); }
    // The load for the editor's live display; nullopt until the first sample.
    std::optional<std::uint8_t> cpuSample() const;
    // ListAdapters: the items of the adapter list, "all adapters" first.
    QStringList listAdapters(const i18n::Catalogue& catalogue) { return adapters_.listItems(catalogue); }

    std::optional<std::uint32_t> idleSeconds() override { return idle_.idleSeconds(); }
    std::uint8_t cpuPercent() const override { return sampler_.percent(); }
    void startNetWindow() override { adapters_.startWindow(); }
    NetUsageCheck netUsageMet(const NetUsageSettings& settings, std::int64_t windowSeconds) override;
    bool watchedProgramRunning(const QString& name, task::WatchBy by) override;
    QStringList windowTitles() override;
    QStringList processNames() override;
    QStringList adapterNames() override;

private:
    platform::IdleTime& idle_;
    platform::Windows& windows_;
    platform::Processes& processes_;
    AdapterTable adapters_;
    ProcessorLoadSampler sampler_;  // last: its thread stops before the rest goes away
};

}  // namespace zt::engine
