#pragma once
#include <cstdint>
#include <optional>

namespace zt::platform {

// One reading of the cumulative processor times, in 100 ns units.
struct ProcessorTimes {
    std::uint64_t idle = 0;    // idle time summed over all processors
    std::uint64_t system = 0;  // elapsed time of the clock the idle time is measured against
};

class ProcessorLoad {
public:
    virtual ~ProcessorLoad() = default;
    virtual int processorCount() = 0;
    // nullopt when the reading failed.
    virtual std::optional<ProcessorTimes> read() = 0;
};

}  // namespace zt::platform
