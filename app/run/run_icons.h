#pragma once
// The pictures of the run surfaces: the application icon in its four colours
// and the countdown window's button pictures, from the desktop's icon theme
// where a standard name fits, else the bundled drawings.
#include "engine/countdown_view.h"

#include <QIcon>
#include <QImage>
#include <QList>
#include <array>

namespace zt::app::run {

enum class Picture { Pause, Play, StopSound, QuietOn, QuietOff, Minimize, ToTray, Close, Copy };
inline constexpr int kPictureCount = int(Picture::Copy) + 1;

// The same picture everywhere: application, main window and tray. Rendered
// from SVG, so every tray and taskbar size stays sharp.
QIcon applicationIcon(engine::IconColour colour);
QIcon picture(Picture which);

// The pictures a run shows first, made before it starts. Making them draws
// nothing on screen, so any thread may do it, as long as no other thread
// looks an icon up by name meanwhile.
struct RunPictures {
    engine::IconColour colour = engine::IconColour::Green;
    QList<QImage> applicationIcon;  // drawn at the tray and taskbar sizes
    std::array<QIcon, kPictureCount> pictures;
};
RunPictures makeRunPictures(engine::IconColour colour);
// On the main thread: applicationIcon() and picture() take these from now on.
void adoptRunPictures(RunPictures made);

}  // namespace zt::app::run
