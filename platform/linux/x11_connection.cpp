#include "platform/linux/x11_connection.h"

#include <X11/Xlib.h>
#include <xcb/xcb.h>
#include <vector>

namespace zt::platform::linux_impl {

namespace {

// Xlib's error handler is a plain function without a user pointer, so the
// count it keeps has to live outside any object. Only the UI thread makes X
// requests through these connections.
thread_local int trappedErrors = 0;

int countError(Display*, XErrorEvent*)
{
    ++trappedErrors;
    return 0;
}

}  // namespace

X11Connection::X11Connection(QByteArray displayName)
    : displayName_(std::move(displayName))
{
}

X11Connection::~X11Connection()
{
    if (pipelined_)
        xcb_disconnect(pipelined_);
    if (display_)
        XCloseDisplay(display_);
}

xcb_connection_t* X11Connection::pipelined()
{
    if (pipelined_ && xcb_connection_has_error(pipelined_)) {
        xcb_disconnect(pipelined_);
        pipelined_ = nullptr;
    }
    if (!pipelined_) {
        xcb_connection_t* c = xcb_connect(displayName_.isEmpty() ? nullptr : displayName_.constData(), nullptr);
        if (xcb_connection_has_error(c)) {
            xcb_disconnect(c);
            return nullptr;
        }
        pipelined_ = c;
    }
    return pipelined_;
}

Display* X11Connection::display()
{
    if (!display_)
        display_ = XOpenDisplay(displayName_.isEmpty() ? nullptr : displayName_.constData());
    return display_;
}

unsigned long X11Connection::atom(const char* name)
{
    Display* d = display();
    if (!d)
        return None;
    const QByteArray key(name);
    if (const auto it = atoms_.find(key); it != atoms_.end())
        return it->second;
    const Atom value = XInternAtom(d, name, False);
    atoms_.emplace(key, value);
    return value;
}

void X11Connection::internAtoms(std::span<const char* const> names)
{
    Display* d = display();
    if (!d)
        return;
    std::vector<char*> missing;
    for (const char* name : names) {
        if (atoms_.find(QByteArray(name)) == atoms_.end())
            missing.push_back(const_cast<char*>(name));
    }
    if (missing.empty())
        return;
    std::vector<Atom> values(missing.size(), None);
    // On a failure nothing is cached: atom() asks for each name again.
    if (!XInternAtoms(d, missing.data(), int(missing.size()), False, values.data()))
        return;
    for (std::size_t i = 0; i < missing.size(); ++i)
        atoms_.emplace(QByteArray(missing[i]), values[i]);
}

X11ErrorTrap::X11ErrorTrap(Display* display)
    : display_(display), savedErrors_(trappedErrors)
{
    XSync(display_, False);  // errors of earlier requests are not ours
    previous_ = reinterpret_cast<int (*)(Display*, void*)>(XSetErrorHandler(countError));
    trappedErrors = 0;
}

X11ErrorTrap::~X11ErrorTrap()
{
    XSync(display_, False);
    XSetErrorHandler(reinterpret_cast<XErrorHandler>(previous_));
    trappedErrors = savedErrors_;
}

bool X11ErrorTrap::failed()
{
    XSync(display_, False);
    const bool any = trappedErrors > 0;
    trappedErrors = 0;
    return any;
}

}  // namespace zt::platform::linux_impl
