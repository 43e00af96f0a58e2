#pragma once
#include "platform/jpeg.h"
#include "platform/linux/jpeg_encoder.h"

namespace zt::platform::linux_impl {

// Screenshots to JPEG or BMP files; a file is only replaced once it is complete.
class FileImageWriter : public ImageWriter {
public:
    bool writeJpeg(const ScreenImage& image, int quality, const QString& path, QString* error) override;
    bool writeBmp(const ScreenImage& image, const QString& path, QString* error) override;

private:
    JpegEncoder jpeg_;
};

}  // namespace zt::platform::linux_impl
