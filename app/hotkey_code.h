#pragma once
// The hot-key value of the KeyPress action and what the hot-key field shows for
// it. The value packs a Windows virtual-key code in bits 0..7 with Shift
// (0x2000), Ctrl (0x4000) and Alt (0x8000); task files store it that way, so
// the key field converts between Qt's key events and that value.
#include <Qt>
#include <QString>
#include <cstdint>
#include <optional>

namespace zt::app {

inline constexpr std::uint16_t kHotKeyShiftBit = 0x2000;
inline constexpr std::uint16_t kHotKeyCtrlBit = 0x4000;
inline constexpr std::uint16_t kHotKeyAltBit = 0x8000;

// True for keys that only modify others (Ctrl, Shift, Alt, AltGr, Meta, Super):
// pressed alone they do not complete a hot key.
bool isModifierKey(int qtKey);

// The virtual-key code of a Qt key as a key event reports it; 0 when there is
// none. Keypad keys carry Qt::KeypadModifier. Symbols that Qt reports already
// shifted ('!' for Shift+1) give the code of the key they are on (US layout).
std::uint8_t virtualKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

// The hot-key value of a key event; 0 for a modifier alone or a key without a
// code. Meta and the keypad flag are not part of the value.
std::uint16_t hotKeyFromQt(int qtKey, Qt::KeyboardModifiers modifiers);

// The Qt key (with Qt::KeypadModifier for keypad keys) that stands for a
// virtual-key code, when Qt has one.
std::optional<QKeyCombination> qtKeyForVirtualKey(std::uint8_t virtualKey);

// What the field shows, modifiers first in the order Ctrl, Shift, Alt:
// "Ctrl+Alt+K", "Shift+F5", "Num+5"; empty for 0.
QString hotKeyText(std::uint16_t hotKey);

}  // namespace zt::app
