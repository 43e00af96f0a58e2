#include "app/run/run_icons.h"

#include "app/theme_icon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>
#include <iterator>
#include <utility>

// Outside any namespace: the resource initialiser is a global function.
static void initRunIcons()
{
    Q_INIT_RESOURCE(run_icons);
}

namespace zt::app::run {

namespace {

QString resource(const char* name)
{
    initRunIcons();
    return QStringLiteral(":/run/icons/") + QLatin1String(name) + QStringLiteral(".svg");
}

const char* const kColourNames[] = {"app_green", "app_yellow", "app_grey", "app_red"};

int colourIndex(engine::IconColour colour)
{
    switch (colour) {
    case engine::IconColour::Green: return 0;
    case engine::IconColour::Yellow: return 1;
    case engine::IconColour::Grey: return 2;
    case engine::IconColour::Red: return 3;
    }
    return 0;
}

// Built once per colour, when the colour is first shown: the tick sets the
// icon every second, and start-up needs only the green one (rendering all
// four took a noticeable share of the time before the first window).
QIcon applicationIcons[std::size(kColourNames)];
// Looked up once: the theme does not change while a task runs.
QIcon pictureCache[kPictureCount];

// Pictures at the usual tray and taskbar sizes: some tray hosts ask for one
// size only and scale a single large picture into a blur.
QList<QImage> drawnIcon(const QString& path)
{
    QList<QImage> drawing;
    QSvgRenderer svg(path);
    for (int size : {16, 22, 24, 32, 48, 64, 128}) {
        QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter p(&image);
        svg.render(&p);
        p.end();
        drawing.append(image);
    }
    return drawing;
}

QIcon iconOf(const QList<QImage>& drawing)
{
    QIcon icon;
    for (const QImage& image : drawing)
        icon.addPixmap(QPixmap::fromImage(image));
    return icon;
}

QIcon madePicture(Picture which)
{
    struct Entry {
        const char* themeName;
        const char* bundled;
    };
    static const Entry entries[] = {
        {"media-playback-pause", "pause"},  {"media-playback-start", "play"}, {"media-playback-stop", "stop"},
        {"audio-volume-muted", "sound_off"}, {"audio-volume-high", "sound_on"}, {"window-minimize", "minimize"},
        {"go-down", "to_tray"},              {"application-exit", "close"},   {"edit-copy", "copy"},
    };
    const Entry& e = entries[int(which)];
    return themeIconOr(QLatin1String(e.themeName), resource(e.bundled));
}

}  // namespace

QIcon applicationIcon(engine::IconColour colour)
{
    const int index = colourIndex(colour);
    QIcon& icon = applicationIcons[index];
    if (icon.isNull())
        icon = iconOf(drawnIcon(resource(kColourNames[index])));
    return icon;
}

QIcon picture(Picture which)
{
    QIcon& icon = pictureCache[int(which)];
    if (icon.isNull())
        icon = madePicture(which);
    return icon;
}

RunPictures makeRunPictures(engine::IconColour colour)
{
    RunPictures made;
    made.colour = colour;
    made.applicationIcon = drawnIcon(resource(kColourNames[colourIndex(colour)]));
    for (int i = 0; i < kPictureCount; ++i)
        made.pictures[std::size_t(i)] = madePicture(Picture(i));
    return made;
}

void adoptRunPictures(RunPictures made)
{
    QIcon& icon = applicationIcons[colourIndex(made.colour)];
    if (icon.isNull() && !made.applicationIcon.isEmpty())
        icon = iconOf(made.applicationIcon);
    for (int i = 0; i < kPictureCount; ++i) {
        if (pictureCache[i].isNull())
            pictureCache[i] = std::move(made.pictures[std::size_t(i)]);
    }
}

}  // namespace zt::app::run
