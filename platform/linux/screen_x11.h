#pragma once
#include "platform/screen.h"
#include <memory>
#include <vector>

namespace zt::platform::linux_impl {

// Captures the primary output of the X display (the whole screen when RandR
// names no primary output) from the screen's origin. Keeps its connection and,
// when the server shares memory with us, one MIT-SHM segment for the program's
// life: the first capture pays the page faults, later ones take about a
// millisecond. A size change re-creates the segment. Falls back to XGetImage
// on remote displays.
class X11Screen : public Screen {
public:
    struct Options {
        const char* displayName = nullptr;  // nullptr: $DISPLAY
        bool sharedMemory = true;
    };
    X11Screen();
    explicit X11Screen(Options options);
    ~X11Screen() override;
    X11Screen(const X11Screen&) = delete;
    X11Screen& operator=(const X11Screen&) = delete;

    bool available() const;
    // The last capture went through shared memory.
    bool usedSharedMemory() const;

    std::optional<ScreenImage> capturePrimary() override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace zt::platform::linux_impl
