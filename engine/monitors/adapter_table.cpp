/*
 * Counts the bytes each network adapter moves and tests them against a rate. refresh adds the
 * growth of the system's counters since the last reading to the totals of active records;
 * startWindow, usageMet and listItems call it first, so they work on current figures. startWindow
 * has to open a window before usageMet judges it, because the totals run on until it zeroes them.
 * Records are found again by interface index and never removed, which ties list item k to record k
 * - 1.
 */
#include "engine/monitors/adapter_table.h"

#include "i18n/catalogue.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace zt::engine {

namespace {

// 64-bit counters never wrap in practice; one that goes backwards means the
// interface was re-created, and its new count is a baseline, not 2^64 bytes.
std::uint64_t counterDelta(std::uint64_t previous, std::uint64_t current)
{
    return current >= previous ? current - previous : 0;
}

}  // namespace

void AdapterTable::refresh()
{
    const auto rows = network_.interfaces();
    std::vector<bool> seen(records_.size(), false);
    std::optional<std::map<std::uint32_t, QString>> addresses;  // read once, only if a new adapter shows up

    for (const auto& row : rows.value_or(std::vector<platform::InterfaceRow>{})) {
        const auto found = std::find_if(records_.begin(), records_.end(),
                                        [&](const TrafficRecord& r) { return r.index == row.index; });
        if (found != records_.end()) {
            seen[std::size_t(found - records_.begin())] = true;
            // An interface that returns after being missing still matches its old record, so it is
            // neither counted nor appended a second time.
            if (found->active) {
                found->totalIn += counterDelta(found->previousIn, row.inOctets);
                found->totalOut += counterDelta(found->previousOut, row.outOctets);
                found->previousIn = row.inOctets;
                found->previousOut = row.outOctets;
            }
            continue;
        }
        if (!addresses)
            addresses = network_.ipv4Addresses().value_or(std::map<std::uint32_t, QString>{});
        const auto address = addresses->find(row.index);
        // Loopback and adapters without an address stay out; a later refresh
        // tries them again.
        if (address == addresses->end() || address->second == QLatin1String("127.0.0.1"))
            continue;
        TrafficRecord record;
        record.index = row.index;
        record.address = address->second;
        record.description = row.description.trimmed();
        // The present count is the baseline, so traffic from before the adapter was first seen
        // stays out of the totals.
        record.previousIn = row.inOctets;
        record.previousOut = row.outOctets;
        records_.push_back(record);
        // Grows with records_, so the loop below can index both alike and new records stay active.
        seen.push_back(true);
    }
    for (std::size_t i = 0; i < records_.size(); ++i)
        if (!seen[i])
            records_[i].active = false;
}

void AdapterTable::startWindow()
{
    // Brings the previous counts up to now before zeroing; otherwise the first check would add
    // bytes moved before the window began.
    refresh();
    for (auto& r : records_) {
        r.totalIn = 0;
        r.totalOut = 0;
    }
}

bool AdapterTable::usageMet(const NetUsageSettings& settings, std::int64_t windowSeconds)
{
    refresh();
    // Cleared before the early return, so a test without an adapter or direction leaves no old
    // rate behind.
    lastRateKBps_.reset();
    if (settings.adapterItem < 0 || settings.direction == task::NetDirection::None)
        return false;
    const std::uint64_t value = measuredNetBytes(records_, settings.adapterItem, settings.direction);
    // Rounds to the nearest KB/s: 1,572,864 bytes in 10 s are 157,286 per second, and (157,286 +
    // 512) / 1024 gives 154. An item past the end of the table yields no rate.
    if (windowSeconds > 0 && (settings.adapterItem == 0 ? !records_.empty()
                                                         : std::size_t(settings.adapterItem) <= records_.size()))
        lastRateKBps_ = (value / std::uint64_t(windowSeconds) + 512) / 1024;
    const std::uint64_t threshold = netThresholdBytes(settings.rateKBps, windowSeconds);
    // Both comparisons are strict, so a value equal to the threshold meets neither.
    switch (settings.compare) {
    case task::NetCompare::Below:
        return value < threshold;
    case task::NetCompare::Above:
        return value > threshold;
    case task::NetCompare::None:
        break;
    }
    return false;
}

QStringList AdapterTable::listItems(const i18n::Catalogue& catalogue)
{
    refresh();
    if (records_.empty())
        return {};
    return QStringList{catalogue.text(QStringLiteral("001704"))} + descriptions();
}

QStringList AdapterTable::descriptions() const
{
    QStringList names;
    for (const auto& r : records_)
        names.append(r.description);
    return names;
}

std::uint64_t measuredNetBytes(const std::vector<TrafficRecord>& records, int adapterItem,
                               task::NetDirection direction)
{
    std::uint64_t in = 0;
    std::uint64_t out = 0;
    if (adapterItem == 0) {
        const auto n = std::min<std::size_t>(records.size(), kNetAdapterSlots);
        for (std::size_t i = 0; i < n; ++i) {
            in += records[i].totalIn;
            out += records[i].totalOut;
        }
    } else if (adapterItem > 0 && std::size_t(adapterItem) <= records.size()) {
        // An item past the five slots measures the adapter the user picked.
        in = records[std::size_t(adapterItem) - 1].totalIn;
        out = records[std::size_t(adapterItem) - 1].totalOut;
    }
    switch (direction) {
    case task::NetDirection::Download:
        return in;
    case task::NetDirection::Upload:
        return out;
    case task::NetDirection::Total:
        return in + out;
    case task::NetDirection::None:
        break;
    }
    return 0;
}

std::uint64_t netThresholdBytes(std::uint64_t rateKBps, std::int64_t windowSeconds)
{
    if (windowSeconds <= 0)
        return 0;
    std::uint64_t bytes = 0;
    // 100 KB/s over 60 s is 6,144,000 bytes. A product past 64 bits becomes the largest value,
    // since a wrapped one could be small enough for Above to be met wrongly.
    if (__builtin_mul_overflow(rateKBps, std::uint64_t(1024), &bytes)
        || __builtin_mul_overflow(bytes, std::uint64_t(windowSeconds), &bytes))
        return std::numeric_limits<std::uint64_t>::max();
    return bytes;
}

}  // namespace zt::engine
