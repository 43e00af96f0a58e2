/*
 * Finds the user's top-level windows on an X11 desktop and closes or minimises them.
 * topLevelWindows() does the main work: it gathers candidate ids per screen, asks about them over
 * the XCB connection, and filters the answers into id and title pairs. The title list, the search
 * by title and the minimising by pid are built on that listing, while the two closing methods
 * start from an id. Requests made through Xlib run under an X11ErrorTrap where the window asked
 * about may already be gone, and a method asks the trap before it trusts what it read. Nothing
 * found here is kept between calls except the atoms cached in the connection.
 */
#include "platform/linux/x11_windows.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <xcb/xcb.h>

#include <QByteArray>
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <memory>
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
    // These stay as they are when the request fails, so the checks below then leave the list
    // empty.
    Atom actualType = None;
    int actualFormat = 0;
    unsigned long count = 0, after = 0;
    unsigned char* data = nullptr;
    std::vector<T> items;
    // The length counts 32-bit units: 65536 of them are 256 KiB, enough for 65536 window ids. A
    // longer value is cut there, since the bytes left over are not asked for.
    if (XGetWindowProperty(d, w, name, 0, 1L << 16, False, type, &actualType, &actualFormat, &count, &after,
                           &data)
            == Success
        && data) {
        // Xlib also reports success for a missing property (type None, format 0) and for one of
        // another type (its real type, no items), so success alone does not mean there are items
        // to copy.
        if (actualType == type && actualFormat == format) {
            // Xlib hands 32-bit items as longs.
            if (format == 32) {
                // On a 64-bit system each item therefore takes 8 bytes in memory although it has 4
                // on the wire; stepping through the data as 32-bit integers would yield a zero
                // after each value.
                const auto* longs = reinterpret_cast<const unsigned long*>(data);
                for (unsigned long i = 0; i < count; ++i)
                    items.push_back(T(longs[i]));
            } else {
                const auto* bytes = reinterpret_cast<const T*>(data);
                items.assign(bytes, bytes + count);
            }
        }
        // Freed outside the type check, because Xlib allocates a buffer even when it returns no
        // items.
        XFree(data);
    }
    return items;
}

// Asks for zero bytes of the value: the reported type alone tells whether the property exists, as
// it is None for a missing one. An existing but empty property therefore counts as present.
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

// Window types of tool windows, which are not the user's windows.
constexpr const char* kToolTypes[] = {"_NET_WM_WINDOW_TYPE_UTILITY", "_NET_WM_WINDOW_TYPE_TOOLBAR",
                                      "_NET_WM_WINDOW_TYPE_MENU", "_NET_WM_WINDOW_TYPE_DOCK",
                                      "_NET_WM_WINDOW_TYPE_DESKTOP", "_NET_WM_WINDOW_TYPE_SPLASH",
                                      "_NET_WM_WINDOW_TYPE_DROPDOWN_MENU", "_NET_WM_WINDOW_TYPE_POPUP_MENU",
                                      "_NET_WM_WINDOW_TYPE_TOOLTIP", "_NET_WM_WINDOW_TYPE_NOTIFICATION",
                                      "_NET_WM_WINDOW_TYPE_COMBO", "_NET_WM_WINDOW_TYPE_DND"};
// The other atoms the listing asks for.
constexpr const char* kListingAtoms[] = {"_NET_SUPPORTING_WM_CHECK", "_NET_CLIENT_LIST", "WM_STATE",
                                         "_NET_WM_NAME", "UTF8_STRING", "_NET_WM_WINDOW_TYPE",
                                         "_NET_WM_WINDOW_TYPE_NORMAL", "_NET_WM_WINDOW_TYPE_DIALOG"};

// Property lengths are asked for in 32-bit units: up to 256 KiB, as Xlib's
// reads here.
constexpr std::uint32_t kLongest = 1U << 16;

// XCB allocates replies with malloc, so they must go back through free and not delete.
template <typename Reply>
using XcbReply = std::unique_ptr<Reply, decltype(&std::free)>;

// The answer to one sent question; null when the window is gone (the error
// is freed with it rather than queued as an event nobody reads).
template <typename Reply, typename Cookie>
XcbReply<Reply> answer(xcb_connection_t* c, Cookie cookie, Reply* (*read)(xcb_connection_t*, Cookie,
                                                                           xcb_generic_error_t**))
{
    // Must start as null: it is freed below whether or not the read sets it.
    xcb_generic_error_t* error = nullptr;
    Reply* reply = read(c, cookie, &error);
    std::free(error);
    return XcbReply<Reply>(reply, &std::free);
}

// A property's items; empty when missing or of another type or format.
template <typename T>
std::vector<T> items(const xcb_get_property_reply_t* reply, xcb_atom_t type, std::uint8_t format)
{
    // A null reply is accepted here, so callers can pass on the answer for a vanished window
    // unchecked.
    if (!reply || reply->type != type || reply->format != format)
        return {};
    // XCB leaves 32-bit items at 4 bytes, unlike Xlib, so T must be a 32-bit type for format 32.
    // The length is in bytes: 8 bytes read as std::uint32_t give 2 items.
    const auto* first = static_cast<const T*>(xcb_get_property_value(reply));
    return std::vector<T>(first, first + xcb_get_property_value_length(reply) / int(sizeof(T)));
}

// The client window inside a window manager's frame: the first descendant
// carrying WM_STATE.
Window clientOf(Display* d, Window w, Atom wmState, int depth = 0)
{
    // Tested before descending, so a window that carries the property itself is returned and its
    // children are not searched.
    if (hasProperty(d, w, wmState))
        return w;
    // The starting window is depth 0. Windows down to depth 5 are still tested above, but the
    // children of those at depth 5 are not looked at, which bounds the round trips spent on a deep
    // tree.
    if (depth > 4)
        return None;
    Window root = None, parent = None;
    Window* children = nullptr;
    unsigned int count = 0;
    // Also fails when the window vanished after the test above; the search then goes on with its
    // siblings.
    if (!XQueryTree(d, w, &root, &parent, &children, &count))
        return None;
    Window found = None;
    // Goes down into each child before trying the next one and stops at the first hit. XQueryTree
    // lists children from the bottom of the stack to the top.
    for (unsigned int i = 0; i < count && found == None; ++i)
        found = clientOf(d, children[i], wmState, depth + 1);
    if (children)
        XFree(children);
    return found;
}

}  // namespace

// Compares two copies of one id: if the root names window 0x400001, that window must exist and
// carry the same property with the value 0x400001. An id left behind by an ended manager fails
// this even if another program's window has since received it.
bool X11Windows::windowManagerRunning(Display* d)
{
    // A manager that went away leaves its properties on the root; the check
    // window it pointed to is gone with it.
    const Atom check = connection_.atom("_NET_SUPPORTING_WM_CHECK");
    const auto onRoot = property<Window>(d, DefaultRootWindow(d), check, XA_WINDOW, 32);
    if (onRoot.empty() || onRoot.front() == None)
        return false;
    // The id on the root may name a destroyed window, and reading from that raises a BadWindow
    // error.
    X11ErrorTrap trap(d);
    const auto onChild = property<Window>(d, onRoot.front(), check, XA_WINDOW, 32);
    return !trap.failed() && !onChild.empty() && onChild.front() == onRoot.front();
}

// An empty list means that no window qualified; nullopt means that there was no connection to ask.
// Windows come screen by screen, in the order in which the candidates were found.
std::optional<std::vector<X11Windows::TopLevel>> X11Windows::topLevelWindows()
{
    Display* d = connection_.display();
    // Both connections are needed: Xlib for atoms, candidates and title conversion, XCB for the
    // questions about each window. Atoms and window ids belong to the server, so those obtained
    // through one are valid on the other.
    xcb_connection_t* c = connection_.pipelined();
    if (!d || !c)
        return std::nullopt;
    // The atoms of the listing are interned together (one round trip each
    // group, once per connection): atom() then finds them cached.
    connection_.internAtoms(kListingAtoms);
    connection_.internAtoms(kToolTypes);
    const Atom wmState = connection_.atom("WM_STATE");
    const Atom netWmName = connection_.atom("_NET_WM_NAME");
    const Atom utf8 = connection_.atom("UTF8_STRING");
    const Atom windowType = connection_.atom("_NET_WM_WINDOW_TYPE");
    std::vector<Atom> tools;
    for (const char* name : kToolTypes)
        tools.push_back(connection_.atom(name));
    const Atom userTypes[] = {connection_.atom("_NET_WM_WINDOW_TYPE_NORMAL"),
                              connection_.atom("_NET_WM_WINDOW_TYPE_DIALOG")};

    // Decided once for all screens, and it changes both where candidates come from and which map
    // states are accepted below.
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
                    // Leaves out children that show nothing themselves, are not on the screen, or
                    // are pop-ups that bypass window management.
                    if (!XGetWindowAttributes(d, children[i], &attributes) || attributes.c_class == InputOnly
                        || attributes.map_state != IsViewable || attributes.override_redirect)
                        continue;
                    // A child with no WM_STATE anywhere inside it is taken as the window itself,
                    // as happens when no manager has set the property.
                    const Window client = clientOf(d, children[i], wmState);
                    candidates.push_back(client != None ? client : children[i]);
                }
                if (children)
                    XFree(children);
            }
        }

        // Every question about every candidate is sent first and the answers
        // are read after: one wait for the whole list instead of five or six
        // for each window.
        struct Probe {
            // Cookies are only receipts for requests already issued; each one must be exchanged
            // for its answer exactly once, in the loop further down.
            Window window;
            xcb_get_window_attributes_cookie_t attributes;
            xcb_get_property_cookie_t state, transientFor, types, netName, name;
        };
        std::vector<Probe> probes;
        probes.reserve(candidates.size());
        for (const Window w : candidates) {
            // Xlib keeps ids in an unsigned long, while XCB uses the 32 bits of the protocol.
            const auto id = xcb_window_t(w);
            // The last two arguments of each property request are offset and length in 32-bit
            // units. WM_STATE holds two units, the state and an icon window, and the owner is a
            // single window id. Twenty candidates make 120 requests.
            probes.push_back({w, xcb_get_window_attributes(c, id),
                              xcb_get_property(c, 0, id, xcb_atom_t(wmState), xcb_atom_t(wmState), 0, 2),
                              xcb_get_property(c, 0, id, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW, 0, 1),
                              xcb_get_property(c, 0, id, xcb_atom_t(windowType), XCB_ATOM_ATOM, 0, kLongest),
                              xcb_get_property(c, 0, id, xcb_atom_t(netWmName), xcb_atom_t(utf8), 0, kLongest),
                              xcb_get_property(c, 0, id, XCB_ATOM_WM_NAME, XCB_GET_PROPERTY_TYPE_ANY, 0, kLongest)});
        }
        // Pushes out what is still buffered, so the server can work on the whole batch before the
        // first answer is waited for.
        xcb_flush(c);
        for (const Probe& p : probes) {
            // Each answer is read, also where an earlier one already rules
            // the window out, so that none is left waiting in the connection.
            const auto attributes = answer(c, p.attributes, xcb_get_window_attributes_reply);
            const auto state = answer(c, p.state, xcb_get_property_reply);
            const auto transientFor = answer(c, p.transientFor, xcb_get_property_reply);
            const auto types = answer(c, p.types, xcb_get_property_reply);
            const auto netName = answer(c, p.netName, xcb_get_property_reply);
            const auto name = answer(c, p.name, xcb_get_property_reply);
            // Gone since it was listed, or not for a window manager to show.
            if (!attributes || attributes->override_redirect)
                continue;
            // Managed clients are shown or minimised unless withdrawn.
            const auto stateItems = items<std::uint32_t>(state.get(), xcb_atom_t(wmState), 32);
            // Only an explicit withdrawn state excludes a window; one without WM_STATE passes.
            if (!stateItems.empty() && stateItems.front() == WithdrawnState)
                continue;
            // With a manager an unmapped window may be a minimised one and stays in the list.
            // Without one the check is repeated here because clientOf() may have chosen an inner
            // window whose own state was not tested.
            if (!managed && attributes->map_state != XCB_MAP_STATE_VIEWABLE)
                continue;
            const auto owner = items<std::uint32_t>(transientFor.get(), XCB_ATOM_WINDOW, 32);
            // A window that names the root or None as its owner belongs to no particular window
            // and is kept.
            if (!owner.empty() && owner.front() != None && owner.front() != root)
                continue;
            bool tool = false;
            // Types are listed in order of preference and the first one known here decides. An
            // unknown type followed by NORMAL and UTILITY keeps the window; UTILITY followed by
            // NORMAL drops it. A window without types is kept.
            for (const std::uint32_t type : items<std::uint32_t>(types.get(), XCB_ATOM_ATOM, 32)) {
                if (std::find(tools.begin(), tools.end(), Atom(type)) != tools.end()) {
                    tool = true;
                    break;
                }
                if (std::find(std::begin(userTypes), std::end(userTypes), Atom(type)) != std::end(userTypes))
                    break;
            }
            if (tool)
                continue;

            const Window w = p.window;
            QString title;
            // The UTF-8 name is preferred; when it is missing or empty, the older WM_NAME is used,
            // whose encoding depends on its type.
            const auto utf8Name = items<char>(netName.get(), xcb_atom_t(utf8), 8);
            if (!utf8Name.empty()) {
                title = QString::fromUtf8(utf8Name.data(), qsizetype(utf8Name.size()));
            } else if (name && name->type != XCB_NONE && name->format == 8) {
                // Points into the reply, without a terminating zero, so the length must go along
                // with it.
                const auto* value = static_cast<const char*>(xcb_get_property_value(name.get()));
                const int length = xcb_get_property_value_length(name.get());
                // The X type STRING is defined as Latin-1.
                if (name->type == XCB_ATOM_STRING) {
                    title = QString::fromLatin1(value, length);
                } else if (name->type == xcb_atom_t(utf8)) {
                    title = QString::fromUtf8(value, length);
                } else {
                    // Compound text and the like: Xlib converts locally.
                    QByteArray bytes(value, length);
                    // Refers to the memory of `bytes`, which must outlive the conversion.
                    XTextProperty text{reinterpret_cast<unsigned char*>(bytes.data()), Atom(name->type), 8,
                                       static_cast<unsigned long>(length)};
                    char** list = nullptr;
                    int count = 0;
                    // A positive result counts characters that could not be converted and still
                    // delivers text; only negative values are errors.
                    if (Xutf8TextPropertyToTextList(d, &text, &list, &count) >= Success && list) {
                        if (count > 0)
                            title = QString::fromUtf8(list[0]);
                        XFreeStringList(list);
                    }
                }
            }
            // A window without a readable title is listed too, with an empty one.
            result.push_back(TopLevel{w, title});
        }
    }
    // The result is dropped on purpose, since a vanished window does not spoil the listing. The
    // call still matters for its wait: late Xlib errors arrive while this trap is set. Errors of
    // the XCB questions do not come here; answer() takes them.
    trap.failed();
    return result;
}

// Windows that share a title appear once each, so the list can hold duplicates.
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

// Compares whole titles without regard to case: "notes - editor" finds "Notes - Editor", but
// "notes" does not. The first match in listing order wins. nullopt stands both for no match and
// for no connection.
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

// True means that the request went out without an X error, not that the window closed: the program
// may ask its user first or ignore the request.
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
    // This call also resets the trap, so the check at the end covers only the requests made from
    // here on.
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
        // With an empty event mask the server delivers the event to the client that created the
        // window.
        XSendEvent(d, w, False, NoEventMask, &event);
    } else {
        // The window may have gone since its protocols were read.
        XWindowAttributes attributes{};
        // Besides showing that the window still exists, this yields the root of the window's own
        // screen, where the request must be sent.
        if (!XGetWindowAttributes(d, w, &attributes))
            return false;
        event.xclient.window = w;
        event.xclient.message_type = connection_.atom("_NET_CLOSE_WINDOW");
        event.xclient.data.l[0] = CurrentTime;
        event.xclient.data.l[1] = 2;  // a pager-like request: the user asked for it
        // Sent to the root with these masks, the event reaches the window manager, which listens
        // for them there; the window meant is named inside the event.
        XSendEvent(d, attributes.root, False, SubstructureRedirectMask | SubstructureNotifyMask, &event);
    }
    return !trap.failed();
}

// Tries the signal first and falls back to the server when there is no usable pid, the window
// belongs to another machine, or the signal cannot be sent. True after the signal means that it
// was sent, not that the process has ended.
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
    // A window that does not name its machine is taken as local.
    XTextProperty machine{};
    if (XGetWMClientMachine(d, w, &machine) && machine.value) {
        // The zeroed array and the size reduced by one keep the name terminated even if it is cut.
        char host[256] = {};
        gethostname(host, sizeof host - 1);
        // The names must match byte for byte: "desk" and "desk.example" count as two machines, and
        // the window is then closed through the server.
        local = QByteArray(reinterpret_cast<const char*>(machine.value), int(machine.nitems)) == QByteArray(host);
        XFree(machine.value);
    }
    // Checked before anything is ended: an error here means that the window, and with it the pid,
    // can no longer be relied on.
    if (trap.failed())
        return false;
    // Zero must be excluded, because kill() with pid 0 signals the caller's whole process group.
    if (!pid.empty() && pid.front() > 0 && local && ::kill(pid_t(pid.front()), SIGTERM) == 0)
        return true;
    // Ends the client's connection to the server, so all windows of that client go, not just this
    // one.
    XKillClient(d, w);
    return !trap.failed();
}

// Looks for a window of the process again and again, so one that appears during the wait is still
// found. It blocks the calling thread meanwhile.
bool X11Windows::minimizeFirstWindowOf(std::int64_t pid, std::chrono::milliseconds timeout)
{
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        Display* d = connection_.display();
        if (d) {
            const Atom netWmPid = connection_.atom("_NET_WM_PID");
            const auto windows = topLevelWindows();
            // Without a listing the loop runs over nothing and the next round tries again.
            for (const auto& w : windows.value_or(std::vector<TopLevel>{})) {
                // One trap per window, so an error from one that vanished skips only that window.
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
                // The request goes to the root of the window's screen, hence the screen number. A
                // zero status means that it could not be sent.
                const Status sent = XIconifyWindow(d, Window(w.id), XScreenNumberOfScreen(attributes.screen));
                return sent != 0 && !trap.failed();
            }
        }
        // Tested after the search, so even a timeout of zero gets one full look. With 120 ms the
        // looks start at about 0, 50, 100 and 150 ms, and the last one ends the wait.
        if (Clock::now() >= deadline)
            return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

}  // namespace zt::platform::linux_impl
