/*
 * Filters the events of one label to turn it into a link that works by mouse and keyboard. The
 * label is also the parent object, so the link is deleted with it and needs no other owner.
 */
#include "app/dialogs/hover_link.h"

#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

namespace zt::app {

HoverLink::HoverLink(QLabel* label, std::function<void()> open)
    : QObject(label)
    , label_(label)
    , open_(std::move(open))
{
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, palette.color(QPalette::Link));
    label->setPalette(palette);
    label->setFocusPolicy(Qt::TabFocus);
    label->installEventFilter(this);
}

bool HoverLink::eventFilter(QObject* watched, QEvent* event)
{
    if (watched != label_)
        return false;
    switch (event->type()) {
    case QEvent::Enter:
        setHovered(true);
        break;
    case QEvent::Leave:
        setHovered(false);
        break;
    case QEvent::MouseButtonRelease:
        // Acting on release lets the user cancel by dragging off the label before letting go.
        if (static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton && label_->rect().contains(
                static_cast<QMouseEvent*>(event)->position().toPoint()) && open_)
            open_();
        // Releases of the other buttons end here too; the label does not see them.
        return true;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if ((key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter) && open_) {
            open_();
            return true;
        }
        break;
    }
    default:
        break;
    }
    return false;
}

void HoverLink::setHovered(bool hovered)
{
    QFont font = label_->font();
    font.setUnderline(hovered);
    label_->setFont(font);
    if (hovered)
        label_->setCursor(Qt::PointingHandCursor);
    else
        label_->unsetCursor();
}

}  // namespace zt::app
