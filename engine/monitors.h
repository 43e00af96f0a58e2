#pragma once
// What the scheduler measures: idle time, processor load, network traffic and
// running programs. SystemMonitors (engine/monitors/) implements it on the
// platform interfaces; tests of the scheduler use a fake.
#include "task/task_record.h"

#include <QStringList>
#include <cstdint>
#include <optional>

namespace zt::engine {

struct NetUsageSettings {
    int adapterItem = -1;  // ComboBox10 item: 0 all adapters, k adapter slot k, -1 none
    task::NetDirection direction = task::NetDirection::Download;
    task::NetCompare compare = task::NetCompare::Below;
    std::uint64_t rateKBps = 0;  // Edit10
};

// What one check of the network window found.
struct NetUsageCheck {
    bool met = false;
    // The average over the window in KB/s; nothing when no adapter was measured.
    std::optional<std::uint64_t> rateKBps;
};

class Monitors {
public:
    virtual ~Monitors() = default;
    // IdleSeconds: whole seconds since the last user input; nullopt while the
    // session cannot tell (a desktop that stopped answering, an X server
    // without the screen-saver extension).
    virtual std::optional<std::uint32_t> idleSeconds() = 0;
    // The processor load's latest sample 0..100 (cpu_current_percent).
    virtual std::uint8_t cpuPercent() const = 0;
    // StartNetWindow: the per-adapter totals start again from zero.
    virtual void startNetWindow() = 0;
    // NetUsageMet over a window of `windowSeconds`.
    virtual NetUsageCheck netUsageMet(const NetUsageSettings& settings, std::int64_t windowSeconds) = 0;
    // WatchedProgramRunning: whole-text, case-insensitive; true when `by` is None.
    virtual bool watchedProgramRunning(const QString& name, task::WatchBy by) = 0;
    // ListWindowTitles, ListProcessNames (sorted, unique ignoring case) and the
    // adapter descriptions of ListAdapters (without the "all adapters" entry).
    virtual QStringList windowTitles() = 0;
    virtual QStringList processNames() = 0;
    virtual QStringList adapterNames() = 0;
};

}  // namespace zt::engine
