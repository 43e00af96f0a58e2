/*
 * Converts hot keys between a packed 16-bit value and separate fields, and sends key strokes and
 * mouse clicks through the platform input object. KeyPressAction decodes the stored value and
 * passes the parts to SendKeyStroke, which wraps the key in its modifier presses and releases.
 * MouseClickAction places the cursor if asked and then sends press and release pairs. Nothing is
 * remembered between calls.
 */
#include "actions/input_actions.h"

#include <array>

namespace zt::actions {

// The low byte is the key and the top three bits are the modifiers: 0x4053 gives key 0x53 with
// ctrl set. Bits 8 to 12 are dropped, so a value using them changes when decoded and encoded
// again.
HotKey decodeHotKey(std::uint16_t value)
{
    HotKey hotKey;
    hotKey.key = static_cast<std::uint8_t>(value & 0xFF);
    hotKey.modifiers.shift = (value & kHotKeyShift) != 0;
    hotKey.modifiers.ctrl = (value & kHotKeyCtrl) != 0;
    hotKey.modifiers.alt = (value & kHotKeyAlt) != 0;
    return hotKey;
}

std::uint16_t encodeHotKey(const HotKey& hotKey)
{
    std::uint16_t value = hotKey.key;
    if (hotKey.modifiers.shift)
        value |= kHotKeyShift;
    if (hotKey.modifiers.ctrl)
        value |= kHotKeyCtrl;
    if (hotKey.modifiers.alt)
        value |= kHotKeyAlt;
    return value;
}

void SendKeyStroke(platform::Input& input, std::uint8_t key, Modifiers modifiers, bool extended)
{
    if (modifiers.ctrl)
        input.key(vk::Control, true, false);
    if (modifiers.shift)
        input.key(vk::Shift, true, false);
    if (modifiers.alt)
        input.key(vk::Menu, true, false);
    // The extended flag applies to the key alone; modifiers go out as ordinary keys.
    input.key(key, true, extended);
    input.key(key, false, extended);
    if (modifiers.alt)
        input.key(vk::Menu, false, false);
    if (modifiers.shift)
        input.key(vk::Shift, false, false);
    if (modifiers.ctrl)
        input.key(vk::Control, false, false);
}

void KeyPressAction(platform::Input& input, std::uint16_t hotKey, bool cyclic)
{
    // This stroke releases Ctrl before it returns, so Ctrl cannot leak into the hot key that
    // follows.
    if (cyclic)
        SendKeyStroke(input, vk::S, Modifiers{.ctrl = true}, false);
    const HotKey decoded = decodeHotKey(hotKey);
    SendKeyStroke(input, decoded.key, decoded.modifiers, false);
}

std::span<const SpecialKey> specialKeyMenu()
{
    // Static storage keeps the returned span valid after the function ends.
    static constexpr std::array<SpecialKey, 12> items{{
        {"Ctrl1", "Ctrl", 17},
        {"Shift1", "Shift", 16},
        {"Alt2", "Alt", 165},
        {"Alt1", "Alt (Menu)", 164},
        {"Spacebar1", "Spacebar", 32},
        {"Enter1", "Enter", 13},
        {"Escape1", "Escape", 27},
        {"ab1", "Tab", 9},
        {"Backspace1", "Backspace", 8},
        {"ScrollLock1", "Scroll Lock", 145},
        {"PrintScreen1", "Print Screen", 44},
        {"Del1", "Num Del", 46},
    }};
    return items;
}

namespace {

void click(platform::Input& input, platform::MouseButton button)
{
    input.mouseButton(button, true);
    input.mouseButton(button, false);
}

}  // namespace

void MouseClickAction(platform::Input& input, int buttonItem, std::optional<QPoint> fixedPoint)
{
    // Without a fixed point the click goes where the cursor is. Not even a move
    // to the same point is sent: a remote-control session cannot read the
    // cursor, so "the same point" would be a guess.
    if (fixedPoint)
        input.setCursorPos(*fixedPoint);
    switch (buttonItem) {
    case ClickLeft:
        click(input, platform::MouseButton::Left);
        break;
    case ClickLeftDouble:
        // A double click is two complete clicks with no pause between them.
        click(input, platform::MouseButton::Left);
        click(input, platform::MouseButton::Left);
        break;
    case ClickMiddle:
        click(input, platform::MouseButton::Middle);
        break;
    case ClickRight:
        click(input, platform::MouseButton::Right);
        break;
    default:
        break;
    }
}

}  // namespace zt::actions
