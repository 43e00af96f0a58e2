#pragma once
#include "platform/input.h"
#include <memory>

namespace zt::platform::linux_impl {

// Synthetic keyboard and mouse input through XTest on a connection kept for the
// program's life. Every call is flushed at once, so events reach the server in
// the order of the calls. A key whose keysym has no key of its own in the
// current keymap (F13..F24, keypad digits that sit behind Num Lock, the keypad
// Del key that Num Lock turns into a decimal point) is put on a spare keycode
// while it is held and taken off again when it is released.
class XTestInput : public Input {
public:
    explicit XTestInput(const char* displayName = nullptr);  // nullptr: $DISPLAY
    ~XTestInput() override;
    XTestInput(const XTestInput&) = delete;
    XTestInput& operator=(const XTestInput&) = delete;

    bool available() const override;
    void key(std::uint8_t virtualKey, bool down, bool extended) override;
    void mouseButton(MouseButton button, bool down) override;
    QPoint cursorPos() override;
    void setCursorPos(QPoint pos) override;

private:
    struct State;
    std::unique_ptr<State> state_;
};

}  // namespace zt::platform::linux_impl
