#pragma once
// The state of the current run, reset by each activation and never stored.
#include <QDateTime>
#include <cstdint>

namespace zt::engine {

struct RunState {
    // Seconds until the action fires (the stopwatch: its counter, counting up).
    std::int32_t remainingSeconds = 0;
    // remainingSeconds at activation: the denominator of the progress bar,
    // kept when a repeating task re-arms.
    std::int32_t totalSeconds = 0;
    // Idle tracker: the idle seconds the next idle tick expects at least, and
    // the inactive seconds counted since activation or the last firing.
    std::int64_t idleExpected = 0;
    std::int32_t idleCount = 0;
    // The latest idle tick found no idle time to read.
    bool idleUnreadable = false;
    // CpuUsage: armed, above (else below) the threshold, the window.
    bool cpuActive = false;
    bool cpuAbove = false;
    std::uint8_t cpuThresholdPercent = 0;
    std::int32_t cpuWindowSeconds = -1;
    // NetUsage: the measuring window.
    std::int32_t netWindowSeconds = 0;
    // The start of the latest tick; screenshot names are built from it.
    QDateTime lastTickTime;
    // A task is active (running, paused or ended but not dismissed).
    bool armed = false;
    // The task fired for the last time: it only waits to be dismissed, and
    // nothing may count it down or fire it again.
    bool ended = false;
    // The tray icon's single click alternates between hiding and showing.
    bool countdownToggle = false;
    // What a correct password does: pause or resume (else abort), or end the program.
    bool pendingRequest = false;
    bool exitAfterPassword = false;
    // The progress bar grows from 0 instead of shrinking from 100.
    bool progressFills = false;
};

}  // namespace zt::engine
