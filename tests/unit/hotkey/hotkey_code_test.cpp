/*
 * Converts key presses to 16-bit hot key codes, codes to display text, and virtual keys to Qt keys
 * and back. The low byte of a code is a Windows virtual key; the high byte holds the modifiers,
 * 0x20 for Shift, 0x40 for Ctrl and 0x80 for Alt. Zero means no hot key and has an empty text.
 */
#include "app/hotkey_code.h"

#include <gtest/gtest.h>

using namespace zt::app;

namespace {

TEST(HotKeyCode, FromKeyEvents)
{
    const Qt::KeyboardModifiers none;
    struct Case {
        int key;
        Qt::KeyboardModifiers modifiers;
        std::uint16_t code;
    };
    // For Ctrl+Alt+K the modifiers give 0x40 + 0x80 = 0xC0 and the key gives 0x4B, hence 0xC04B.
    const Case cases[] = {
        {Qt::Key_K, Qt::ControlModifier | Qt::AltModifier, 0xC04B},
        {Qt::Key_F5, Qt::ShiftModifier | Qt::ControlModifier, 0x6074},
        {Qt::Key_F24, none, 0x87},
        {Qt::Key_7, none, 0x37},
        {Qt::Key_7, Qt::KeypadModifier, 0x67},               // VK_NUMPAD7
        {Qt::Key_Home, Qt::KeypadModifier, 0x24},            // keypad Home is Home
        {Qt::Key_Enter, Qt::KeypadModifier, 0x0D},
        {Qt::Key_Plus, Qt::KeypadModifier, 0x6B},            // VK_ADD
        {Qt::Key_Plus, Qt::ShiftModifier, 0x20BB},           // Shift+= on the main block
        {Qt::Key_Exclam, Qt::ShiftModifier, 0x2031},         // reported shifted: the key is 1
        {Qt::Key_Backtab, Qt::ShiftModifier, 0x2009},
        {Qt::Key_Delete, Qt::MetaModifier, 0x2E},            // Meta is not part of the value
        {Qt::Key_Print, none, 0x2C},
        {Qt::Key_Control, Qt::ControlModifier, 0},           // a modifier alone
        {Qt::Key_AltGr, none, 0},
        {Qt::Key_Eacute, none, 0},                           // no code for it
    };
    for (const Case& c : cases)
        EXPECT_EQ(hotKeyFromQt(c.key, c.modifiers), c.code) << std::hex << c.key;
}

TEST(HotKeyCode, Texts)
{
    // A zero high byte with 0x11 below it is Ctrl as the key itself, not as a modifier. A key
    // without a name, such as 0xE5, is shown as its hex value.
    const std::pair<std::uint16_t, const char*> cases[] = {
        {0, ""},
        {0xC04B, "Ctrl+Alt+K"},
        {0x6074, "Ctrl+Shift+F5"},       // always Ctrl, Shift, Alt
        {0xE041, "Ctrl+Shift+Alt+A"},
        {0x0011, "Ctrl"},                // the special-key menu's plain keys
        {0x00A5, "Right Alt"},
        {0x00A4, "Left Alt"},
        {0x002E, "Del"},
        {0x002C, "Print"},
        {0x0091, "ScrollLock"},
        {0x0065, "Num+5"},
        {0x00BE, "."},
        {0x00E5, "0xE5"},
    };
    for (const auto& [code, text] : cases)
        EXPECT_EQ(hotKeyText(code), QString::fromLatin1(text)) << std::hex << code;
}

TEST(HotKeyCode, EveryCodeQtCanShowComesBackFromItsKey)
{
    for (int vk = 1; vk < 256; ++vk) {
        const auto key = qtKeyForVirtualKey(static_cast<std::uint8_t>(vk));
        if (!key)
            continue;
        // The modifiers must make the trip too: 0x37 and 0x67 both map to Qt::Key_7, and only
        // KeypadModifier tells them apart.
        EXPECT_EQ(virtualKeyFromQt(key->key(), key->keyboardModifiers()), vk) << std::hex << vk;
    }
}

}  // namespace
