#pragma once
#include <QString>
#include <cstdint>
#include <optional>

namespace zt::engine {

// A whole number as the task fields accept it: the complete text is a signed
// 32-bit integer, with leading blanks and a sign allowed, and "$" or "0x"
// introducing hexadecimal digits (which may use all 32 bits). An empty text,
// trailing characters or an overflow make it no whole number.
std::optional<std::int32_t> parseWholeNumber(const QString& text);

// The same for fields where anything else simply counts as zero.
inline std::int32_t wholeNumberOrZero(const QString& text)
{
    return parseWholeNumber(text).value_or(0);
}

}  // namespace zt::engine
