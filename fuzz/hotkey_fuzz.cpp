// The hot-key value of the KeyPress action as task files carry it, and the
// mapping between it and Qt's keys.
#include "app/hotkey_code.h"
#include "fuzz_support.h"

#include <cstring>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace zt::app;
    std::uint16_t value = 0;
    std::int32_t qtKey = 0;
    std::uint32_t modifiers = 0;
    std::memcpy(&value, data, std::min(size, sizeof value));
    if (size >= 2 + sizeof qtKey)
        std::memcpy(&qtKey, data + 2, sizeof qtKey);
    if (size >= 6 + sizeof modifiers)
        std::memcpy(&modifiers, data + 6, sizeof modifiers);

    (void)hotKeyText(value);
    const std::uint8_t virtualKey = std::uint8_t(value & 0xFF);
    if (const auto combination = qtKeyForVirtualKey(virtualKey)) {
        // A key the field can show maps back to the code it stands for.
        const std::uint8_t back = virtualKeyFromQt(combination->key(), combination->keyboardModifiers());
        ZT_FUZZ_CHECK(back == virtualKey);
    }
    const auto mods = Qt::KeyboardModifiers::fromInt(int(modifiers));
    const std::uint16_t fromQt = hotKeyFromQt(qtKey, mods);
    if (fromQt != 0)
        ZT_FUZZ_CHECK((fromQt & 0xFF) == virtualKeyFromQt(qtKey, mods));
    (void)isModifierKey(qtKey);
    return 0;
}
