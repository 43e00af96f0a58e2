#pragma once
// One Xlib connection for the program's own X requests (idle time, windows),
// opened on first use and kept. It belongs to the UI thread: Xlib is not made
// thread-safe here.
#include <QByteArray>
#include <span>
#include <map>

struct _XDisplay;
typedef struct _XDisplay Display;
struct xcb_connection_t;
typedef unsigned long XID;

namespace zt::platform::linux_impl {

class X11Connection {
public:
    // `displayName` empty: the DISPLAY of the environment.
    explicit X11Connection(QByteArray displayName = {});
    ~X11Connection();
    X11Connection(const X11Connection&) = delete;
    X11Connection& operator=(const X11Connection&) = delete;

    // The open connection; nullptr while there is no X server to talk to (a
    // later call tries again).
    Display* display();
    // An interned atom, cached for the connection's life.
    unsigned long atom(const char* name);
    // Interns the names not cached yet in one round trip, so that the atom()
    // calls that follow need none.
    void internAtoms(std::span<const char* const> names);
    // A second, XCB connection to the same display, opened on first use and
    // kept, for many queries sent at once and answered together (Xlib waits
    // for each answer). nullptr while none can be opened.
    xcb_connection_t* pipelined();

private:
    QByteArray displayName_;
    Display* display_ = nullptr;
    xcb_connection_t* pipelined_ = nullptr;
    std::map<QByteArray, unsigned long> atoms_;
};

// Collects X protocol errors instead of letting Xlib's default handler end the
// program: windows of other programs may vanish between two requests. Scoped,
// restores the previous handler; UI thread only.
class X11ErrorTrap {
public:
    explicit X11ErrorTrap(Display* display);
    ~X11ErrorTrap();
    X11ErrorTrap(const X11ErrorTrap&) = delete;
    X11ErrorTrap& operator=(const X11ErrorTrap&) = delete;
    // Waits for the server to process every request so far; true when any of
    // them failed since the trap was set (or since the last call).
    bool failed();

private:
    Display* display_;
    int (*previous_)(Display*, void*);
    int savedErrors_;
};

}  // namespace zt::platform::linux_impl
