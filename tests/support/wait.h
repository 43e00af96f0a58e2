#pragma once
// Polling for something another process does, with a bound.
#include <chrono>
#include <functional>
#include <thread>

namespace zt::test {

// True as soon as `condition` holds; false when `timeout` passed first.
inline bool waitUntil(const std::function<bool()>& condition,
                      std::chrono::milliseconds timeout = std::chrono::seconds(10))
{
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    return true;
}

}  // namespace zt::test
