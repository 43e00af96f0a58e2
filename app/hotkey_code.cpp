/*
 * Converts between Qt key events, a 16-bit hot-key value and its display text. hotKeyFromQt()
 * drops lone modifiers, gets the low byte from virtualKeyFromQt() and adds the modifier bits;
 * hotKeyText() goes the other way through qtKeyForVirtualKey(). Digits, letters and function keys
 * are computed from ranges, while the other keys are looked up in one table that is read in both
 * directions, so the order of its rows matters. A code or value of 0 stands for no key.
 */
#include "app/hotkey_code.h"

#include <QKeySequence>
#include <array>

namespace zt::app {
namespace {

// One row ties a Qt key, on or off the keypad, to a code. Rows may share a code, as Return and the
// two Enter rows share 0x0D.
struct KeyEntry {
    Qt::Key qtKey;
    bool keypad;
    std::uint8_t virtualKey;
};

// Qt key to virtual key. Where several Qt keys give one code, the first entry
// is the one shown for the code.
constexpr KeyEntry kKeys[] = {
    {Qt::Key_Backspace, false, 0x08},
    {Qt::Key_Tab, false, 0x09},
    {Qt::Key_Backtab, false, 0x09},  // Shift+Tab
    {Qt::Key_Clear, false, 0x0C},
    {Qt::Key_Return, false, 0x0D},
    {Qt::Key_Enter, true, 0x0D},
    {Qt::Key_Enter, false, 0x0D},
    {Qt::Key_Shift, false, 0x10},
    {Qt::Key_Control, false, 0x11},
    {Qt::Key_Alt, false, 0x12},
    {Qt::Key_Pause, false, 0x13},
    {Qt::Key_CapsLock, false, 0x14},
    {Qt::Key_Escape, false, 0x1B},
    {Qt::Key_Space, false, 0x20},
    {Qt::Key_PageUp, false, 0x21},
    {Qt::Key_PageDown, false, 0x22},
    {Qt::Key_End, false, 0x23},
    {Qt::Key_Home, false, 0x24},
    {Qt::Key_Left, false, 0x25},
    {Qt::Key_Up, false, 0x26},
    {Qt::Key_Right, false, 0x27},
    {Qt::Key_Down, false, 0x28},
    {Qt::Key_Select, false, 0x29},
    {Qt::Key_Execute, false, 0x2B},
    {Qt::Key_Print, false, 0x2C},
    {Qt::Key_SysReq, false, 0x2C},  // Alt+Print
    {Qt::Key_Insert, false, 0x2D},
    {Qt::Key_Delete, false, 0x2E},
    {Qt::Key_Help, false, 0x2F},
    {Qt::Key_Menu, false, 0x5D},
    {Qt::Key_Sleep, false, 0x5F},
    {Qt::Key_Asterisk, true, 0x6A},
    {Qt::Key_Plus, true, 0x6B},
    {Qt::Key_Minus, true, 0x6D},
    {Qt::Key_Period, true, 0x6E},
    {Qt::Key_Comma, true, 0x6E},  // the keypad's decimal key on European layouts
    {Qt::Key_Slash, true, 0x6F},
    {Qt::Key_NumLock, false, 0x90},
    {Qt::Key_ScrollLock, false, 0x91},
    {Qt::Key_Back, false, 0xA6},
    {Qt::Key_Forward, false, 0xA7},
    {Qt::Key_Refresh, false, 0xA8},
    {Qt::Key_Stop, false, 0xA9},
    {Qt::Key_Search, false, 0xAA},
    {Qt::Key_Favorites, false, 0xAB},
    {Qt::Key_HomePage, false, 0xAC},
    {Qt::Key_VolumeMute, false, 0xAD},
    {Qt::Key_VolumeDown, false, 0xAE},
    {Qt::Key_VolumeUp, false, 0xAF},
    {Qt::Key_MediaNext, false, 0xB0},
    {Qt::Key_MediaPrevious, false, 0xB1},
    {Qt::Key_MediaStop, false, 0xB2},
    {Qt::Key_MediaTogglePlayPause, false, 0xB3},
    {Qt::Key_MediaPlay, false, 0xB3},
    {Qt::Key_LaunchMail, false, 0xB4},
    {Qt::Key_LaunchMedia, false, 0xB5},
    {Qt::Key_Semicolon, false, 0xBA},
    {Qt::Key_Colon, false, 0xBA},
    {Qt::Key_Equal, false, 0xBB},
    {Qt::Key_Plus, false, 0xBB},
    {Qt::Key_Comma, false, 0xBC},
    {Qt::Key_Minus, false, 0xBD},
    {Qt::Key_Underscore, false, 0xBD},
    {Qt::Key_Period, false, 0xBE},
    {Qt::Key_Greater, false, 0xBE},
    {Qt::Key_Slash, false, 0xBF},
    {Qt::Key_Question, false, 0xBF},
    {Qt::Key_QuoteLeft, false, 0xC0},
    {Qt::Key_AsciiTilde, false, 0xC0},
    {Qt::Key_BracketLeft, false, 0xDB},
    {Qt::Key_BraceLeft, false, 0xDB},
    {Qt::Key_Backslash, false, 0xDC},
    {Qt::Key_Bar, false, 0xDC},
    {Qt::Key_BracketRight, false, 0xDD},
    {Qt::Key_BraceRight, false, 0xDD},
    {Qt::Key_Apostrophe, false, 0xDE},
    {Qt::Key_QuoteDbl, false, 0xDE},
    {Qt::Key_Less, false, 0xE2},  // the extra key beside the left Shift
    // The digit row shifted, as Qt reports it on a US layout.
    {Qt::Key_Exclam, false, '1'},
    {Qt::Key_At, false, '2'},
    {Qt::Key_NumberSign, false, '3'},
    {Qt::Key_Dollar, false, '4'},
    {Qt::Key_Percent, false, '5'},
    {Qt::Key_AsciiCircum, false, '6'},
    {Qt::Key_Ampersand, false, '7'},
    {Qt::Key_Asterisk, false, '8'},
    {Qt::Key_ParenLeft, false, '9'},
    {Qt::Key_ParenRight, false, '0'},
};

// Codes Qt has no key of its own for: the left and right variants of the
// modifiers, which the special-key menu puts into the field.
struct NamedCode {
    std::uint8_t virtualKey;
    const char* name;
};
// hotKeyText() searches these names before it tries the Qt keys, so 0x10 to 0x12 are named from
// here although kKeys has rows for them as well.
constexpr NamedCode kNamedCodes[] = {
    {0x10, "Shift"},       {0x11, "Ctrl"},       {0x12, "Alt"},
    {0xA0, "Left Shift"},  {0xA1, "Right Shift"}, {0xA2, "Left Ctrl"},
    {0xA3, "Right Ctrl"},  {0xA4, "Left Alt"},    {0xA5, "Right Alt"},
    {0x5B, "Left Win"},    {0x5C, "Right Win"},
};

bool isKeypad(Qt::KeyboardModifiers modifiers)
{
    return modifiers.testFlag(Qt::KeypadModifier);
}

}  // namespace

// hotKeyFromQt() asks this first, because Shift, Control and Alt have rows in kKeys and would
// otherwise give a hot key of their own.
bool isModifierKey(int qtKey)
{
    switch (qtKey) {
    case Qt::Key_Shift:
    case Qt::Key_Control:
    case Qt::Key_Alt:
    case Qt::Key_AltGr:
    case Qt::Key_Meta:
    case Qt::Key_Super_L:
    case Qt::Key_Super_R:
    case Qt::Key_Hyper_L:
    case Qt::Key_Hyper_R:
        return true;
    default:
        return false;
    }
}

std::uint8_t virtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers)
{
    const bool keypad = isKeypad(modifiers);
    // Qt's values for digits and letters equal the virtual-key codes, so they pass unchanged. Only
    // a keypad digit is moved: 5 becomes 0x60 + 5 = 0x65.
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9)
        return static_cast<std::uint8_t>(keypad ? 0x60 + (qtKey - Qt::Key_0) : qtKey);
    if (qtKey >= Qt::Key_A && qtKey <= Qt::Key_Z)
        return static_cast<std::uint8_t>(qtKey);
    // The function keys are consecutive on both sides: F5 gives 0x70 + 4 = 0x74.
    if (qtKey >= Qt::Key_F1 && qtKey <= Qt::Key_F24)
        return static_cast<std::uint8_t>(0x70 + (qtKey - Qt::Key_F1));
    // Exact keypad entries first, then the key wherever it sits: keypad
    // navigation keys (Num Lock off) are the same keys to the target.
    for (const KeyEntry& e : kKeys)
        if (e.qtKey == qtKey && e.keypad == keypad)
            return e.virtualKey;
    // Reached when no row matches both key and keypad flag. Left pressed on the keypad has no row
    // of its own and gets 0x25 here, whereas Asterisk is settled in the first pass: 0x6A on the
    // keypad, '8' off it.
    for (const KeyEntry& e : kKeys)
        if (e.qtKey == qtKey)
            return e.virtualKey;
    return 0;
}

std::uint16_t hotKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers)
{
    if (isModifierKey(qtKey))
        return 0;
    const std::uint8_t vk = virtualKeyFromQt(qtKey, modifiers);
    if (vk == 0)
        return 0;
    // The code fills the low byte and each modifier sets one bit above it, so they cannot collide:
    // Shift+F5 is 0x74 | 0x2000 = 0x2074.
    std::uint16_t value = vk;
    if (modifiers.testFlag(Qt::ShiftModifier))
        value |= kHotKeyShiftBit;
    if (modifiers.testFlag(Qt::ControlModifier))
        value |= kHotKeyCtrlBit;
    if (modifiers.testFlag(Qt::AltModifier))
        value |= kHotKeyAltBit;
    return value;
}

// Reverses virtualKeyFromQt() with the same ranges, but a round trip need not return the key that
// was pressed: the keypad's Enter gives 0x0D, which comes back as Return.
std::optional<QKeyCombination> qtKeyForVirtualKey(std::uint8_t vk)
{
    if ((vk >= '0' && vk <= '9') || (vk >= 'A' && vk <= 'Z'))
        return QKeyCombination(static_cast<Qt::Key>(vk));
    // Keypad digits carry the keypad flag back, so 0x65 becomes keypad 5 and stays distinct from
    // '5' in the digit row.
    if (vk >= 0x60 && vk <= 0x69)
        return QKeyCombination(Qt::KeypadModifier, static_cast<Qt::Key>(Qt::Key_0 + (vk - 0x60)));
    if (vk >= 0x70 && vk <= 0x87)
        return QKeyCombination(static_cast<Qt::Key>(Qt::Key_F1 + (vk - 0x70)));
    // The first row with the code wins: 0xBB yields Equal, not Plus, and 0x6E yields the keypad's
    // Period, not its Comma. Moving rows changes what the field shows.
    for (const KeyEntry& e : kKeys)
        if (e.virtualKey == vk)
            return e.keypad ? QKeyCombination(Qt::KeypadModifier, e.qtKey) : QKeyCombination(e.qtKey);
    return std::nullopt;
}

QString hotKeyText(std::uint16_t hotKey)
{
    if (hotKey == 0)
        return {};
    QString text;
    if (hotKey & kHotKeyCtrlBit)
        text += QStringLiteral("Ctrl+");
    if (hotKey & kHotKeyShiftBit)
        text += QStringLiteral("Shift+");
    if (hotKey & kHotKeyAltBit)
        text += QStringLiteral("Alt+");
    // The cast keeps bits 0 to 7; bits 8 to 12 have no influence on the text.
    const auto vk = static_cast<std::uint8_t>(hotKey & 0xFF);
    // The modifier prefix stays in front of a named code, so 0x40A2 reads "Ctrl+Left Ctrl".
    for (const NamedCode& named : kNamedCodes)
        if (named.virtualKey == vk)
            return text + QLatin1String(named.name);
    // PortableText keeps Qt's key names untranslated, in line with the literal prefixes above. A
    // code found in neither table nor range falls through to hexadecimal, so 0x07 is shown as
    // "0x07".
    if (const auto key = qtKeyForVirtualKey(vk))
        return text + QKeySequence(*key).toString(QKeySequence::PortableText);
    // A code no keyboard of ours produces, read from a task file.
    return text + QStringLiteral("0x") + QString::number(vk, 16).toUpper().rightJustified(2, QLatin1Char('0'));
}

}  // namespace zt::app
