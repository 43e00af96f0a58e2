#pragma once
#include "platform/screensaver.h"

namespace zt::actions {

// Switches the screen saver off; the task fires again every 15 seconds to keep it off.
inline constexpr int kScreensaverOffIntervalSeconds = 15;
void ScreensaverOffAction(platform::ScreenSaver& screenSaver);

// Switches it on again when the run ends. What was in force before the task is
// not remembered: the restore always switches it on.
void RestoreScreensaver(platform::ScreenSaver& screenSaver);

}  // namespace zt::actions
