#pragma once
// What the desktop session lets the program do, decided once at start by the
// session probe and read by the editor rules and by activation. An X11 session
// offers everything through X; a Wayland session offers each feature only
// where the compositor, the desktop's D-Bus services or the portals provide a
// way that really works for this program, so that nothing is armed to do
// nothing (or, as with idle time counted from X input only, the wrong thing).
#include <QString>

namespace zt::platform {

enum class SessionType { X11, Wayland };

// One feature of the session.
struct Capability {
    bool available = true;
    // Catalogue identifier of the reason shown in the editor's hint and in the
    // refusal at activation while the feature is unavailable; empty when available.
    QString reasonId;
    // The way the feature is reached ("x11", "org.gnome.Mutter.IdleMonitor",
    // "ext-idle-notify-v1", "org.freedesktop.portal.Screenshot", ...), for tests
    // and for the about box; empty when unavailable.
    QString mechanism;
    // Catalogue identifier of a note for the hint while available (e.g. that the
    // desktop will ask for permission, or what the mechanism counts as activity).
    QString noteId;
};

struct SessionCapabilities {
    SessionType session = SessionType::X11;
    Capability idleTime;            // AfterIdle, IdleRepeating
    Capability screenSaverInhibit;  // ScreensaverOff
    Capability windowList;          // close and watch by window title, the title lists
    Capability screenCapture;       // Screenshot, the pre-action screenshot
    Capability keyboardInput;       // KeyPress
    Capability pointerInput;        // MouseClick
    Capability cursorPosition;      // the mouse panel's live position and its picking of a point

    static SessionCapabilities x11()
    {
        SessionCapabilities c;
        for (Capability* f : {&c.idleTime, &c.screenSaverInhibit, &c.windowList, &c.screenCapture,
                              &c.keyboardInput, &c.pointerInput, &c.cursorPosition})
            f->mechanism = QStringLiteral("x11");
        return c;
    }
};

}  // namespace zt::platform
