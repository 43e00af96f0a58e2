#pragma once
#include "platform/screen.h"
#include <cstdint>
#include <vector>

namespace zt::platform::linux_impl {

// The whole file of a 24-bit uncompressed BMP: rows bottom-up, each padded to a
// multiple of four bytes. Empty when the image has no pixels.
std::vector<std::uint8_t> encodeBmp24(const ScreenImage& image);

}  // namespace zt::platform::linux_impl
