#pragma once
#include <cstdint>

namespace zt::platform::linux_impl {

// The X keysym that a Windows virtual-key code stands for on a US layout, or 0
// (NoSymbol) when the code has none. `extended` tells the two keys that share a
// code apart: Delete versus the keypad's Del, Enter versus the keypad's Enter.
// Letters map to their lower-case keysym, punctuation to the unshifted symbol
// of the key, so held modifiers act on them as on a real keyboard.
std::uint32_t keysymForVirtualKey(std::uint8_t virtualKey, bool extended);

}  // namespace zt::platform::linux_impl
