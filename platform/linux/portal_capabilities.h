#pragma once
// What the desktop portals offer this program for screenshots, for key and
// mouse input and for keeping the screen saver off: the session probe asks
// here in a Wayland session, where X can neither read the screen nor reach the
// desktop's windows.
#include "platform/session_capabilities.h"

#include <QDBusConnection>

namespace zt::platform::linux_impl {

struct PortalCapabilities {
    Capability screenCapture;
    Capability keyboardInput;
    Capability pointerInput;
    Capability screenSaverInhibit;
};

// Asks org.freedesktop.portal.Desktop on `sessionBus` for the Screenshot,
// RemoteDesktop, ScreenCast and Inhibit interfaces (their versions and the device and
// source types offered). Each call waits at most `timeoutMs`: a portal that
// does not answer offers nothing.
PortalCapabilities probePortalCapabilities(const QDBusConnection& sessionBus, int timeoutMs = 3000);

}  // namespace zt::platform::linux_impl
