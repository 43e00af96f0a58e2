#pragma once
// The processor load as the scheduler and the editor see it: a background
// thread takes one reading per second and publishes the load of the last second
// as one byte; readers on the UI thread never block. The thread runs only while
// someone reads: a countdown that needs no load would otherwise wake the
// machine every second for nothing.
#include "platform/processor_load.h"

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <optional>
#include <thread>

namespace zt::engine {

// The load 0..100 between two readings: the idle share of the elapsed time per
// processor, rounded up after adding a half and clamped. nullopt when no time
// passed between the readings.
std::optional<std::uint8_t> processorLoadPercent(const platform::ProcessorTimes& previous,
                                                 const platform::ProcessorTimes& current, int processorCount);

class ProcessorLoadSampler {
public:
    // Sampling pauses once nobody has read the load for `linger`; the next read
    // resumes it.
    explicit ProcessorLoadSampler(platform::ProcessorLoad& source,
                                  std::chrono::milliseconds period = std::chrono::seconds(1),
                                  std::chrono::milliseconds linger = std::chrono::seconds(3));
    ~ProcessorLoadSampler();
    ProcessorLoadSampler(const ProcessorLoadSampler&) = delete;
    ProcessorLoadSampler& operator=(const ProcessorLoadSampler&) = delete;

    // Starts the sampling thread; later calls do nothing, so there is one
    // sampler for the whole run however often it is asked to start.
    void start();
    // Stops the thread at once (also done by the destructor).
    void stop();

    // The latest load; 0 until the first value. Reading it keeps the sampler
    // running; after a pause the last value stays until a fresh one arrives
    // one period later.
    std::uint8_t percent() const
    {
        noteDemand();
        return percent_.load(std::memory_order_relaxed);
    }
    bool hasSample() const
    {
        noteDemand();
        return hasSample_.load(std::memory_order_relaxed);
    }
    // True once a failed reading ended the sampler; the last value stays.
    bool ended() const { return ended_.load(std::memory_order_relaxed); }

    // One reading and, from the second on, one published value. False when the
    // reading failed. The thread's loop body; tests and benchmarks call it directly.
    bool step();
    // True while the thread waits for a reader instead of sampling.
    bool paused() const { return paused_.load(); }

private:
    static std::int64_t nowNs();
    void noteDemand() const;
    bool demandedRecently() const;
    void run(std::stop_token stopToken);

    platform::ProcessorLoad& source_;
    const std::chrono::milliseconds period_;
    const std::chrono::milliseconds linger_;
    int processorCount_ = 0;  // read once, when sampling begins
    std::optional<platform::ProcessorTimes> previous_;
    std::atomic<std::uint8_t> percent_{0};
    std::atomic<bool> hasSample_{false};
    std::atomic<bool> ended_{false};
    // Steady-clock time of the last read, and whether the thread sleeps until
    // the next one; both sequentially consistent, so a read that comes while
    // the thread decides to pause either is seen or wakes it.
    mutable std::atomic<std::int64_t> demandedAt_{0};
    std::atomic<bool> paused_{false};
    mutable std::mutex waitMutex_;
    mutable std::condition_variable_any wake_;
    std::jthread thread_;
};

}  // namespace zt::engine
