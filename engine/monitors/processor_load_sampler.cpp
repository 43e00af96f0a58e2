#include "engine/monitors/processor_load_sampler.h"

#include <algorithm>
#include <cmath>

namespace zt::engine {

std::optional<std::uint8_t> processorLoadPercent(const platform::ProcessorTimes& previous,
                                                 const platform::ProcessorTimes& current, int processorCount)
{
    if (current.system <= previous.system)
        return std::nullopt;
    const double idle = double(current.idle) - double(previous.idle);
    const double elapsed = double(current.system - previous.system);
    const double fraction = idle / elapsed;
    // The half is added before rounding up on purpose: a fully busy machine
    // gives 100.5 -> 101, which the clamp turns into 100.
    const double v = 100.0 - fraction * 100.0 / std::max(1, processorCount) + 0.5;
    const double load = std::clamp(std::ceil(v), 0.0, 100.0);
    return static_cast<std::uint8_t>(load);
}

ProcessorLoadSampler::ProcessorLoadSampler(platform::ProcessorLoad& source, std::chrono::milliseconds period,
                                           std::chrono::milliseconds linger)
    : source_(source), period_(period), linger_(linger)
{
}

std::int64_t ProcessorLoadSampler::nowNs()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

void ProcessorLoadSampler::noteDemand() const
{
    demandedAt_.store(nowNs());
    if (paused_.load()) {
        // Under the lock, so the notification cannot fall between the thread's
        // last look at demandedAt_ and its wait.
        std::lock_guard lock(waitMutex_);
        wake_.notify_all();
    }
}

bool ProcessorLoadSampler::demandedRecently() const
{
    return nowNs() - demandedAt_.load() <= std::chrono::nanoseconds(linger_).count();
}

ProcessorLoadSampler::~ProcessorLoadSampler() { stop(); }

void ProcessorLoadSampler::start()
{
    if (thread_.joinable() || ended())
        return;
    // Counts as a read: the first values are there when the first reader comes.
    demandedAt_.store(nowNs());
    thread_ = std::jthread([this](std::stop_token stopToken) { run(stopToken); });
}

void ProcessorLoadSampler::run(std::stop_token stopToken)
{
    while (!stopToken.stop_requested()) {
        if (!step()) {
            ended_.store(true, std::memory_order_relaxed);
            return;
        }
        std::unique_lock lock(waitMutex_);
        // Returns at once when stop is requested: ending the program never
        // waits for the rest of a second.
        wake_.wait_for(lock, stopToken, period_, [] { return false; });
        if (stopToken.stop_requested() || demandedRecently())
            continue;
        paused_.store(true);
        wake_.wait(lock, stopToken, [this] { return demandedRecently(); });
        paused_.store(false);
        // The time across the pause is no "last second": the next value
        // comes from two fresh readings.
        previous_.reset();
    }
}

void ProcessorLoadSampler::stop()
{
    if (!thread_.joinable())
        return;
    thread_.request_stop();
    thread_.join();
    thread_ = std::jthread();
}

bool ProcessorLoadSampler::step()
{
    if (processorCount_ <= 0)
        processorCount_ = std::max(1, source_.processorCount());
    const auto reading = source_.read();
    if (!reading)
        return false;
    if (previous_) {
        if (const auto load = processorLoadPercent(*previous_, *reading, processorCount_)) {
            percent_.store(*load, std::memory_order_relaxed);
            hasSample_.store(true, std::memory_order_relaxed);
        }
    }
    previous_ = *reading;
    return true;
}

}  // namespace zt::engine
