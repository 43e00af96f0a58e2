#pragma once
// The icon theme's index is the largest piece of work while the main window
// is built: the toolkit parses the whole index file (tens of kilobytes for
// the common fallback theme) at the first icon looked up by name. Loading the
// picture plugins and parsing the bundled SVG pictures come next, and a run
// that starts with the program draws its icon at every tray size. On a thread
// of its own all this runs while the window builds its widgets, which look no
// icon up until they take their pictures from here.
#include "app/editor/button_pictures.h"
#include "app/run/run_icons.h"

#include <optional>
#include <thread>

namespace zt::app {

class PicturesAhead {
public:
    // Starts making the main window's pictures, and those of a run when one
    // starts with the program, where that is safe (see the source).
    explicit PicturesAhead(bool runStartsAtOnce);
    // Waits for the pictures, or makes the main window's here if no thread
    // does. The run's pictures go to the run surfaces at once. Until it has
    // returned, nothing else may look an icon up by name or change the icon
    // theme.
    ButtonPictures take();
    ~PicturesAhead();

    PicturesAhead(const PicturesAhead&) = delete;
    PicturesAhead& operator=(const PicturesAhead&) = delete;

private:
    std::thread maker_;
    ButtonPictures buttons_;
    std::optional<run::RunPictures> run_;
};

}  // namespace zt::app
