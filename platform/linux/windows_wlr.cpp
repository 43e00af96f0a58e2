/*
 * Mirrors the compositor's window list over a Wayland connection of its own, opened on first use
 * and kept between calls. Events reach the listener functions only while refresh() makes a round
 * trip; they fill the Toplevel records, which the title methods then read. findByTitle hands out
 * the ids that closePolitely takes. When the connection fails or the compositor stops listing, the
 * whole State is dropped and the next refresh starts over.
 */
#include "platform/linux/windows_wlr.h"

#include <wayland-client.h>
#include <wlr-foreign-toplevel-management-unstable-v1-client-protocol.h>

#include <algorithm>
#include <cstring>
#include <vector>

namespace zt::platform::linux_impl {

namespace {

// One window. Events write the pending fields, and onDone copies them over in one go, so readers
// never see a half-delivered change.
struct Toplevel {
    zwlr_foreign_toplevel_handle_v1* handle = nullptr;
    WindowId id = 0;
    QString title;
    QString pendingTitle;
    bool hasParent = false;
    bool pendingParent = false;
    bool done = false;    // its first description is complete
    bool closed = false;
};

}  // namespace

// Everything tied to one connection. The listeners hold raw pointers to this object and to each
// Toplevel; the unique_ptrs keep those addresses fixed when the vector grows.
struct WlrToplevelWindows::State {
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    zwlr_foreign_toplevel_manager_v1* manager = nullptr;
    std::vector<std::unique_ptr<Toplevel>> toplevels;
    WindowId nextId = 1;
    bool finished = false;

    ~State()
    {
        // Proxies have to be destroyed while the display is still connected, so the disconnect
        // comes last.
        for (auto& t : toplevels)
            zwlr_foreign_toplevel_handle_v1_destroy(t->handle);
        if (manager) {
            if (!finished)
                zwlr_foreign_toplevel_manager_v1_stop(manager);
            // Stopping asks the compositor to finish; our side of the object
            // still has to go.
            zwlr_foreign_toplevel_manager_v1_destroy(manager);
        }
        if (registry)
            wl_registry_destroy(registry);
        if (display)
            wl_display_disconnect(display);
    }

    // Skips windows already closed but not yet removed by refresh().
    Toplevel* find(WindowId id)
    {
        for (auto& t : toplevels) {
            if (t->id == id && !t->closed)
                return t.get();
        }
        return nullptr;
    }
};

namespace {

using State = WlrToplevelWindows::State;

void onTitle(void* data, zwlr_foreign_toplevel_handle_v1*, const char* title)
{
    static_cast<Toplevel*>(data)->pendingTitle = QString::fromUtf8(title);
}

void onAppId(void*, zwlr_foreign_toplevel_handle_v1*, const char*) {}
void onOutputEnter(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
void onOutputLeave(void*, zwlr_foreign_toplevel_handle_v1*, wl_output*) {}
void onState(void*, zwlr_foreign_toplevel_handle_v1*, wl_array*) {}

void onDone(void* data, zwlr_foreign_toplevel_handle_v1*)
{
    auto* t = static_cast<Toplevel*>(data);
    t->title = t->pendingTitle;
    t->hasParent = t->pendingParent;
    t->done = true;
}

// Sets a mark and no more; refresh() destroys the handle and the record once the events are
// dispatched.
void onClosed(void* data, zwlr_foreign_toplevel_handle_v1*)
{
    static_cast<Toplevel*>(data)->closed = true;
}

void onParent(void* data, zwlr_foreign_toplevel_handle_v1*, zwlr_foreign_toplevel_handle_v1* parent)
{
    static_cast<Toplevel*>(data)->pendingParent = parent != nullptr;
}

// The entries are matched by position, so they must keep the order of the events in the protocol.
const zwlr_foreign_toplevel_handle_v1_listener kHandleListener{onTitle, onAppId, onOutputEnter, onOutputLeave,
                                                               onState, onDone,  onClosed,      onParent};

void onToplevel(void* data, zwlr_foreign_toplevel_manager_v1*, zwlr_foreign_toplevel_handle_v1* handle)
{
    auto* s = static_cast<State*>(data);
    auto t = std::make_unique<Toplevel>();
    t->handle = handle;
    // Ids are not reused within a State; a new State counts from 1 again.
    t->id = s->nextId++;
    // Attached at once, as the events describing the window follow and would be lost without a
    // listener.
    zwlr_foreign_toplevel_handle_v1_add_listener(handle, &kHandleListener, t.get());
    s->toplevels.push_back(std::move(t));
}

void onFinished(void* data, zwlr_foreign_toplevel_manager_v1*)
{
    static_cast<State*>(data)->finished = true;
}

const zwlr_foreign_toplevel_manager_v1_listener kManagerListener{onToplevel, onFinished};

void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t version)
{
    auto* s = static_cast<State*>(data);
    // Binds the first manager announced. The version is capped at 3, the one that adds the parent
    // event and the last this listener table covers: an offer of 2 binds 2, an offer of 4 binds 3.
    if (!s->manager && std::strcmp(interface, zwlr_foreign_toplevel_manager_v1_interface.name) == 0) {
        s->manager = static_cast<zwlr_foreign_toplevel_manager_v1*>(
            wl_registry_bind(registry, name, &zwlr_foreign_toplevel_manager_v1_interface, std::min(version, 3u)));
        zwlr_foreign_toplevel_manager_v1_add_listener(s->manager, &kManagerListener, s);
    }
}

void onGlobalRemove(void*, wl_registry*, uint32_t) {}

const wl_registry_listener kRegistryListener{onGlobal, onGlobalRemove};

}  // namespace

WlrToplevelWindows::WlrToplevelWindows(X11Windows& x11) : x11_(x11)
{
}

WlrToplevelWindows::~WlrToplevelWindows() = default;

// Brings the list up to date: one round trip answers after every event the
// compositor had queued for us, so a window opened or closed before the call
// is seen.
bool WlrToplevelWindows::refresh()
{
    if (!state_) {
        auto s = std::make_unique<State>();
        s->display = wl_display_connect(nullptr);
        if (!s->display)
            return false;
        s->registry = wl_display_get_registry(s->display);
        wl_registry_add_listener(s->registry, &kRegistryListener, s.get());
        // This first round trip brings the globals, among them the manager; the one further down
        // brings the windows the manager then announces. On failure `s` goes out of scope and
        // closes the connection.
        if (wl_display_roundtrip(s->display) < 0 || !s->manager)
            return false;
        state_ = std::move(s);
    }
    if (wl_display_roundtrip(state_->display) < 0 || state_->finished) {
        // The compositor went away or stopped listing: ask afresh next time.
        state_.reset();
        return false;
    }
    auto& all = state_->toplevels;
    // Closed windows leave the list here, outside event dispatch, and their handles go with them.
    for (auto it = all.begin(); it != all.end();) {
        if ((*it)->closed) {
            zwlr_foreign_toplevel_handle_v1_destroy((*it)->handle);
            it = all.erase(it);
        } else {
            ++it;
        }
    }
    return true;
}

std::optional<QStringList> WlrToplevelWindows::windowTitles()
{
    if (!refresh())
        return std::nullopt;
    QStringList titles;
    for (const auto& t : state_->toplevels) {
        // Windows not yet fully described and those with a parent, such as dialogs, are left out,
        // as in findByTitle.
        if (t->done && !t->hasParent)
            titles.append(t->title);
    }
    return titles;
}

// Compares whole titles without regard to case and returns the first match. nullopt stands both
// for no match and for no list.
std::optional<WindowId> WlrToplevelWindows::findByTitle(const QString& title)
{
    if (!refresh())
        return std::nullopt;
    for (const auto& t : state_->toplevels) {
        if (t->done && !t->hasParent && t->title.compare(title, Qt::CaseInsensitive) == 0)
            return t->id;
    }
    return std::nullopt;
}

bool WlrToplevelWindows::closePolitely(WindowId window)
{
    // Works on the list as the last refresh left it; without an earlier search there is nothing to
    // close.
    if (!state_)
        return false;
    Toplevel* t = state_->find(window);
    if (!t)
        return false;
    zwlr_foreign_toplevel_handle_v1_close(t->handle);
    // No round trip follows, so the request has to be flushed to leave the buffer. True means it
    // was sent, not that the window has closed.
    return wl_display_flush(state_->display) >= 0;
}

bool WlrToplevelWindows::closeAbruptly(WindowId)
{
    return false;
}

bool WlrToplevelWindows::minimizeFirstWindowOf(std::int64_t pid, std::chrono::milliseconds timeout)
{
    return x11_.minimizeFirstWindowOf(pid, timeout);
}

}  // namespace zt::platform::linux_impl
