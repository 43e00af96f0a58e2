/*
 * Converts colours to text and back over one table of names, scanned from the start in both
 * directions. Writing prefers a name and falls back to hexadecimal; reading tries the names, then
 * a "$" prefix, then decimal. The table values are distinct, so text made by colourToText reads
 * back as the same number.
 */
#include "storage/colour_text.h"

#include <array>

namespace zt::storage {

namespace {

struct NamedColour {
    const char* name;
    std::uint32_t value;
};

constexpr std::array<NamedColour, 20> kNamedColours = {{
    {"clBlack", 0x000000},     {"clMaroon", 0x000080}, {"clGreen", 0x008000},      {"clOlive", 0x008080},
    {"clNavy", 0x800000},      {"clPurple", 0x800080}, {"clTeal", 0x808000},       {"clGray", 0x808080},
    {"clSilver", 0xC0C0C0},    {"clRed", 0x0000FF},    {"clLime", 0x00FF00},       {"clYellow", 0x00FFFF},
    {"clBlue", 0xFF0000},      {"clFuchsia", 0xFF00FF}, {"clAqua", 0xFFFF00},      {"clWhite", 0xFFFFFF},
    {"clMoneyGreen", 0xC0DCC0}, {"clSkyBlue", 0xF0CAA6}, {"clCream", 0xF0FBFF},    {"clMedGray", 0xA4A0A0},
}};

}  // namespace

QString colourToText(std::uint32_t colour)
{
    for (const NamedColour& named : kNamedColours) {
        if (named.value == colour)
            return QLatin1String(named.name);
    }
    // Zero padding keeps the width fixed: 0x00A8FDAC becomes "$00A8FDAC".
    return u'$' + QStringLiteral("%1").arg(colour, 8, 16, QLatin1Char('0')).toUpper();
}

std::optional<std::uint32_t> colourFromText(const QString& text)
{
    const QString trimmed = text.trimmed();
    for (const NamedColour& named : kNamedColours) {
        if (trimmed.compare(QLatin1String(named.name), Qt::CaseInsensitive) == 0)
            return named.value;
    }
    bool ok = false;
    if (trimmed.startsWith(u'$')) {
        const QString digits = trimmed.mid(1);
        // A lone "$" holds no number, and a ninth digit is refused even when it is a leading zero.
        if (digits.isEmpty() || digits.size() > 8)
            return std::nullopt;
        const std::uint32_t value = digits.toUInt(&ok, 16);
        return ok ? std::optional<std::uint32_t>(value) : std::nullopt;
    }
    // Decimal: system colours are stored as negative numbers.
    const qlonglong value = trimmed.toLongLong(&ok, 10);
    // The range covers both signed and unsigned 32-bit spellings; the cast then wraps negatives,
    // so -16777211 becomes 0xFF000005.
    if (!ok || value < qlonglong(INT32_MIN) || value > qlonglong(UINT32_MAX))
        return std::nullopt;
    return static_cast<std::uint32_t>(value);
}

}  // namespace zt::storage
