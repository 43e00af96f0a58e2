#pragma once
// The pictures of the run surfaces: the application icon in its four colours
// and the countdown window's button pictures, from the desktop's icon theme
// where a standard name fits, else the bundled drawings.
#include "engine/countdown_view.h"

#include <QIcon>

namespace zt::app::run {

enum class Picture { Pause, Play, StopSound, QuietOn, QuietOff, Minimize, ToTray, Close, Copy };

// The same picture everywhere: application, main window and tray. Rendered
// from SVG, so every tray and taskbar size stays sharp.
QIcon applicationIcon(engine::IconColour colour);
QIcon picture(Picture which);

}  // namespace zt::app::run
