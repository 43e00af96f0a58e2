#pragma once
// Simulated key presses and mouse clicks.
#include "platform/input.h"

#include <QPoint>
#include <QString>
#include <cstdint>
#include <optional>
#include <span>

namespace zt::actions {

// Virtual-key codes the actions send themselves.
namespace vk {
inline constexpr std::uint8_t Shift = 0x10;
inline constexpr std::uint8_t Control = 0x11;
inline constexpr std::uint8_t Menu = 0x12;  // Alt
inline constexpr std::uint8_t S = 0x53;
}  // namespace vk

struct Modifiers {
    bool ctrl = false;
    bool shift = false;
    bool alt = false;
    bool operator==(const Modifiers&) const = default;
};

// The hot-key value stored with a task: bits 0..7 the key, then modifier bits.
inline constexpr std::uint16_t kHotKeyShift = 0x2000;
inline constexpr std::uint16_t kHotKeyCtrl = 0x4000;
inline constexpr std::uint16_t kHotKeyAlt = 0x8000;

struct HotKey {
    std::uint8_t key = 0;
    Modifiers modifiers;
    bool operator==(const HotKey&) const = default;
};

HotKey decodeHotKey(std::uint16_t value);
std::uint16_t encodeHotKey(const HotKey& hotKey);

// Presses Ctrl, Shift, Alt (those in the set, always in that order), presses and
// releases the key, then releases the modifiers in reverse order. Nothing stays held.
void SendKeyStroke(platform::Input& input, std::uint8_t key, Modifiers modifiers, bool extended);

// The KeyPress action. On a cyclic task Ctrl+S goes first (so the target saves its
// work each round), then the hot key, never as an extended key.
void KeyPressAction(platform::Input& input, std::uint16_t hotKey, bool cyclic);

// One item of the special-key menu; captions are fixed, not translated.
struct SpecialKey {
    const char* objectName;
    const char* caption;
    std::uint8_t virtualKey;
};

// The items in menu order.
std::span<const SpecialKey> specialKeyMenu();

// Items of the button list of the mouse panel.
enum MouseClickItem : int { ClickLeft = 0, ClickLeftDouble = 1, ClickMiddle = 2, ClickRight = 3 };

// Moves the cursor to `fixedPoint` (or leaves it where it is) and clicks the
// button of `buttonItem` there; any other item (no selection) clicks nothing.
void MouseClickAction(platform::Input& input, int buttonItem, std::optional<QPoint> fixedPoint);

}  // namespace zt::actions
