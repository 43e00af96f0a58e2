#pragma once
// The program watches idle time, sends input, captures the screen and places
// windows through X11, so it runs as an X11 client also on a Wayland session
// (through XWayland).
#include <QString>
#include <optional>

namespace zt::app {

// Picks Qt's X11 platform unless the user chose one, then checks that an X
// display can be opened. Returns what to tell the user when none can be; on
// another platform the user chose, nothing is checked.
std::optional<QString> prepareDisplaySession();

}  // namespace zt::app
