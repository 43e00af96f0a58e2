#pragma once
// Where the editor's pop-up menus open: at the mouse moved 5 pixels left when
// the button was clicked, under the button when it was pressed from the keyboard.
#include <QCursor>
#include <QMenu>
#include <QWidget>

namespace zt::app {

inline void popupMenuFor(QMenu& menu, const QWidget* button)
{
    const QPoint cursor = QCursor::pos();
    if (!button || button->rect().contains(button->mapFromGlobal(cursor)))
        menu.popup(cursor - QPoint(5, 0));
    else
        menu.popup(button->mapToGlobal(QPoint(0, button->height())));
}

}  // namespace zt::app
