// The whole-number rule of the task fields: any text; a number it accepts,
// written in decimal, is accepted again as the same number.
#include "engine/whole_number.h"
#include "fuzz_support.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const QString text = zt::fuzz::text(data, size);
    const auto number = zt::engine::parseWholeNumber(text);
    if (number)
        ZT_FUZZ_CHECK(zt::engine::parseWholeNumber(QString::number(*number)) == number);
    ZT_FUZZ_CHECK(zt::engine::wholeNumberOrZero(text) == number.value_or(0));
    return 0;
}
