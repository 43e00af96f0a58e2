#include "app/run/run_icons.h"

#include "app/theme_icon.h"

#include <QPainter>
#include <QSvgRenderer>
#include <iterator>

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

// Pixmaps at the usual tray and taskbar sizes: some tray hosts ask for one
// size only and scale a single large picture into a blur.
QIcon renderedIcon(const QString& path)
{
    QIcon icon;
    QSvgRenderer svg(path);
    for (int size : {16, 22, 24, 32, 48, 64, 128}) {
        QPixmap pm(size, size);
        pm.fill(Qt::transparent);
        QPainter p(&pm);
        svg.render(&p);
        p.end();
        icon.addPixmap(pm);
    }
    return icon;
}

}  // namespace

QIcon applicationIcon(engine::IconColour colour)
{
    // Built once per colour, when the colour is first shown: the tick sets the
    // icon every second, and start-up needs only the green one (rendering all
    // four took a noticeable share of the time before the first window).
    static const char* const names[] = {"app_green", "app_yellow", "app_grey", "app_red"};
    static QIcon icons[std::size(names)];
    int index = 0;
    switch (colour) {
    case engine::IconColour::Green: index = 0; break;
    case engine::IconColour::Yellow: index = 1; break;
    case engine::IconColour::Grey: index = 2; break;
    case engine::IconColour::Red: index = 3; break;
    }
    QIcon& icon = icons[index];
    if (icon.isNull())
        icon = renderedIcon(resource(names[index]));
    return icon;
}

QIcon picture(Picture which)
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
    // Looked up once: the theme does not change while a task runs.
    static QIcon cache[std::size(entries)];
    const Entry& e = entries[int(which)];
    QIcon& icon = cache[int(which)];
    if (icon.isNull())
        icon = themeIconOr(QLatin1String(e.themeName), resource(e.bundled));
    return icon;
}

}  // namespace zt::app::run
