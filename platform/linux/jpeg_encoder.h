#pragma once
#include "platform/screen.h"
#include <QString>
#include <cstdint>
#include <span>

namespace zt::platform::linux_impl {

struct TurboJpegApi;

// Baseline JPEG through TurboJPEG, loaded with the first picture. The compressor handle and the output buffer
// are kept between pictures: allocating them for every shot costs more than the
// encoding of an unchanged screen size.
class JpegEncoder {
public:
    JpegEncoder();
    ~JpegEncoder();
    JpegEncoder(const JpegEncoder&) = delete;
    JpegEncoder& operator=(const JpegEncoder&) = delete;

    // The encoded file, valid until the next call; empty on failure with the
    // library's message in `error`. Quality is clamped to 1..100.
    std::span<const std::uint8_t> encode(const ScreenImage& image, int quality, QString* error);

private:
    const TurboJpegApi* api_ = nullptr;  // set by the first encode
    void* handle_ = nullptr;
    unsigned char* buffer_ = nullptr;
    unsigned long capacity_ = 0;
};

}  // namespace zt::platform::linux_impl
