#include "platform/linux/x11_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <QByteArray>
#include <algorithm>
#include <csignal>
#include <thread>
#include <unistd.h>

namespace zt::platform::linux_impl {

namespace {

using Clock = std::chrono::steady_clock;

// The value of a property as raw items; empty when missing or of another format.
template <typename T>
std::vector<T> property(Display* d, Window w, Atom name, Atom type, int format)
{
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<T> items;
    if (XGetWindowProperty(d, w, name, 0, 1L << 16, False, type, &actualType, &actualFormat, &count, &after,
                           &data)
            == Success
        && data) {
        if (actualType == type && actualFormat == format) {
            // Xlib hands 32-bit items as longs.
            if (format == 32) {
                const auto* longs = reinterpret_cast<const unsigned long*>(data);
                for (unsigned long i = 0; i < count; ++i)
                    items.push_back(T(longs[i]));
            } else {
                const auto* bytes = reinterpret_cast<const T*>(data);
                items.assign(bytes, bytes + count);
            }
        }
        XFree(data);
    }
    return items;
}

bool hasProperty(Display* d, Window w, Atom name)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    const int status = XGetWindowProperty(d, w, name, 0, 0, False, AnyPropertyType, &type, &format, &count,
                                          &after, &data);
    if (data)
        XFree(data);
    return status == Success && type != None;
}

// The client window inside a window manager's frame: the first descendant
// carrying WM_STATE.
Window clientOf(Display* d, Window w, Atom wmState, int depth = 0)
{
    if (hasProperty(d, w, wmState))
        return w;
    if (depth > 4)
        return None;
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(d, w, &root, &parent, &children, &count))
        return None;
    Window found = None;
    for (unsigned int i = 0; i < count && found == None; ++i)
        found = clientOf(d, children[i], wmState, depth + 1);
    if (children)
        XFree(children);
    return found;
}

}  // namespace

bool X11Windows::windowManagerRunning(Display* d)
{
    // A manager that went away leaves its properties on the root; the check
    // window it pointed to is gone with it.
    const Atom check = connection_.atom("_NET_SUPPORTING_WM_CHECK");
    const auto onRoot = property<Window>(d, DefaultRootWindow(d), check, XA_WINDOW, 32);
    if (onRoot.empty() || onRoot.front() == None)
        return false;
    X11ErrorTrap trap(d);
    const auto onChild = property<Window>(d, onRoot.front(), check, XA_WINDOW, 32);
    return !trap.failed() && !onChild.empty() && onChild.front() == onRoot.front();
}

std::optional<std::vector<X11Windows::TopLevel>> X11Windows::topLevelWindows()
{
    Display* d = connection_.display();
    if (!d)
        return std::nullopt;
    // Every atom of the listing in one round trip instead of one each.
    connection_.internAtoms({"_NET_SUPPORTING_WM_CHECK", "_NET_CLIENT_LIST", "WM_STATE", "_NET_WM_NAME",
                             "UTF8_STRING", "_NET_WM_WINDOW_TYPE", "_NET_WM_WINDOW_TYPE_UTILITY",
                             "_NET_WM_WINDOW_TYPE_TOOLBAR", "_NET_WM_WINDOW_TYPE_MENU", "_NET_WM_WINDOW_TYPE_DOCK",
                             "_NET_WM_WINDOW_TYPE_DESKTOP", "_NET_WM_WINDOW_TYPE_SPLASH",
                             "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", "_NET_WM_WINDOW_TYPE_POPUP_MENU",
                             "_NET_WM_WINDOW_TYPE_TOOLTIP", "_NET_WM_WINDOW_TYPE_NOTIFICATION",
                             "_NET_WM_WINDOW_TYPE_COMBO", "_NET_WM_WINDOW_TYPE_DND", "_NET_WM_WINDOW_TYPE_NORMAL",
                             "_NET_WM_WINDOW_TYPE_DIALOG"});
    const Atom wmState = connection_.atom("WM_STATE");
    const Atom netWmName = connection_.atom("_NET_WM_NAME");
    const Atom utf8 = connection_.atom("UTF8_STRING");
    const Atom windowType = connection_.atom("_NET_WM_WINDOW_TYPE");
    const char* const toolTypes[] = {"_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_WINDOW_TYPE_TOOLBAR",
                                     "_NET_WM_WINDOW_TYPE_MENU", "_NET_WM_WINDOW_TYPE_DOCK",
                                     "_NET_WM_WINDOW_TYPE_DESKTOP", "_NET_WM_WINDOW_TYPE_SPLASH",
                                     "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", "_NET_WM_WINDOW_TYPE_POPUP_MENU",
                                     "_NET_WM_WINDOW_TYPE_TOOLTIP", "_NET_WM_WINDOW_TYPE_NOTIFICATION",
                                     "_NET_WM_WINDOW_TYPE_COMBO", "_NET_WM_WINDOW_TYPE_DND"};
    std::vector<Atom> tools;
    for (const char* name : toolTypes)
        tools.push_back(connection_.atom(name));
    const Atom userTypes[] = {connection_.atom("_NET_WM_WINDOW_TYPE_NORMAL"),
                              connection_.atom("_NET_WM_WINDOW_TYPE_DIALOG")};

    const bool managed = windowManagerRunning(d);
    X11ErrorTrap trap(d);  // any window may disappear while we look at it
    std::vector<TopLevel> result;
    for (int screen = 0; screen < ScreenCount(d); ++screen) {
        const Window root = RootWindow(d, screen);
        std::vector<Window> candidates;
        if (managed) {
            candidates = property<Window>(d, root, connection_.atom("_NET_CLIENT_LIST"), XA_WINDOW, 32);
        } else {
            Window rootReturn = None, parent = None;
            Window* children = nullptr;
            unsigned int count = 0;
            if (XQueryTree(d, root, &rootReturn, &parent, &children, &count)) {
                for (unsigned int i = 0; i < count; ++i) {
                    XWindowAttributes attributes;
                    if (!XGetWindowAttributes(d, children[i], &attributes) || attributes.c_class == InputOnly
                        || attributes.map_state != IsViewable || attributes.override_redirect)
                        continue;
                    const Window client = clientOf(d, children[i], wmState);
                    candidates.push_back(client != None ? client : children[i]);
                }
                if (children)
                    XFree(children);
            }
        }

        for (const Window w : candidates) {
            XWindowAttributes attributes;
            if (!XGetWindowAttributes(d, w, &attributes) || attributes.override_redirect)
                continue;
            // Managed clients are shown or minimised unless withdrawn.
            const auto state = property<unsigned long>(d, w, wmState, wmState, 32);
            if (!state.empty() && state.front() == WithdrawnState)
                continue;
            if (!managed && attributes.map_state != IsViewable)
                continue;
            Window owner = None;
            if (XGetTransientForHint(d, w, &owner) && owner != None && owner != root)
                continue;
            bool tool = false;
            for (const Atom type : property<Atom>(d, w, windowType, XA_ATOM, 32)) {
                if (std::find(tools.begin(), tools.end(), type) != tools.end()) {
                    tool = true;
                    break;
                }
                if (std::find(std::begin(userTypes), std::end(userTypes), type) != std::end(userTypes))
                    break;
            }
            if (tool)
                continue;

            QString title;
            const auto utf8Name = property<char>(d, w, netWmName, utf8, 8);
            if (!utf8Name.empty()) {
                title = QString::fromUtf8(utf8Name.data(), qsizetype(utf8Name.size()));
            } else {
                XTextProperty text{};
                if (XGetWMName(d, w, &text) && text.value) {
                    if (text.encoding == XA_STRING) {
                        title = QString::fromLatin1(reinterpret_cast<const char*>(text.value), text.nitems);
                    } else if (text.encoding == utf8) {
                        title = QString::fromUtf8(reinterpret_cast<const char*>(text.value), text.nitems);
                    } else {
                        char** list = nullptr;
                        int count = 0;
                        if (Xutf8TextPropertyToTextList(d, &text, &list, &count) >= Success && list) {
                            if (count > 0)
                                title = QString::fromUtf8(list[0]);
                            XFreeStringList(list);
                        }
                    }
                    XFree(text.value);
                }
            }
            result.push_back(TopLevel{w, title});
        }
    }
    trap.failed();
    return result;
}

std::optional<QStringList> X11Windows::windowTitles()
{
    const auto windows = topLevelWindows();
    if (!windows)
        return std::nullopt;
    QStringList titles;
    for (const auto& w : *windows)
        titles.append(w.title);
    return titles;
}

std::optional<WindowId> X11Windows::findByTitle(const QString& title)
{
    const auto windows = topLevelWindows();
    if (!windows)
        return std::nullopt;
    for (const auto& w : *windows)
        if (w.title.compare(title, Qt::CaseInsensitive) == 0)
            return w.id;
    return std::nullopt;
}

bool X11Windows::closePolitely(WindowId window)
{
    Display* d = connection_.display();
    if (!d)
        return false;
    const Window w = Window(window);
    const Atom deleteWindow = connection_.atom("WM_DELETE_WINDOW");
    X11ErrorTrap trap(d);
    Atom* protocols = nullptr;
    int count = 0;
    bool supportsDelete = false;
    if (XGetWMProtocols(d, w, &protocols, &count)) {
        supportsDelete = std::find(protocols, protocols + count, deleteWindow) != protocols + count;
        XFree(protocols);
    }
    if (trap.failed())
        return false;  // no such window

    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.format = 32;
    if (supportsDelete) {
        event.xclient.window = w;
        event.xclient.message_type = connection_.atom("WM_PROTOCOLS");
        event.xclient.data.l[0] = long(deleteWindow);
        event.xclient.data.l[1] = CurrentTime;
        XSendEvent(d, w, False, NoEventMask, &event);
    } else {
        // The window may have gone since its protocols were read.
        XWindowAttributes attributes{};
        if (!XGetWindowAttributes(d, w, &attributes))
            return false;
        event.xclient.window = w;
        event.xclient.message_type = connection_.atom("_NET_CLOSE_WINDOW");
        event.xclient.data.l[0] = CurrentTime;
        event.xclient.data.l[1] = 2;  // a pager-like request: the user asked for it
        XSendEvent(d, attributes.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    }
    return !trap.failed();
}

bool X11Windows::closeAbruptly(WindowId window)
{
    Display* d = connection_.display();
    if (!d)
        return false;
    const Window w = Window(window);
    X11ErrorTrap trap(d);
    const auto pid = property<unsigned long>(d, w, connection_.atom("_NET_WM_PID"), XA_CARDINAL, 32);
    // A pid names a process on the window's own machine only.
    bool local = true;
    XTextProperty machine{};
    if (XGetWMClientMachine(d, w, &machine) && machine.value) {
        char host[256] = {};
        gethostname(host, sizeof host - 1);
        local = QByteArray(reinterpret_cast<const char*>(machine.value), int(machine.nitems)) == QByteArray(host);
        XFree(machine.value);
    }
    if (trap.failed())
        return false;
    if (!pid.empty() && pid.front() > 0 && local && ::kill(pid_t(pid.front()), SIGTERM) == 0)
        return true;
    XKillClient(d, w);
    return !trap.failed();
}

bool X11Windows::minimizeFirstWindowOf(std::int64_t pid, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        Display* d = connection_.display();
        if (d) {
            const Atom netWmPid = connection_.atom("_NET_WM_PID");
            const auto windows = topLevelWindows();
            for (const auto& w : windows.value_or(std::vector<TopLevel>{})) {
                X11ErrorTrap trap(d);
                const auto owner = property<unsigned long>(d, Window(w.id), netWmPid, XA_CARDINAL, 32);
                if (trap.failed() || owner.empty() || std::int64_t(owner.front()) != pid)
                    continue;
                // Only a window manager minimises; without one there is nothing to ask.
                if (!windowManagerRunning(d))
                    return false;
                XWindowAttributes attributes;
                if (!XGetWindowAttributes(d, Window(w.id), &attributes))
                    return false;
                const Status sent = XIconifyWindow(d, Window(w.id), XScreenNumberOfScreen(attributes.screen));
                return sent != 0 && !trap.failed();
            }
        }
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace zt::platform::linux_impl
