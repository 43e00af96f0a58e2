#pragma once
// The network monitor: one record per adapter, in the order the adapters were
// first seen, holding the bytes moved since the start of the measuring window.
// Records are only appended or made inactive, so an item of the adapter list
// keeps meaning the same adapter for the whole run.
#include "engine/monitors.h"
#include "platform/network.h"

#include <QString>
#include <QStringList>
#include <cstdint>
#include <optional>
#include <vector>

namespace zt::i18n {
class Catalogue;
}

namespace zt::engine {

struct TrafficRecord {
    std::uint32_t index = 0;  // the system's interface index: identifies the record
    QString address;          // IPv4, dotted decimal
    QString description;
    std::uint64_t previousIn = 0;
    std::uint64_t previousOut = 0;
    std::uint64_t totalIn = 0;   // since the last StartNetWindow
    std::uint64_t totalOut = 0;
    bool active = true;  // false for good once the adapter was missing from a reading
};

// The network test's slots: item 0 of the adapter list sums the first this-many records.
inline constexpr int kNetAdapterSlots = 5;

class AdapterTable {
public:
    explicit AdapterTable(platform::Network& network) : network_(network) {}

    // RefreshAdapterTable: reads the counters and adds what moved to the totals.
    void refresh();
    // StartNetWindow: refreshes, then every total starts again from zero.
    void startWindow();
    // NetUsageMet: refreshes, then compares the bytes moved in the window with
    // rate × 1024 × windowSeconds.
    bool usageMet(const NetUsageSettings& settings, std::int64_t windowSeconds);
    // The average rate the latest usageMet measured, in whole KB/s; nothing
    // when it had no adapter to measure.
    std::optional<std::uint64_t> lastRateKBps() const { return lastRateKBps_; }
    // ListAdapters: refreshes; the items of the adapter list ("all adapters"
    // first), or no items when no adapter is known.
    QStringList listItems(const i18n::Catalogue& catalogue);
    // The descriptions of all records in table order (no refresh).
    QStringList descriptions() const;

    const std::vector<TrafficRecord>& records() const { return records_; }

private:
    platform::Network& network_;
    std::vector<TrafficRecord> records_;
    std::optional<std::uint64_t> lastRateKBps_;
};

// The bytes a NetUsage test compares, from the records' totals.
std::uint64_t measuredNetBytes(const std::vector<TrafficRecord>& records, int adapterItem,
                               task::NetDirection direction);
// rate KB/s × 1024 × seconds, saturating instead of wrapping.
std::uint64_t netThresholdBytes(std::uint64_t rateKBps, std::int64_t windowSeconds);

}  // namespace zt::engine
