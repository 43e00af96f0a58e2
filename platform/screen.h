#pragma once
#include <cstdint>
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

class Screen {
public:
    virtual ~Screen() = default;
    // The primary screen from its top-left corner; nullopt when it cannot be read.
    virtual std::optional<ScreenImage> capturePrimary() = 0;
};

}  // namespace zt::platform
