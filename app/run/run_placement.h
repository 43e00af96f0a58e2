#pragma once
#include <QPoint>

class QWidget;

namespace zt::app::run {

// The top-left corner that centres the window's frame on the screen it is on
// (the primary screen before it was shown), within the available area.
QPoint centredOnScreen(const QWidget& window);

}  // namespace zt::app::run
