#include "app/pictures_ahead.h"

#include <QCoreApplication>
#include <QDir>
#include <QIcon>
#include <QImageReader>
#include <QTimer>
#include <system_error>
#include <utility>
#ifdef __GLIBC__
#include <malloc.h>
#endif

namespace zt::app {

namespace {

// The toolkit's own desktop themes answer the icon settings from values read
// when the application started, and the toolkit's icon loader touches nothing
// but its own state and the files. A desktop theme plugin may ask its own
// toolkit instead (not safe off the main thread) or make icons of its own, so
// with any such plugin installed the pictures are made on the main thread.
bool onlyBuiltInDesktopThemes()
{
    for (const QString& folder : QCoreApplication::libraryPaths()) {
        if (!QDir(folder + QStringLiteral("/platformthemes")).isEmpty(QDir::Files | QDir::NoDotAndDotDot))
            return false;
    }
    return true;
}

}  // namespace

PicturesAhead::PicturesAhead(bool runStartsAtOnce)
{
    if (!onlyBuiltInDesktopThemes())
        return;
    // The icon loader takes the theme's name and folders from the desktop
    // theme at its first use: that happens here, on the main thread.
    QIcon::themeName();
    QIcon::fallbackThemeName();
    QIcon::themeSearchPaths();
    try {
        maker_ = std::thread([this, runStartsAtOnce] {
            // Every picture plugin loaded at once: the first picture file read
            // (the clear button's) would load each to ask whether it reads it.
            // The toolkit hands plugins to the main thread when it loads them.
            QImageReader::supportedImageFormats();
            buttons_ = makeButtonPictures();
            if (runStartsAtOnce)
                run_ = run::makeRunPictures(engine::IconColour::Green);
        });
    } catch (const std::system_error&) {
        // No thread to spare: the pictures are made when they are taken.
    }
}

ButtonPictures PicturesAhead::take()
{
    if (!maker_.joinable())
        return makeButtonPictures();
    maker_.join();
#ifdef __GLIBC__
    // The thread's scratch memory stays in a malloc arena of its own, which
    // the main thread does not reuse; it is handed back once the window is
    // up (which takes about a millisecond, too long to wait for here).
    QTimer::singleShot(1000, QCoreApplication::instance(), [] { malloc_trim(0); });
#endif
    if (run_) {
        run::adoptRunPictures(std::move(*run_));
        run_.reset();
    }
    return std::exchange(buttons_, {});
}

PicturesAhead::~PicturesAhead()
{
    if (maker_.joinable())
        maker_.join();
}

}  // namespace zt::app
