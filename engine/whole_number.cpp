/*
 * Reads the text once from left to right: blanks, sign, base prefix, then digits to the very end.
 * The digits gather in an unsigned 64-bit value held under a limit fixed beforehand, and the sign
 * is applied last. Input that breaks this order gives nullopt, never a partial number.
 */
#include "engine/whole_number.h"

namespace zt::engine {

namespace {

int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}

}  // namespace

std::optional<std::int32_t> parseWholeNumber(const QString& text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && text.at(i) == QLatin1Char(' '))
        ++i;
    bool negative = false;
    if (i < n && (text.at(i) == QLatin1Char('-') || text.at(i) == QLatin1Char('+'))) {
        negative = text.at(i) == QLatin1Char('-');
        ++i;
    }
    bool hex = false;
    if (i < n && text.at(i) == QLatin1Char('$')) {
        hex = true;
        ++i;
    } else if (i + 1 < n && text.at(i) == QLatin1Char('0')
               && (text.at(i + 1) == QLatin1Char('x') || text.at(i + 1) == QLatin1Char('X'))) {
        hex = true;
        i += 2;
    }
    // A sign or prefix without digits, such as "-" or "0x", ends here; a lone "0" goes on as
    // decimal.
    if (i >= n)
        return std::nullopt;

    // Decimal values are limited to the signed range; hexadecimal ones to 32
    // bits, read as a two's-complement pattern ("$FFFFFFFF" is -1).
    const std::uint64_t limit = hex ? 0xFFFFFFFFull : (negative ? 0x80000000ull : 0x7FFFFFFFull);
    std::uint64_t value = 0;
    for (; i < n; ++i) {
        // isDigit() also accepts digits of other scripts, for which subtracting '0' would give
        // nonsense, hence the ASCII bound.
        const int d = hex ? hexDigit(text.at(i)) : (text.at(i).isDigit() && text.at(i).unicode() < 128
                                                         ? text.at(i).unicode() - u'0'
                                                         : -1);
        if (d < 0)
            return std::nullopt;
        value = value * (hex ? 16 : 10) + static_cast<std::uint64_t>(d);
        // Checked after each digit, so value stays below 2^32 before the next multiplication and
        // cannot wrap, however long the text.
        if (value > limit)
            return std::nullopt;
    }
    std::int64_t result = hex ? static_cast<std::int64_t>(static_cast<std::int32_t>(static_cast<std::uint32_t>(value)))
                              : static_cast<std::int64_t>(value);
    if (negative)
        result = -result;
    // Only a negated hexadecimal pattern can fail here: "-$80000000" becomes +2147483648, one too
    // many.
    if (result < INT32_MIN || result > INT32_MAX)
        return std::nullopt;
    return static_cast<std::int32_t>(result);
}

}  // namespace zt::engine
