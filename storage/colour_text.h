#pragma once
// Colours as 32-bit values 00BBGGRR, written as a standard name or "$" + 8 hex digits.
#include <QString>
#include <cstdint>
#include <optional>

namespace zt::storage {

inline constexpr std::uint32_t kDefaultInputColour = 0x00E1FFFF;  // light yellow (255, 255, 225)
inline constexpr std::uint32_t kHighlightColour = 0x00A8FDAC;     // invalid field (172, 253, 168)

QString colourToText(std::uint32_t colour);
// A name (any letter case), "$" hexadecimal or decimal; nullopt otherwise.
std::optional<std::uint32_t> colourFromText(const QString& text);

}  // namespace zt::storage
