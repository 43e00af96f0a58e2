// Keys and clicks injected through XTest as a focused test window on a private
// Xvfb receives them.
#include "actions/input_actions.h"
#include "platform/linux/input_xtest.h"
#include "tests/support/x_server.h"

#include <gtest/gtest.h>

#include <chrono>
#include <poll.h>
#include <string>
#include <vector>

// Last: Xlib's macros (Bool, Status, None) clash with Qt and GoogleTest.
#include <X11/XKBlib.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>

using zt::platform::MouseButton;
using zt::platform::linux_impl::XTestInput;

namespace {

constexpr std::uint8_t VK_F5 = 0x74;

struct Received {
    bool key = false;
    bool press = false;
    KeySym keysym = NoSymbol;  // keys: the keysym on the key's first level when it arrived
    KeySym typed = NoSymbol;   // keys: what an application reads, with the modifiers and locks in force
    unsigned code = 0;         // keys: keycode; buttons: button number
    int x = 0, y = 0;          // buttons: root position
    bool operator==(const Received&) const = default;
};

Received keyEvent(bool press, KeySym keysym)
{
    return {.key = true, .press = press, .keysym = keysym};
}

// A window covering the screen that holds the focus and records what it gets.
class RecordingWindow {
public:
    explicit RecordingWindow(const std::string& display) : d_(XOpenDisplay(display.c_str()))
    {
        if (!d_)
            throw std::runtime_error("cannot open " + display);
        const int screen = DefaultScreen(d_);
        XSetWindowAttributes attributes{};
        attributes.event_mask = KeyPressMask | KeyReleaseMask | ButtonPressMask | ButtonReleaseMask | StructureNotifyMask;
        window_ = XCreateWindow(d_, DefaultRootWindow(d_), 0, 0, static_cast<unsigned>(DisplayWidth(d_, screen)),
                                static_cast<unsigned>(DisplayHeight(d_, screen)), 0, CopyFromParent, InputOutput,
                                CopyFromParent, CWEventMask, &attributes);
        XMapWindow(d_, window_);
        for (XEvent e; ;) {
            XNextEvent(d_, &e);
            if (e.type == MapNotify)
                break;
        }
        // Without a window manager nobody else hands out the focus.
        XSetInputFocus(d_, window_, RevertToParent, CurrentTime);
        XSync(d_, False);
        // Loads Xlib's copy of the keymap now, before any key is borrowed.
        XKeysymToKeycode(d_, XK_a);
    }
    ~RecordingWindow() { XCloseDisplay(d_); }

    // The next `count` key and button events, in arrival order.
    std::vector<Received> take(size_t count, std::chrono::milliseconds timeout = std::chrono::seconds(5))
    {
        std::vector<Received> got;
        const auto deadline = std::chrono::steady_clock::now() + timeout;
        while (got.size() < count) {
            if (!XPending(d_)) {
                const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
                if (left.count() <= 0)
                    break;
                pollfd fd{ConnectionNumber(d_), POLLIN, 0};
                poll(&fd, 1, static_cast<int>(left.count()));
                continue;
            }
            XEvent e;
            XNextEvent(d_, &e);
            switch (e.type) {
            case MappingNotify:
                XRefreshKeyboardMapping(&e.xmapping);
                break;
            case KeyPress:
            case KeyRelease: {
                KeySym typed = NoSymbol;
                char buffer[8];
                XLookupString(&e.xkey, buffer, sizeof buffer, &typed, nullptr);
                got.push_back({.key = true, .press = e.type == KeyPress, .keysym = XLookupKeysym(&e.xkey, 0),
                               .typed = typed, .code = e.xkey.keycode});
                break;
            }
            case ButtonPress:
            case ButtonRelease:
                got.push_back({.key = false, .press = e.type == ButtonPress, .code = e.xbutton.button,
                               .x = e.xbutton.x_root, .y = e.xbutton.y_root});
                break;
            default:
                break;
            }
        }
        return got;
    }

    std::vector<KeySym> keymap()
    {
        int minCode = 0, maxCode = 0, per = 0;
        XDisplayKeycodes(d_, &minCode, &maxCode);
        KeySym* syms = XGetKeyboardMapping(d_, static_cast<KeyCode>(minCode), maxCode - minCode + 1, &per);
        std::vector<KeySym> all(syms, syms + static_cast<long>(maxCode - minCode + 1) * per);
        XFree(syms);
        return all;
    }

    Display* display() { return d_; }

private:
    Display* d_;
    Window window_ = 0;
};

// Keysyms only, for comparing sequences of key events.
std::vector<Received> keysOnly(std::vector<Received> events)
{
    for (auto& e : events) {
        e.code = 0;
        e.typed = NoSymbol;
    }
    return events;
}

class InputTest : public ::testing::Test {
protected:
    zt::test::XServer server{zt::test::XServerOptions{.screen = "640x480x24"}};
    RecordingWindow window{server.display()};
    XTestInput input{server.display().c_str()};
};

TEST_F(InputTest, HotKeysOfTheKeyPressActionArriveInOrder)
{
    ASSERT_TRUE(input.available());
    zt::actions::KeyPressAction(input, 0x4000 | 0x8000 | 'K', false);   // Ctrl+Alt+K
    zt::actions::KeyPressAction(input, 0x2000 | 0x4000 | VK_F5, false); // Shift+Ctrl+F5

    const std::vector<Received> expected = {
        keyEvent(true, XK_Control_L), keyEvent(true, XK_Alt_L), keyEvent(true, XK_k),
        keyEvent(false, XK_k), keyEvent(false, XK_Alt_L), keyEvent(false, XK_Control_L),
        keyEvent(true, XK_Control_L), keyEvent(true, XK_Shift_L), keyEvent(true, XK_F5),
        keyEvent(false, XK_F5), keyEvent(false, XK_Shift_L), keyEvent(false, XK_Control_L),
    };
    EXPECT_EQ(keysOnly(window.take(expected.size())), expected);
}

TEST_F(InputTest, VirtualKeysBecomeTheirKeysymsAndBorrowedKeysAreGivenBack)
{
    const auto keymapBefore = window.keymap();
    struct Case {
        std::uint8_t vk;
        bool extended;
        KeySym keysym;
    };
    const Case cases[] = {
        {0x2E, false, XK_KP_Delete},  // the special-key menu's "Num Del"
        {0x2E, true, XK_Delete},
        {0xA5, false, XK_Alt_R},
        {0xA4, false, XK_Alt_L},
        {0x2C, false, XK_Print},
        {0x91, false, XK_Scroll_Lock},
        {0x0D, false, XK_Return},
        {0x20, false, XK_space},
        {0xBE, false, XK_period},
        {'7', false, XK_7},
        {0x7C, false, XK_F13},        // no key of its own in the keymap
        {0x87, false, XK_F24},
        {0x63, false, XK_KP_3},       // behind Num Lock on its own key
    };
    for (const Case& c : cases) {
        // One event at a time: the window reads each key while it is still held,
        // as a user's application would.
        input.key(c.vk, true, c.extended);
        const auto pressed = window.take(1);
        input.key(c.vk, false, c.extended);
        const auto released = window.take(1);
        ASSERT_EQ(pressed.size(), 1u) << "vk " << int(c.vk);
        ASSERT_EQ(released.size(), 1u) << "vk " << int(c.vk);
        EXPECT_TRUE(pressed[0].press);
        EXPECT_EQ(pressed[0].keysym, c.keysym) << "vk " << int(c.vk) << " got " << XKeysymToString(pressed[0].keysym);
        EXPECT_FALSE(released[0].press);
        EXPECT_EQ(released[0].code, pressed[0].code) << "vk " << int(c.vk);
    }
    // A code without any key sends nothing.
    input.key(0xFF, true, false);
    input.key(0xFF, false, false);
    EXPECT_TRUE(window.take(1, std::chrono::milliseconds(200)).empty());
    EXPECT_EQ(window.keymap(), keymapBefore);
}

TEST_F(InputTest, NumLockDoesNotChangeWhatAKeypadKeyTypes)
{
    // Many desktops switch Num Lock on at login; the menu's "Num Del" must still delete.
    Display* d = window.display();
    const unsigned numLock = XkbKeysymToModifiers(d, XK_Num_Lock);
    ASSERT_NE(numLock, 0u);
    ASSERT_TRUE(XkbLockModifiers(d, XkbUseCoreKbd, numLock, numLock));
    XSync(d, False);

    const std::pair<std::uint8_t, KeySym> cases[] = {
        {0x2E, XK_KP_Delete},   // VK_DELETE, not extended
        {0x6E, XK_KP_Decimal},  // VK_DECIMAL
        {0x63, XK_KP_3},        // VK_NUMPAD3
    };
    for (const auto& [vk, keysym] : cases) {
        input.key(vk, true, false);
        const auto pressed = window.take(1);
        input.key(vk, false, false);
        window.take(1);
        ASSERT_EQ(pressed.size(), 1u) << "vk " << int(vk);
        EXPECT_TRUE(pressed[0].press);
        EXPECT_EQ(pressed[0].typed, keysym) << "vk " << int(vk) << " typed " << XKeysymToString(pressed[0].typed);
    }
}

TEST_F(InputTest, ClicksHappenWhereTheCursorWasPut)
{
    using namespace zt::actions;
    MouseClickAction(input, ClickLeftDouble, QPoint(100, 120));
    EXPECT_EQ(input.cursorPos(), QPoint(100, 120));
    // Without a fixed point the click lands where the cursor already is.
    MouseClickAction(input, ClickMiddle, std::nullopt);
    MouseClickAction(input, ClickRight, std::nullopt);

    const std::vector<std::pair<bool, unsigned>> expected = {
        {true, 1}, {false, 1}, {true, 1}, {false, 1}, {true, 2}, {false, 2}, {true, 3}, {false, 3}};
    const auto got = window.take(expected.size());
    ASSERT_EQ(got.size(), expected.size());
    for (size_t i = 0; i < got.size(); ++i) {
        EXPECT_FALSE(got[i].key);
        EXPECT_EQ(got[i].press, expected[i].first) << i;
        EXPECT_EQ(got[i].code, expected[i].second) << i;
        EXPECT_EQ(QPoint(got[i].x, got[i].y), QPoint(100, 120)) << i;
    }

    MouseClickAction(input, -1, QPoint(0, 0));  // no button chosen: only the move
    EXPECT_TRUE(window.take(1, std::chrono::milliseconds(200)).empty());
    EXPECT_EQ(input.cursorPos(), QPoint(0, 0));
    // Another client sees it there too.
    Window root = 0, child = 0;
    int x = -1, y = -1, wx = 0, wy = 0;
    unsigned mask = 0;
    XQueryPointer(window.display(), DefaultRootWindow(window.display()), &root, &child, &x, &y, &wx, &wy, &mask);
    EXPECT_EQ(QPoint(x, y), QPoint(0, 0));
}

TEST(InputWithoutServer, DoesNothingAndSaysSo)
{
    XTestInput input(":65000");
    EXPECT_FALSE(input.available());
    input.key('A', true, false);
    input.key('A', false, false);
    input.mouseButton(MouseButton::Left, true);
    input.setCursorPos({10, 10});
    EXPECT_EQ(input.cursorPos(), QPoint(0, 0));
}

}  // namespace
