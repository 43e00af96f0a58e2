#pragma once
// Decides once, at start, which way this desktop session offers each feature.
// The decision is split from the gathering so that the rules can be read (and
// tested) as a table: what the session is, which names are on the session bus
// and which globals the compositor advertises.
#include "platform/session_capabilities.h"

#include <QByteArray>
#include <QDBusConnection>
#include <QStringList>

namespace zt::platform::linux_impl {

// What the probe looked at.
struct SessionFacts {
    SessionType session = SessionType::X11;
    // Names on the session bus, owned or activatable.
    QStringList busNames;
    // Interface names of the compositor's globals; empty outside Wayland or
    // when the compositor could not be reached.
    QStringList waylandGlobals;
};

// A Wayland session when WAYLAND_DISPLAY is set or XDG_SESSION_TYPE says so.
SessionType sessionTypeFrom(const QByteArray& waylandDisplay, const QByteArray& xdgSessionType);

// The interface names of the globals on a short side connection to the
// compositor named by the environment; it creates no surface, so nothing
// appears on screen. Empty when there is no compositor to ask.
QStringList waylandGlobals();

// Names owned on `bus` plus the names it can start on demand.
QStringList sessionBusNames(const QDBusConnection& bus);

// The rules: which mechanism each feature uses in a session with these facts.
SessionCapabilities capabilitiesFrom(const SessionFacts& facts);

// Gathers the facts of this process's session and applies the rules.
SessionCapabilities probeSession(const QDBusConnection& sessionBus = QDBusConnection::sessionBus());

}  // namespace zt::platform::linux_impl
