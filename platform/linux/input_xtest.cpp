#include "platform/linux/input_xtest.h"

#include "platform/linux/vk_keysyms.h"

#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace zt::platform::linux_impl {

struct XTestInput::State {
    // The connection is opened on first use: most runs never press a key or
    // move the mouse, and each connection costs the start-up a round of
    // extension queries.
    std::optional<std::string> displayName;  // nullopt: $DISPLAY
    bool opened = false;
    Display* display = nullptr;
    bool xtest = false;

    Display* open()
    {
        if (opened)
            return display;
        opened = true;
        display = XOpenDisplay(displayName ? displayName->c_str() : nullptr);
        if (!display)
            return nullptr;
        int eventBase = 0, errorBase = 0, major = 0, minor = 0;
        xtest = XTestQueryExtension(display, &eventBase, &errorBase, &major, &minor);
        return display;
    }
    bool sparesFound = false;
    std::vector<KeyCode> spares;                 // empty keycodes not in use
    std::map<KeySym, KeyCode> borrowed;          // keysym held on a spare keycode

    ~State()
    {
        if (!display)
            return;
        for (const auto& [keysym, keycode] : borrowed) {
            XTestFakeKeyEvent(display, keycode, False, CurrentTime);
            clearKeycode(keycode);
        }
        XSync(display, False);
        XCloseDisplay(display);
    }

    // Whether `keycode` types `keysym` whatever the modifiers and locks: it is
    // the key's first keysym and, on the keypad, Num Lock cannot turn the key
    // into another one (the keypad Del key becomes the decimal point).
    bool typesAlone(KeyCode keycode, KeySym keysym)
    {
        int perKeycode = 0;
        KeySym* syms = XGetKeyboardMapping(display, keycode, 1, &perKeycode);
        if (!syms)
            return false;
        bool alone = perKeycode > 0 && syms[0] == keysym;
        if (alone && IsKeypadKey(keysym) && perKeycode > 1)
            alone = syms[1] == NoSymbol || syms[1] == keysym;
        XFree(syms);
        return alone;
    }

    void findSpares()
    {
        sparesFound = true;
        int minCode = 0, maxCode = 0;
        XDisplayKeycodes(display, &minCode, &maxCode);
        int perKeycode = 0;
        KeySym* syms = XGetKeyboardMapping(display, static_cast<KeyCode>(minCode), maxCode - minCode + 1, &perKeycode);
        if (!syms)
            return;
        // From the top down: the high keycodes are the ones no keyboard sends.
        for (int code = maxCode; code >= minCode; --code) {
            const KeySym* row = syms + static_cast<long>(code - minCode) * perKeycode;
            bool empty = true;
            for (int i = 0; i < perKeycode && empty; ++i)
                empty = row[i] == NoSymbol;
            if (empty)
                spares.push_back(static_cast<KeyCode>(code));
        }
        XFree(syms);
    }

    void clearKeycode(KeyCode keycode)
    {
        KeySym none = NoSymbol;
        XChangeKeyboardMapping(display, keycode, 1, &none, 1);
    }

    // The keycode that types `keysym` with no modifier held, borrowing a spare
    // one when the keymap has the keysym only on a shifted level, on a keypad
    // key that Num Lock changes, or not at all; 0 when there is none.
    KeyCode pressCode(KeySym keysym)
    {
        if (auto it = borrowed.find(keysym); it != borrowed.end())
            return it->second;
        const KeyCode own = XKeysymToKeycode(display, keysym);
        if (own != 0 && typesAlone(own, keysym))
            return own;
        if (!sparesFound)
            findSpares();
        if (spares.empty())
            return 0;
        const KeyCode spare = spares.back();
        spares.pop_back();
        XChangeKeyboardMapping(display, spare, 1, &keysym, 1);
        // Clients must see the new mapping before the key event.
        XSync(display, False);
        borrowed.emplace(keysym, spare);
        return spare;
    }

    void release(KeySym keysym)
    {
        if (auto it = borrowed.find(keysym); it != borrowed.end()) {
            const KeyCode spare = it->second;
            XTestFakeKeyEvent(display, spare, False, CurrentTime);
            // Queued after the release, so the release is still read with the
            // borrowed meaning.
            clearKeycode(spare);
            borrowed.erase(it);
            spares.push_back(spare);
            return;
        }
        const KeyCode own = XKeysymToKeycode(display, keysym);
        if (own != 0)
            XTestFakeKeyEvent(display, own, False, CurrentTime);
    }
};

XTestInput::XTestInput(const char* displayName) : state_(std::make_unique<State>())
{
    if (displayName)
        state_->displayName = std::string(displayName);
}

XTestInput::~XTestInput() = default;

bool XTestInput::available() const
{
    return state_->open() && state_->xtest;
}

void XTestInput::key(std::uint8_t virtualKey, bool down, bool extended)
{
    if (!available())
        return;
    const KeySym keysym = keysymForVirtualKey(virtualKey, extended);
    if (keysym == NoSymbol)
        return;
    if (down) {
        const KeyCode code = state_->pressCode(keysym);
        if (code == 0)
            return;
        XTestFakeKeyEvent(state_->display, code, True, CurrentTime);
    } else {
        state_->release(keysym);
    }
    XFlush(state_->display);
}

void XTestInput::mouseButton(MouseButton button, bool down)
{
    if (!available())
        return;
    unsigned number = 1;
    switch (button) {
    case MouseButton::Left: number = 1; break;
    case MouseButton::Middle: number = 2; break;
    case MouseButton::Right: number = 3; break;
    }
    XTestFakeButtonEvent(state_->display, number, down ? True : False, CurrentTime);
    XFlush(state_->display);
}

QPoint XTestInput::cursorPos()
{
    Display* display = state_->open();
    if (!display)
        return {};
    Window root = None, child = None;
    int rootX = 0, rootY = 0, windowX = 0, windowY = 0;
    unsigned mask = 0;
    XQueryPointer(display, DefaultRootWindow(display), &root, &child, &rootX, &rootY, &windowX, &windowY, &mask);
    return {rootX, rootY};
}

void XTestInput::setCursorPos(QPoint pos)
{
    Display* display = state_->open();
    if (!display)
        return;
    XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, pos.x(), pos.y());
    XFlush(display);
}

}  // namespace zt::platform::linux_impl
