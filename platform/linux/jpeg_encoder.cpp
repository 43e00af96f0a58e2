/*
 * Turns raw screen pixels into a JPEG held in a buffer that the encoder owns and reuses. The first
 * encode fetches the library's entry points and a compressor; later ones go straight to sizing the
 * buffer and compressing. Because the returned span points into that buffer, one encoder serves
 * one picture at a time.
 */
#include "platform/linux/jpeg_encoder.h"

#include <algorithm>
#include "platform/linux/lazy_libraries.h"

#include <turbojpeg.h>

namespace zt::platform::linux_impl {
namespace {

// 4:2:0 keeps files small; above this quality the user asked for detail, and
// full-resolution colour is what makes coloured text readable.
constexpr int kFullChromaFromQuality = 90;

// The text is copied into a QString, so it no longer depends on the library's own message storage.
QString lastError(const TurboJpegApi& api, tjhandle handle)
{
    return QString::fromLocal8Bit(api.tjGetErrorStr2(handle));
}

}  // namespace

JpegEncoder::JpegEncoder() = default;

JpegEncoder::~JpegEncoder()
{
    // A buffer or handle can only have come through api_, so api_ is set whenever either one
    // exists.
    if (buffer_)
        api_->tjFree(buffer_);
    if (handle_)
        api_->tjDestroy(static_cast<tjhandle>(handle_));
}

std::span<const std::uint8_t> JpegEncoder::encode(const ScreenImage& image, int quality, QString* error)
{
    auto failWith = [error](const QString& text) {
        if (error)
            *error = text;
        return std::span<const std::uint8_t>();
    };
    // The library and the compressor come with the first picture, not at start.
    if (!api_) {
        // A missing library leaves api_ null, so the next encode asks again and gets the
        // remembered answer.
        api_ = turboJpegApi();
        if (api_)
            handle_ = api_->tjInitCompress();
    }
    auto handle = static_cast<tjhandle>(handle_);
    // Covers both a library that did not load and a tjInitCompress that failed.
    if (!handle)
        return failWith(QStringLiteral("JPEG encoder not available"));
    if (!image.pixels || image.width <= 0 || image.height <= 0
        || (image.bytesPerPixel != 3 && image.bytesPerPixel != 4))
        return failWith(QStringLiteral("No image to encode"));

    quality = std::clamp(quality, 1, 100);
    const int subsampling = quality >= kFullChromaFromQuality ? TJSAMP_444 : TJSAMP_420;
    // The worst-case size for these dimensions and this subsampling, so the compressor never needs
    // to grow the buffer.
    const unsigned long needed = api_->tjBufSize(image.width, image.height, subsampling);
    if (needed == static_cast<unsigned long>(-1))
        return failWith(lastError(*api_, handle));
    // The buffer only grows: a smaller picture after a large one reuses it.
    if (needed > capacity_) {
        if (buffer_)
            api_->tjFree(buffer_);
        buffer_ = api_->tjAlloc(static_cast<int>(needed));
        capacity_ = buffer_ ? needed : 0;
        if (!buffer_)
            return failWith(QStringLiteral("Out of memory"));
    }
    unsigned long size = capacity_;
    const int format = image.bytesPerPixel == 4 ? TJPF_BGRX : TJPF_BGR;
    // With TJFLAG_NOREALLOC the library writes into buffer_ as it is; size goes in as the room
    // available and comes back as the JPEG's length.
    if (api_->tjCompress2(handle, image.pixels, image.width, image.bytesPerLine, image.height, format,
                    &buffer_, &size, subsampling, quality, TJFLAG_ACCURATEDCT | TJFLAG_NOREALLOC)
        != 0)
        return failWith(lastError(*api_, handle));
    return {buffer_, size};
}

}  // namespace zt::platform::linux_impl
