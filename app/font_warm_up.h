#pragma once
// Loading the system's font configuration (parsing its XML files and reading
// its caches) is the largest single piece of work before the first window can
// measure text. The toolkit does it on first use, on the main thread; done
// here on a thread of its own it overlaps with connecting to the display and
// loading the toolkit's plugins, which mostly wait.
#include <thread>

namespace zt::app {

class FontConfigWarmUp {
public:
    // Starts loading at once.
    FontConfigWarmUp();
    // Waits for the loading: the toolkit then finds the configuration in place
    // instead of loading a second copy next to it. Idempotent.
    void join();
    ~FontConfigWarmUp();

    FontConfigWarmUp(const FontConfigWarmUp&) = delete;
    FontConfigWarmUp& operator=(const FontConfigWarmUp&) = delete;

private:
    std::thread loader_;
};

}  // namespace zt::app
