/*
 * Turns the kernel's jiffy counters into idle and elapsed times in units of 100 ns. Each call
 * reads the file afresh and parses it with parseProcStat; no counters are kept between calls, so a
 * load figure needs the difference of two readings.
 */
#include "platform/linux/processor_load_proc.h"

#include "platform/linux/process_fs.h"

#include <QList>
#include <unistd.h>

namespace zt::platform::linux_impl {

std::optional<ProcStatJiffies> parseProcStat(const QByteArray& text)
{
    ProcStatJiffies result;
    bool haveAggregate = false;
    for (const QByteArray& line : text.split('\n')) {
        if (!line.startsWith("cpu"))
            continue;
        // The aggregate line has two spaces after "cpu"; simplified() reduces them to one, so the
        // counters start at field 1.
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.first() != "cpu") {
            ++result.processorCount;
            continue;
        }
        // user nice system idle iowait irq softirq steal [guest guest_nice]; guest
        // time is already part of user and nice, so it is not added again.
        if (fields.size() < 5)
            return std::nullopt;
        // Counters the line does not have stay zero. For "cpu 100 0 50 800 50 0 0 0" idle becomes
        // 800 + 50 = 850 and total 1000.
        std::uint64_t values[8] = {};
        const qsizetype n = std::min<qsizetype>(fields.size() - 1, 8);
        for (qsizetype i = 0; i < n; ++i) {
            bool ok = false;
            values[i] = fields.at(i + 1).toULongLong(&ok);
            if (!ok)
                return std::nullopt;
        }
        result.idle = values[3] + values[4];
        for (auto v : values)
            result.total += v;
        haveAggregate = true;
    }
    if (!haveAggregate)
        return std::nullopt;
    return result;
}

ProcStatProcessorLoad::ProcStatProcessorLoad(QString path)
    : path_(std::move(path))
{
    const long ticks = sysconf(_SC_CLK_TCK);
    // With 100 ticks per second a jiffy is 10,000,000 / 100 = 100,000 units; 100 is also assumed
    // when sysconf gives no usable value.
    unitsPerJiffy_ = std::uint64_t(10'000'000 / (ticks > 0 ? ticks : 100));
}

int ProcStatProcessorLoad::processorCount()
{
    // Prefers the count read() divides by; sysconf and finally 1 serve when the file gives none.
    if (const auto text = readProcFile(path_))
        if (const auto jiffies = parseProcStat(*text); jiffies && jiffies->processorCount > 0)
            return jiffies->processorCount;
    const long online = sysconf(_SC_NPROCESSORS_ONLN);
    return online > 0 ? int(online) : 1;
}

std::optional<ProcessorTimes> ProcStatProcessorLoad::read()
{
    const auto text = readProcFile(path_);
    if (!text)
        return std::nullopt;
    const auto jiffies = parseProcStat(*text);
    if (!jiffies)
        return std::nullopt;
    const std::uint64_t count = std::uint64_t(std::max(1, jiffies->processorCount));
    // Idle stays summed over the processors while elapsed is for one. With four processors, 3000
    // idle of 4000 total jiffies at 100 ticks give 300,000,000 idle and 100,000,000 elapsed units.
    return ProcessorTimes{jiffies->idle * unitsPerJiffy_, jiffies->total * unitsPerJiffy_ / count};
}

}  // namespace zt::platform::linux_impl
