/*
 * Switches the screen saver off, and on again, through the platform object.
 */
#include "actions/screensaver_action.h"

namespace zt::actions {

void ScreensaverOffAction(platform::ScreenSaver& screenSaver)
{
    screenSaver.setActive(false);
}

void RestoreScreensaver(platform::ScreenSaver& screenSaver)
{
    screenSaver.setActive(true);
}

}  // namespace zt::actions
