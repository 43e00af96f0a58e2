#pragma once
#include <QDateTime>
#include <cstdint>

namespace zt::platform {

// Time as the scheduler sees it. Tests advance it instead of sleeping.
class Clock {
public:
    virtual ~Clock() = default;
    // Local wall-clock time (honours clock changes and DST).
    virtual QDateTime now() const = 0;
    // Milliseconds of a monotonic clock that keeps counting during suspend.
    virtual std::int64_t monotonicMs() const = 0;
    // Blocks for the given time (the short waits between close rounds).
    virtual void sleepMs(int ms) = 0;
};

}  // namespace zt::platform
