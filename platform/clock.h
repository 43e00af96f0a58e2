#pragma once
#include <QDateTime>
#include <cstdint>

namespace zt::platform {

// One look at the wall clock in both forms.
struct ClockReading {
    QDateTime local;       // as Clock::now() gives it
    std::int64_t epochMs;  // the same instant, milliseconds since 1970 UTC
};

// Time as the scheduler sees it. Tests advance it instead of sleeping.
class Clock {
public:
    virtual ~Clock() = default;
    // Local wall-clock time (honours clock changes and DST).
    virtual QDateTime now() const = 0;
    // now() with the same instant since the epoch. Turning a local time into
    // the other (and back) looks at the system's time zone each time, a file
    // check in the C library: a tick reads the clock once, in both forms.
    virtual ClockReading read() const
    {
        const QDateTime t = now();
        return {t, t.toMSecsSinceEpoch()};
    }
    // Milliseconds of a monotonic clock that keeps counting during suspend.
    virtual std::int64_t monotonicMs() const = 0;
    // Blocks for the given time (the short waits between close rounds).
    virtual void sleepMs(int ms) = 0;
};

}  // namespace zt::platform
