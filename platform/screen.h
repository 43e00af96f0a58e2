#pragma once
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>

namespace zt::platform {

// Pixels of a captured screen; valid until the next capture.
struct ScreenImage {
    const std::uint8_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int bytesPerLine = 0;
    int bytesPerPixel = 4;  // 4: B,G,R,X per pixel; 3: B,G,R
};

// Why a capture brought no picture.
enum class CaptureFailure {
    None,
    Unreadable,  // the screen, or the picture the desktop handed over, could not be read
    Refused,     // the desktop (or the user in its dialog) said no
    Cancelled,   // the desktop's request was cancelled
    TimedOut,    // the desktop did not answer in time
};

struct CaptureResult {
    std::optional<ScreenImage> image;  // valid while the callback runs
    CaptureFailure failure = CaptureFailure::None;
    QString detail;  // what the system said, when it said anything
};

class Screen {
public:
    virtual ~Screen() = default;
    // The primary screen from its top-left corner; nullopt when it cannot be read.
    virtual std::optional<ScreenImage> capturePrimary() = 0;

    // The same, for screens that answer later (the desktop's portal). `done` runs
    // exactly once on the calling thread, possibly before captureAsync returns.
    virtual void captureAsync(std::function<void(const CaptureResult&)> done)
    {
        CaptureResult result;
        result.image = capturePrimary();
        if (!result.image)
            result.failure = CaptureFailure::Unreadable;
        done(result);
    }

    // A task that will capture was armed. A screen whose first use shows the
    // desktop's permission dialog asks now, while the user is at the desk, and
    // throws the picture away; `done` reports the answer. Others answer at once.
    virtual void prepareCapture(std::function<void(CaptureFailure)> done) { done(CaptureFailure::None); }
};

}  // namespace zt::platform
