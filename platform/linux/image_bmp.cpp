/*
 * Builds a complete BMP file in memory: two headers, then the pixel rows in reverse order. Colour
 * bytes are copied in the order they come, so the source has to hold blue, green, red as BMP does.
 * Input it cannot encode gives an empty vector.
 */
#include "platform/linux/image_bmp.h"

#include <cstring>

namespace zt::platform::linux_impl {
namespace {

constexpr std::size_t kFileHeaderSize = 14;
constexpr std::size_t kInfoHeaderSize = 40;
// 2835 pixels per metre is 72 dpi, what most writers put there.
constexpr std::uint32_t kPixelsPerMetre = 2835;

void put16(std::uint8_t* at, std::uint16_t value)
{
    at[0] = static_cast<std::uint8_t>(value);
    at[1] = static_cast<std::uint8_t>(value >> 8);
}

void put32(std::uint8_t* at, std::uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        at[i] = static_cast<std::uint8_t>(value >> (8 * i));
}

}  // namespace

std::vector<std::uint8_t> encodeBmp24(const ScreenImage& image)
{
    if (!image.pixels || image.width <= 0 || image.height <= 0
        || (image.bytesPerPixel != 3 && image.bytesPerPixel != 4))
        return {};

    const std::size_t width = static_cast<std::size_t>(image.width);
    const std::size_t height = static_cast<std::size_t>(image.height);
    // Rounds up to a multiple of four: a width of 5 needs 15 bytes and gets 16.
    const std::size_t rowSize = (width * 3 + 3) & ~std::size_t{3};
    const std::size_t pixelBytes = rowSize * height;
    const std::size_t offset = kFileHeaderSize + kInfoHeaderSize;
    // The header stores the file size in 32 bits, so a larger image is refused instead of having
    // its size cut off.
    if (offset + pixelBytes > 0xFFFFFFFFu)
        return {};

    // Zero-filled, so the row padding and the header fields not set below need no writing.
    std::vector<std::uint8_t> file(offset + pixelBytes, 0);
    std::uint8_t* h = file.data();
    h[0] = 'B';
    h[1] = 'M';
    put32(h + 2, static_cast<std::uint32_t>(file.size()));
    put32(h + 10, static_cast<std::uint32_t>(offset));
    std::uint8_t* info = h + kFileHeaderSize;
    put32(info + 0, kInfoHeaderSize);
    put32(info + 4, static_cast<std::uint32_t>(width));
    put32(info + 8, static_cast<std::uint32_t>(height));  // positive: bottom-up
    put16(info + 12, 1);                                   // planes
    put16(info + 14, 24);                                  // bits per pixel
    put32(info + 16, 0);                                   // BI_RGB
    put32(info + 20, static_cast<std::uint32_t>(pixelBytes));
    put32(info + 24, kPixelsPerMetre);
    put32(info + 28, kPixelsPerMetre);

    std::uint8_t* out = file.data() + offset;
    const std::size_t step = static_cast<std::size_t>(image.bytesPerPixel);
    for (std::size_t y = 0; y < height; ++y) {
        // The last source row comes first: with a height of 3, y = 0 reads row 2. Source rows are
        // bytesPerLine apart, which may be more than their pixels take.
        const std::uint8_t* src = image.pixels + (height - 1 - y) * static_cast<std::size_t>(image.bytesPerLine);
        std::uint8_t* dst = out + y * rowSize;
        if (step == 3) {
            std::memcpy(dst, src, width * 3);
            continue;
        }
        // The fourth byte of each source pixel is skipped.
        for (std::size_t x = 0; x < width; ++x, src += 4, dst += 3) {
            dst[0] = src[0];
            dst[1] = src[1];
            dst[2] = src[2];
        }
    }
    return file;
}

}  // namespace zt::platform::linux_impl
