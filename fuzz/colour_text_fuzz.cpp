// Colour texts of the configuration: any text parsed; a parsed colour written
// and parsed again is the same colour.
#include "fuzz_support.h"
#include "storage/colour_text.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zt::storage;
    const auto colour = colourFromText(zt::fuzz::text(data, size));
    if (colour)
        ZT_FUZZ_CHECK(colourFromText(colourToText(*colour)) == colour);
    return 0;
}
