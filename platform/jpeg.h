#pragma once
#include "platform/screen.h"
#include <QString>

namespace zt::platform {

// Writes captured images to files.
class ImageWriter {
public:
    virtual ~ImageWriter() = default;
    // Baseline JPEG with quality 1..100. On failure `error` gets the system's text.
    virtual bool writeJpeg(const ScreenImage& image, int quality, const QString& path, QString* error) = 0;
    // 24-bit BMP.
    virtual bool writeBmp(const ScreenImage& image, const QString& path, QString* error) = 0;
};

}  // namespace zt::platform
