#pragma once
// Processor times from the kernel's /proc/stat. Idle counts idle and iowait (a
// processor waiting for a disk is not busy); the elapsed time is the jiffy total
// divided by the processor count, so idle and elapsed come from one snapshot
// and one clock.
#include "platform/processor_load.h"

#include <QByteArray>
#include <QString>

namespace zt::platform::linux_impl {

struct ProcStatJiffies {
    std::uint64_t idle = 0;   // idle + iowait, all processors
    std::uint64_t total = 0;  // every state, all processors
    int processorCount = 0;   // "cpuN" lines
};

// nullopt when the aggregate "cpu" line is missing or malformed.
std::optional<ProcStatJiffies> parseProcStat(const QByteArray& text);

class ProcStatProcessorLoad : public ProcessorLoad {
public:
    explicit ProcStatProcessorLoad(QString path = QStringLiteral("/proc/stat"));
    int processorCount() override;
    std::optional<ProcessorTimes> read() override;

private:
    QString path_;
    std::uint64_t unitsPerJiffy_;  // 100 ns units
};

}  // namespace zt::platform::linux_impl
