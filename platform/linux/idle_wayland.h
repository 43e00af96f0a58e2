#pragma once
// Idle time in a Wayland session, where the X server the program talks to sees
// only the input that goes to X windows.
#include "platform/idle.h"

#include <QDBusConnection>
#include <QString>
#include <chrono>
#include <memory>

namespace zt::platform::linux_impl {

// GNOME: the compositor's own idle monitor on the session bus.
class MutterIdleTime : public IdleTime {
public:
    explicit MutterIdleTime(QDBusConnection sessionBus = QDBusConnection::sessionBus());
    // nullopt when the monitor does not answer.
    std::optional<std::uint32_t> idleSeconds() override;

private:
    QDBusConnection bus_;
};

// Compositors with an idle-notification protocol (ext-idle-notify-v1, or the
// older org_kde_kwin_idle): the compositor says when the user has been idle
// for a short while and when input resumed; the seconds in between are
// counted here. Runs on its own side connection to the compositor, which
// creates no surface.
class WaylandIdleTime : public IdleTime {
public:
    enum class Protocol { ExtIdleNotify, KdeIdle };
    // `notifyAfter`: the idleness the compositor waits for before it reports
    // it; it is added to the seconds counted since then.
    explicit WaylandIdleTime(Protocol protocol, std::chrono::milliseconds notifyAfter = std::chrono::seconds(1));
    ~WaylandIdleTime() override;
    WaylandIdleTime(const WaylandIdleTime&) = delete;
    WaylandIdleTime& operator=(const WaylandIdleTime&) = delete;

    // nullopt when the compositor cannot be reached or lacks the protocol.
    std::optional<std::uint32_t> idleSeconds() override;

    struct State;

private:
    bool connect();
    bool readEvents();

    Protocol protocol_;
    std::chrono::milliseconds notifyAfter_;
    std::unique_ptr<State> state_;
};

}  // namespace zt::platform::linux_impl
