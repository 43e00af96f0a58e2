/*
 * Computes a centring position from the available area: a 400x200 window on 1920x1040 at the
 * origin lands at (759, 419).
 */
#include "app/run/run_placement.h"

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

namespace zt::app::run {

QPoint centredOnScreen(const QWidget& window)
{
    const QScreen* screen = window.isVisible() && window.screen() ? window.screen() : QGuiApplication::primaryScreen();
    if (!screen)
        return window.pos();
    const QRect area = screen->availableGeometry();
    QSize size = window.frameGeometry().size();
    // Before layout, the current size may be smaller than the hint.
    size = size.expandedTo(window.sizeHint());
    return area.center() - QPoint(size.width() / 2, size.height() / 2);
}

}  // namespace zt::app::run
