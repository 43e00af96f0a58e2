/*
 * Works on windows through Xlib, over the connection Qt already holds. The three functions that
 * use Xlib take the same path: get the display, return if there is none, find the current X
 * window, make the change and flush. setStayOnTop stays within Qt and changes the QWindow instead.
 * No state is kept between calls.
 */
#include "app/run/x11_window_state.h"

#include <QGuiApplication>
#include <QWidget>
#include <QWindow>
#include <QtGui/qguiapplication_platform.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <algorithm>
#include <vector>

namespace zt::app::run {

namespace {

// Null before the application object exists, or when Qt runs on a platform other than X11.
Display* x11Display()
{
    auto* x11 = qGuiApp ? qGuiApp->nativeInterface<QNativeInterface::QX11Application>() : nullptr;
    return x11 ? x11->display() : nullptr;
}

// Gives an empty list when the property is missing or is not a list of 32-bit atoms.
std::vector<Atom> readStates(Display* dpy, Window w, Atom netWmState)
{
    std::vector<Atom> states;
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    // The length 64 counts 32-bit units, so at most 64 atoms are read.
    if (XGetWindowProperty(dpy, w, netWmState, 0, 64, False, XA_ATOM, &type, &format, &count, &after, &data)
            == Success
        && data) {
        if (type == XA_ATOM && format == 32) {
            const auto* atoms = reinterpret_cast<const long*>(data);  // Xlib hands 32-bit items as long
            for (unsigned long i = 0; i < count; ++i)
                states.push_back(Atom(atoms[i]));
        }
        // Xlib allocated the buffer, so it is freed even when the type or format did not match.
        XFree(data);
    }
    return states;
}

// The toolkit replaces a window's X window when it is shown again after its
// stay-on-top flag changed; QWidget::winId() would still name the old one.
Window currentWindow(QWidget& window)
{
    // Called for its side effect: it creates the native window, before which windowHandle() may be
    // null.
    window.winId();
    QWindow* handle = window.windowHandle();
    return handle ? Window(handle->winId()) : Window(window.winId());
}

}  // namespace

void setSkipTaskbar(QWidget& window, bool skip)
{
    Display* dpy = x11Display();
    if (!dpy)
        return;
    const Window w = currentWindow(window);
    const Atom netWmState = XInternAtom(dpy, "_NET_WM_STATE", False);
    const Atom wanted[] = {XInternAtom(dpy, "_NET_WM_STATE_SKIP_TASKBAR", False),
                           XInternAtom(dpy, "_NET_WM_STATE_SKIP_PAGER", False)};
    if (!window.isVisible()) {
        // The write below replaces the whole property, so the other states are read first and
        // carried over.
        std::vector<Atom> states = readStates(dpy, w, netWmState);
        for (Atom a : wanted) {
            // Removing before adding prevents duplicates: [A, TASKBAR] becomes [A, TASKBAR, PAGER]
            // with skip, and [A] without.
            states.erase(std::remove(states.begin(), states.end(), a), states.end());
            if (skip)
                states.push_back(a);
        }
        // For format 32 Xlib expects an array of long, even where long has 64 bits.
        std::vector<long> items(states.begin(), states.end());
        XChangeProperty(dpy, w, netWmState, XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(items.data()), int(items.size()));
    } else {
        XEvent ev{};
        ev.xclient.type = ClientMessage;
        ev.xclient.window = w;
        ev.xclient.message_type = netWmState;
        ev.xclient.format = 32;
        ev.xclient.data.l[0] = skip ? 1 : 0;  // _NET_WM_STATE_ADD / _REMOVE
        // One message can carry two states, so both change in a single request.
        ev.xclient.data.l[1] = long(wanted[0]);
        ev.xclient.data.l[2] = long(wanted[1]);
        ev.xclient.data.l[3] = 1;  // a normal application
        // The request goes to the root window, where the window manager listens; the window it
        // concerns is named in the event.
        XSendEvent(dpy, DefaultRootWindow(dpy), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    }
    XFlush(dpy);
}

void setIconName(QWidget& window, const QString& name)
{
    Display* dpy = x11Display();
    if (!dpy)
        return;
    const QByteArray utf8 = name.toUtf8();
    // With format 8 the length counts bytes, not characters: "ż" is one character but two bytes in
    // UTF-8.
    XChangeProperty(dpy, currentWindow(window), XInternAtom(dpy, "_NET_WM_ICON_NAME", False),
                    XInternAtom(dpy, "UTF8_STRING", False), 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(utf8.constData()), int(utf8.size()));
    XFlush(dpy);
}

void clearUserTime(QWidget& window)
{
    Display* dpy = x11Display();
    if (!dpy)
        return;
    const long zero = 0;
    XChangeProperty(dpy, currentWindow(window), XInternAtom(dpy, "_NET_WM_USER_TIME", False), XA_CARDINAL, 32,
                    PropModeReplace, reinterpret_cast<const unsigned char*>(&zero), 1);
    XFlush(dpy);
}

void setStayOnTop(QWidget& window, bool on)
{
    window.winId();
    QWindow* handle = window.windowHandle();
    // Compares with the QWindow's own flags, the ones set below, so repeating a call changes
    // nothing.
    if (!handle || handle->flags().testFlag(Qt::WindowStaysOnTopHint) == on)
        return;
    handle->setFlag(Qt::WindowStaysOnTopHint, on);
}

}  // namespace zt::app::run
