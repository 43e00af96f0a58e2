#pragma once
#include <QPoint>
#include <cstdint>
#include <functional>

namespace zt::platform {

enum class MouseButton { Left, Middle, Right };

// What a task sends: key combinations or mouse clicks.
enum class InputDevice { Keyboard, Pointer };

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

    // Input that needs the desktop's consent (a remote-control session) asks for
    // it here, for the one device the task uses, when the task is armed; `done`
    // tells whether the desktop allowed it, on the calling thread, possibly
    // before open returns.
    // Events sent while the answer is pending are delivered once it is yes and
    // dropped when it is no.
    virtual void open(InputDevice device, std::function<void(bool allowed)> done)
    {
        (void)device;
        done(true);
    }
    // False after the desktop ended the session on its own (screen locked,
    // suspend): it has to be opened, and so consented to, again.
    virtual bool sessionOpen() const { return true; }
    // The run that needed the session is over.
    virtual void close() {}
};

}  // namespace zt::platform
