/*
 * Polls a load function and a cursor function on two timers, writes the readings to labels, and
 * lets the user drag from a button to pick a screen point. update() has to be called when the
 * editor's state or the visible panels change, because it alone starts and stops the timers. The
 * ticks touch only labels, while a finished drag writes its coordinates into the editor model.
 */
#include "app/editor/live_displays.h"

#include "i18n/catalogue.h"
#include "task/task_editor.h"

#include <QApplication>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QWidget>

namespace zt::app {

LiveDisplays::LiveDisplays(QWidget& root, task::TaskEditor& editor, const i18n::Catalogue& catalogue,
                           std::function<QPoint()> cursorPos, std::function<std::optional<std::uint8_t>()> cpuLoad,
                           QObject* parent)
    : QObject(parent)
    , named_(root)
    , editor_(editor)
    , catalogue_(catalogue)
    , cursorPos_(std::move(cursorPos))
    , cpuLoad_(std::move(cpuLoad))
    , cpu_(new QTimer(&root))
    , mouse_(new QTimer(&root))
{
    // The controls must already exist under root, since the labels and the button are looked up
    // and used further down.
    cpu_->setObjectName(QStringLiteral("Timer_cpu"));
    cpu_->setInterval(1000);
    mouse_->setObjectName(QStringLiteral("timer_mouse"));
    mouse_->setInterval(50);
    connect(cpu_, &QTimer::timeout, this, &LiveDisplays::Timer_cpuTimer);
    connect(mouse_, &QTimer::timeout, this, &LiveDisplays::timer_mouseTimer);
    named_.find<QLabel>(QStringLiteral("Label10"))->setText(QStringLiteral("---"));
    // Until the position is read, or for good where the session cannot read it.
    named_.find<QLabel>(QStringLiteral("Label13"))->setText(QStringLiteral("X: ---"));
    named_.find<QLabel>(QStringLiteral("Label14"))->setText(QStringLiteral("Y: ---"));
    named_.find<QWidget>(QStringLiteral("SpeedButton26"))->installEventFilter(this);
}

void LiveDisplays::update()
{
    const task::EditorState& s = editor_.state();
    const bool cpuShown = named_.find<QWidget>(QStringLiteral("panel_cpu_timer"))->isVisible();
    if (s.Timer_cpu && cpuShown) {
        // The check keeps repeated calls from restarting the interval, and the tick made by hand
        // fills the label at once instead of a second later.
        if (!cpu_->isActive()) {
            Timer_cpuTimer();
            cpu_->start();
        }
    } else {
        cpu_->stop();
    }
    const bool mouseShown = named_.find<QWidget>(QStringLiteral("p_akcja_mysz"))->isVisible();
    if (s.timer_mouse && mouseShown) {
        if (!mouse_->isActive()) {
            timer_mouseTimer();
            mouse_->start();
        }
    } else {
        mouse_->stop();
    }
}

void LiveDisplays::Timer_cpuTimer()
{
    const std::optional<std::uint8_t> load = cpuLoad_();
    auto* label = named_.find<QLabel>(QStringLiteral("Label10"));
    if (!load) {
        label->setText(QStringLiteral("---"));
        return;
    }
    // A load of 37 shows as the catalogue text followed by ": 37%".
    label->setText(catalogue_.text(QStringLiteral("001361")) + QStringLiteral(": ") + QString::number(*load) +
                   QLatin1Char('%'));
}

void LiveDisplays::timer_mouseTimer()
{
    const QPoint p = cursorPos_();
    named_.find<QLabel>(QStringLiteral("Label13"))->setText(QStringLiteral("X: ") + QString::number(p.x()));
    named_.find<QLabel>(QStringLiteral("Label14"))->setText(QStringLiteral("Y: ") + QString::number(p.y()));
}

bool LiveDisplays::eventFilter(QObject* watched, QEvent* event)
{
    // The button keeps the mouse while it is held, so the release arrives here
    // wherever on the screen it happens.
    if (event->type() == QEvent::MouseButtonPress && !picking_ && editor_.state().SpeedButton26Enabled) {
        // The picking_ test above keeps a second mouse button from pushing another override
        // cursor, which the single restore on release would not undo.
        picking_ = true;
        QApplication::setOverrideCursor(Qt::CrossCursor);
        setPickingFont(true);
        // Consumed, so the button itself does not go down or click.
        return true;
    }
    if (event->type() == QEvent::MouseButtonRelease && picking_) {
        // The state flag is not asked again here, so a pick begun before it was switched off still
        // restores the cursor and the font.
        picking_ = false;
        const QPoint p = cursorPos_();
        QApplication::restoreOverrideCursor();
        setPickingFont(false);
        // A release at (640, 480) sets Edit4 to "640" and Edit5 to "480" in the model, not in the
        // widgets.
        editor_.setText(task::Text::Edit4, QString::number(p.x()));
        editor_.setText(task::Text::Edit5, QString::number(p.y()));
        return true;
    }
    return QObject::eventFilter(watched, event);
}

void LiveDisplays::setPickingFont(bool bold)
{
    for (const char* name : {"Label13", "Label14"}) {
        auto* label = named_.find<QLabel>(QLatin1String(name));
        QFont font = label->font();
        font.setBold(bold);
        label->setFont(font);
    }
}

}  // namespace zt::app
