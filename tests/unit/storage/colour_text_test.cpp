/*
 * Checks the conversion between 32-bit colour numbers, which hold red in the lowest byte, and
 * their text. The first test takes each pair in both directions; the second covers forms that are
 * accepted on reading alone and malformed text.
 */
#include "storage/colour_text.h"

#include <gtest/gtest.h>

using namespace zt::storage;

namespace {

TEST(ColourText, NamedColoursAndHexRoundTrip)
{
    struct Case {
        std::uint32_t colour;
        const char* text;
    };
    // A colour without a name becomes $ and eight hex digits, so 1 gives $00000001.
    const Case cases[] = {
        {0x000000, "clBlack"},   {0xFFFFFF, "clWhite"},  {0x0000FF, "clRed"},        {0xFF0000, "clBlue"},
        {0xC0DCC0, "clMoneyGreen"}, {0xF0CAA6, "clSkyBlue"}, {0xF0FBFF, "clCream"}, {0xA4A0A0, "clMedGray"},
        {kDefaultInputColour, "$00E1FFFF"}, {kHighlightColour, "$00A8FDAC"}, {0x00000001, "$00000001"},
        {0xFF000005, "$FF000005"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(colourToText(c.colour), QLatin1String(c.text)) << c.text;
        EXPECT_EQ(colourFromText(QLatin1String(c.text)), c.colour) << c.text;
    }
}

TEST(ColourText, ReadsAnyCaseHexAndDecimalAndRejectsTheRest)
{
    EXPECT_EQ(colourFromText(QStringLiteral("CLWHITE")), 0xFFFFFFu);
    EXPECT_EQ(colourFromText(QStringLiteral("clwhite")), 0xFFFFFFu);
    EXPECT_EQ(colourFromText(QStringLiteral("$e1ffff")), 0xE1FFFFu);
    EXPECT_EQ(colourFromText(QStringLiteral("14811135")), 0xE1FFFFu);
    // A negative decimal keeps its 32 bits: 4294967296 - 16777211 = 4278190085, which is
    // 0xFF000005.
    EXPECT_EQ(colourFromText(QStringLiteral("-16777211")), 0xFF000005u);
    for (const char* bad : {"", "$", "clNothing", "$123456789", "12ab", "$GG", "99999999999"})
        EXPECT_EQ(colourFromText(QLatin1String(bad)), std::nullopt) << bad;
}

}  // namespace
