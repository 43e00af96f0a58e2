#pragma once
#include <QPoint>
#include <cstdint>

namespace zt::platform {

enum class MouseButton { Left, Middle, Right };

// Synthetic input into the user's desktop, delivered in the order of the calls.
class Input {
public:
    virtual ~Input() = default;
    // False when no input can be injected (no X display, no XTest); the
    // operations then do nothing and the cursor reads as (0, 0).
    virtual bool available() const { return true; }
    // A key event by Windows virtual-key code (VK_*).
    virtual void key(std::uint8_t virtualKey, bool down, bool extended) = 0;
    virtual void mouseButton(MouseButton button, bool down) = 0;
    virtual QPoint cursorPos() = 0;
    virtual void setCursorPos(QPoint pos) = 0;
};

}  // namespace zt::platform
