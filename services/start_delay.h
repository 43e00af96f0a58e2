#pragma once
// The start delays of the automatic update check (30 ticks) and the reminder
// (20 ticks), counted on 100 ms timers so that neither slows the start.
namespace zt::services {

class StartDelay {
public:
    explicit constexpr StartDelay(int ticks) : remaining_(ticks) {}
    // Counts one tick; true exactly once, at the last one.
    constexpr bool tick()
    {
        if (remaining_ <= 0)
            return false;
        return --remaining_ == 0;
    }
    constexpr int remaining() const { return remaining_; }

private:
    int remaining_;
};

inline constexpr int kUpdateCheckStartTicks = 30;
inline constexpr int kReminderStartTicks = 20;
inline constexpr int kStartTickMs = 100;

}  // namespace zt::services
