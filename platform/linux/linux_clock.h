#pragma once
#include "platform/clock.h"

namespace zt::platform::linux_impl {

// Wall time from the system clock; monotonic time from CLOCK_BOOTTIME, which
// keeps counting while the machine sleeps.
class LinuxClock : public Clock {
public:
    QDateTime now() const override;
    ClockReading read() const override;
    std::int64_t monotonicMs() const override;
    void sleepMs(int ms) override;
};

}  // namespace zt::platform::linux_impl
