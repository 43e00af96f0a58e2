#pragma once
// The icon theme's index is the largest piece of work while the main window
// is built: the toolkit parses the whole index file (tens of kilobytes for
// the common fallback theme) at the first icon looked up by name. Loading the
// picture plugins and parsing the bundled SVG pictures come next. On a thread
// of its own all this runs while the window builds its widgets, which look no
// icon up until they take their pictures from here.
#include "app/editor/button_pictures.h"

#include <thread>

namespace zt::app {

class ButtonPicturesAhead {
public:
    // Starts making the pictures where that is safe (see the source).
    ButtonPicturesAhead();
    // Waits for the pictures, or makes them here if no thread does. Until it
    // has returned, nothing else may look an icon up by name or change the
    // icon theme.
    ButtonPictures take();
    ~ButtonPicturesAhead();

    ButtonPicturesAhead(const ButtonPicturesAhead&) = delete;
    ButtonPicturesAhead& operator=(const ButtonPicturesAhead&) = delete;

private:
    std::thread maker_;
    ButtonPictures pictures_;
};

}  // namespace zt::app
