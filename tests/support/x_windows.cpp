/*
 * Looks windows up by title, either among the root's direct children or in the window manager's
 * _NET_CLIENT_LIST. Both searches read titles through the same UTF-8 property reader and stop at
 * the first viewable match. Nothing is cached, so a caller waiting for a window has to ask again.
 */
#include "tests/support/x_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace zt::test {

namespace {

bool viewable(Display* dpy, Window w)
{
    XWindowAttributes attr;
    return XGetWindowAttributes(dpy, w, &attr) && attr.map_state == IsViewable;
}

}  // namespace

QString utf8Property(Display* dpy, Window w, const char* name)
{
    const Atom utf8 = XInternAtom(dpy, "UTF8_STRING", False);
    const Atom property = XInternAtom(dpy, name, False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    QString text;
    // The length 1024 counts 32-bit units, so at most 4096 bytes are read. A property of another
    // type comes back with a count of 0 and gives an empty string.
    if (XGetWindowProperty(dpy, w, property, 0, 1024, False, utf8, &type, &format, &count, &after, &data) == Success
        && data) {
        text = QString::fromUtf8(reinterpret_cast<char*>(data), int(count));
        XFree(data);
    }
    return text;
}

QString windowTitle(Display* dpy, Window w)
{
    return utf8Property(dpy, w, "_NET_WM_NAME");
}

Window viewableTopLevelTitled(Display* dpy, const QString& title)
{
    Window root, parent, *children = nullptr;
    unsigned int n = 0;
    Window found = 0;
    if (XQueryTree(dpy, DefaultRootWindow(dpy), &root, &parent, &children, &n)) {
        for (unsigned int i = 0; i < n && !found; ++i) {
            if (viewable(dpy, children[i]) && windowTitle(dpy, children[i]) == title)
                found = children[i];
        }
        XFree(children);
    }
    return found;
}

Window managedClientTitled(Display* dpy, const QString& title)
{
    const Atom list = XInternAtom(dpy, "_NET_CLIENT_LIST", False);
    Atom type;
    int format;
    unsigned long count = 0, after;
    unsigned char* data = nullptr;
    Window found = 0;
    if (XGetWindowProperty(dpy, DefaultRootWindow(dpy), list, 0, 1024, False, XA_WINDOW, &type, &format, &count,
                           &after, &data) == Success
        && data) {
        // Xlib delivers format-32 items as an array of long, so the data can be read directly as
        // Window values.
        const auto* windows = reinterpret_cast<const Window*>(data);
        for (unsigned long i = 0; i < count && !found; ++i) {
            if (windowTitle(dpy, windows[i]) == title && viewable(dpy, windows[i]))
                found = windows[i];
        }
        XFree(data);
    }
    return found;
}

}  // namespace zt::test
