/*
 * Reads the user's idle time in two ways. The GNOME class asks the compositor over D-Bus on each
 * call and keeps nothing but the bus. The other class connects on first use, registers for idle
 * and resume events, and keeps the connection in a State that the listeners write to. No thread or
 * notifier drives it: events are read and dispatched inside idleSeconds(), which then works out
 * the answer from the flag and time they left.
 */
#include "platform/linux/idle_wayland.h"

#include <QDBusMessage>

#include <ext-idle-notify-v1-client-protocol.h>
#include <kde-idle-client-protocol.h>
#include <wayland-client.h>

#include <cstring>
#include <poll.h>

namespace zt::platform::linux_impl {

namespace {
constexpr int kCallTimeoutMs = 1000;
using Clock = std::chrono::steady_clock;
}  // namespace

// --- GNOME ---------------------------------------------------------------------

MutterIdleTime::MutterIdleTime(QDBusConnection sessionBus) : bus_(std::move(sessionBus))
{
}

std::optional<std::uint32_t> MutterIdleTime::idleSeconds()
{
    QDBusMessage question = QDBusMessage::createMethodCall(
        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("/org/gnome/Mutter/IdleMonitor/Core"),
        QStringLiteral("org.gnome.Mutter.IdleMonitor"), QStringLiteral("GetIdletime"));
    // Asking must not launch a service on a desktop that does not run it.
    question.setAutoStartService(false);
    const QDBusMessage answer = bus_.call(question, QDBus::Block, kCallTimeoutMs);
    if (answer.type() != QDBusMessage::ReplyMessage || answer.arguments().isEmpty())
        return std::nullopt;
    bool ok = false;
    const qulonglong milliseconds = answer.arguments().constFirst().toULongLong(&ok);
    if (!ok)
        return std::nullopt;
    // Whole seconds, rounded down: 1999 ms gives 1.
    return static_cast<std::uint32_t>(milliseconds / 1000);
}

// --- Idle-notification protocols -------------------------------------------------

struct WaylandIdleTime::State {
    wl_display* display = nullptr;
    wl_registry* registry = nullptr;
    wl_seat* seat = nullptr;
    ext_idle_notifier_v1* extNotifier = nullptr;
    ext_idle_notification_v1* extNotification = nullptr;
    org_kde_kwin_idle* kdeIdle = nullptr;
    org_kde_kwin_idle_timeout* kdeTimeout = nullptr;
    bool idle = false;
    Clock::time_point idleSince;

    // Also cleans up a half-finished connect(), hence the null checks. The proxies go before the
    // display, because destroying them still uses the connection.
    ~State()
    {
        if (extNotification)
            ext_idle_notification_v1_destroy(extNotification);
        if (extNotifier)
            ext_idle_notifier_v1_destroy(extNotifier);
        if (kdeTimeout)
            org_kde_kwin_idle_timeout_release(kdeTimeout);
        if (kdeIdle)
            org_kde_kwin_idle_destroy(kdeIdle);
        if (seat)
            wl_seat_destroy(seat);
        if (registry)
            wl_registry_destroy(registry);
        if (display)
            wl_display_disconnect(display);
    }

    // The time is taken when the event is dispatched, so the count runs from the idleSeconds()
    // call that saw the report, not from when the compositor sent it.
    void becameIdle()
    {
        idle = true;
        idleSince = Clock::now();
    }
    void resumed() { idle = false; }
};

namespace {

using State = WaylandIdleTime::State;

void onGlobal(void* data, wl_registry* registry, uint32_t name, const char* interface, uint32_t)
{
    auto* s = static_cast<State*>(data);
    // The first seat announced is kept; input on further seats is not watched.
    if (!s->seat && std::strcmp(interface, wl_seat_interface.name) == 0)
        s->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
    else if (std::strcmp(interface, ext_idle_notifier_v1_interface.name) == 0)
        s->extNotifier = static_cast<ext_idle_notifier_v1*>(
            wl_registry_bind(registry, name, &ext_idle_notifier_v1_interface, 1));
    else if (std::strcmp(interface, org_kde_kwin_idle_interface.name) == 0)
        s->kdeIdle = static_cast<org_kde_kwin_idle*>(wl_registry_bind(registry, name, &org_kde_kwin_idle_interface, 1));
}

// Does nothing, but has to exist: libwayland aborts when an event arrives for an empty listener
// slot.
void onGlobalRemove(void*, wl_registry*, uint32_t)
{
}

const wl_registry_listener kRegistryListener{onGlobal, onGlobalRemove};

void onExtIdled(void* data, ext_idle_notification_v1*)
{
    static_cast<State*>(data)->becameIdle();
}

void onExtResumed(void* data, ext_idle_notification_v1*)
{
    static_cast<State*>(data)->resumed();
}

const ext_idle_notification_v1_listener kExtListener{onExtIdled, onExtResumed};

void onKdeIdle(void* data, org_kde_kwin_idle_timeout*)
{
    static_cast<State*>(data)->becameIdle();
}

void onKdeResumed(void* data, org_kde_kwin_idle_timeout*)
{
    static_cast<State*>(data)->resumed();
}

const org_kde_kwin_idle_timeout_listener kKdeListener{onKdeIdle, onKdeResumed};

}  // namespace

WaylandIdleTime::WaylandIdleTime(Protocol protocol, std::chrono::milliseconds notifyAfter)
    : protocol_(protocol), notifyAfter_(notifyAfter)
{
}

WaylandIdleTime::~WaylandIdleTime() = default;

bool WaylandIdleTime::connect()
{
    // Stays local until everything has worked, so each early return tears down what was built. The
    // listeners keep the raw pointer, which remains valid because moving the unique_ptr does not
    // move the State.
    auto s = std::make_unique<State>();
    s->display = wl_display_connect(nullptr);
    if (!s->display)
        return false;
    s->registry = wl_display_get_registry(s->display);
    wl_registry_add_listener(s->registry, &kRegistryListener, s.get());
    // The globals are announced during this round trip; before it, seat and notifiers are still
    // null. Both protocols need a seat.
    if (wl_display_roundtrip(s->display) < 0 || !s->seat)
        return false;
    const auto timeout = static_cast<uint32_t>(notifyAfter_.count());
    if (protocol_ == Protocol::ExtIdleNotify) {
        if (!s->extNotifier)
            return false;
        s->extNotification = ext_idle_notifier_v1_get_idle_notification(s->extNotifier, timeout, s->seat);
        ext_idle_notification_v1_add_listener(s->extNotification, &kExtListener, s.get());
    } else {
        if (!s->kdeIdle)
            return false;
        // Seat and timeout come in the opposite order to the ext request above.
        s->kdeTimeout = org_kde_kwin_idle_get_idle_timeout(s->kdeIdle, s->seat, timeout);
        org_kde_kwin_idle_timeout_add_listener(s->kdeTimeout, &kKdeListener, s.get());
    }
    // Sends the request and waits until the compositor has handled it, so a refusal shows up here
    // and not at the first reading.
    if (wl_display_roundtrip(s->display) < 0)
        return false;
    state_ = std::move(s);
    return true;
}

// Takes what the compositor sent without waiting for more.
bool WaylandIdleTime::readEvents()
{
    wl_display* display = state_->display;
    // Preparing to read fails while events are still queued, so the queue is emptied first.
    while (wl_display_prepare_read(display) != 0) {
        if (wl_display_dispatch_pending(display) < 0)
            return false;
    }
    wl_display_flush(display);
    pollfd p{wl_display_get_fd(display), POLLIN, 0};
    // The zero timeout makes this a mere look at the socket, so the caller is not held up when
    // nothing has arrived.
    if (poll(&p, 1, 0) > 0) {
        if (wl_display_read_events(display) < 0)
            return false;
    } else {
        // A prepared read has to end in either a read or a cancel.
        wl_display_cancel_read(display);
    }
    // Reading only queues the events; the listeners run here.
    return wl_display_dispatch_pending(display) >= 0;
}

std::optional<std::uint32_t> WaylandIdleTime::idleSeconds()
{
    // A compositor that went away (or restarted) is asked afresh; the count
    // starts again from its first report.
    if (!state_ && !connect())
        return std::nullopt;
    if (!readEvents()) {
        // Drops the dead connection, so the next call connects again.
        state_.reset();
        return std::nullopt;
    }
    if (!state_->idle)
        return 0;
    // The user was already idle for notifyAfter_ when the report came: with 1 s and a report seen
    // 4.6 s ago, the sum is 5.6 s and the result 5.
    const auto idleFor = Clock::now() - state_->idleSince + notifyAfter_;
    return static_cast<std::uint32_t>(std::chrono::duration_cast<std::chrono::seconds>(idleFor).count());
}

}  // namespace zt::platform::linux_impl
