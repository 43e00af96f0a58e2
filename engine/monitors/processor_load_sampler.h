#pragma once
// The processor load as the scheduler and the editor see it: a background
// thread takes one reading per second and publishes the load of the last second
// as one byte; readers on the UI thread never block.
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
    explicit ProcessorLoadSampler(platform::ProcessorLoad& source,
                                  std::chrono::milliseconds period = std::chrono::seconds(1));
    ~ProcessorLoadSampler();
    ProcessorLoadSampler(const ProcessorLoadSampler&) = delete;
    ProcessorLoadSampler& operator=(const ProcessorLoadSampler&) = delete;

    // Starts the sampling thread; later calls do nothing, so there is one
    // sampler for the whole run however often it is asked to start.
    void start();
    // Stops the thread at once (also done by the destructor).
    void stop();

    // The latest load; 0 until the first value.
    std::uint8_t percent() const { return percent_.load(std::memory_order_relaxed); }
    bool hasSample() const { return hasSample_.load(std::memory_order_relaxed); }
    // True once a failed reading ended the sampler; the last value stays.
    bool ended() const { return ended_.load(std::memory_order_relaxed); }

    // One reading and, from the second on, one published value. False when the
    // reading failed. The thread's loop body; tests and benchmarks call it directly.
    bool step();

private:
    platform::ProcessorLoad& source_;
    const std::chrono::milliseconds period_;
    int processorCount_ = 0;  // read once, when sampling begins
    std::optional<platform::ProcessorTimes> previous_;
    std::atomic<std::uint8_t> percent_{0};
    std::atomic<bool> hasSample_{false};
    std::atomic<bool> ended_{false};
    std::mutex waitMutex_;
    std::condition_variable_any wake_;
    std::jthread thread_;
};

}  // namespace zt::engine
