/*
 * Basis for windows that appear centred without activating, refuse to be closed and report being
 * minimised. Derived windows call applyBackground() once their layout is installed, since it
 * dereferences layout(); present() and focusWindow() then control showing and focus.
 */
#include "app/run/result_window_frame.h"

#include "app/run/run_placement.h"

#include <QCloseEvent>
#include <QLayout>

namespace zt::app::run {

ResultWindowFrame::ResultWindowFrame(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
{
    // Not Qt::WindowDoesNotAcceptFocus: the keyboard must still reach the buttons.
    setAttribute(Qt::WA_ShowWithoutActivating);
}

void ResultWindowFrame::applyBackground()
{
    QPalette p = palette();
    p.setColor(QPalette::Window, QColor(0xF2, 0xF5, 0xFA));
    p.setColor(QPalette::WindowText, QColor(0x10, 0x10, 0x10));
    p.setColor(QPalette::ButtonText, QColor(0x10, 0x10, 0x10));
    p.setColor(QPalette::Button, QColor(0xE8, 0xEB, 0xF0));
    setPalette(p);
    setAutoFillBackground(true);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void ResultWindowFrame::present(bool visible)
{
    if (visible && !isVisible()) {
        // Sized before moving, because the centring works from the current size.
        adjustSize();
        move(centredOnScreen(*this));
        show();
        raise();
    } else if (!visible && isVisible()) {
        hide();
    }
}

void ResultWindowFrame::focusWindow()
{
    if (!isVisible())
        return;
    raise();
    activateWindow();
}

void ResultWindowFrame::closeEvent(QCloseEvent* event)
{
    // Refusing the event keeps the window up; present(false) still works because hide() sends no
    // close event.
    event->ignore();
}

void ResultWindowFrame::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    // Restoring also changes the state, hence the isMinimized() test.
    if (event->type() == QEvent::WindowStateChange && isMinimized())
        Q_EMIT minimized();
}

}  // namespace zt::app::run
