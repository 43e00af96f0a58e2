#pragma once
// The two live displays of the editor: the processor load under the CpuUsage
// settings (Timer_cpu, every second) and the cursor position in the mouse
// panel (timer_mouse, every 50 ms). Each runs only while the editor asks for
// it and its panel is on screen, so a waiting editor wakes nothing. Also the
// picking of the click point by dragging from SpeedButton26.
#include "app/editor/named_children.h"

#include <QObject>
#include <QPoint>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

class QWidget;

namespace zt::i18n {
class Catalogue;
}
namespace zt::task {
class TaskEditor;
}

namespace zt::app {

class LiveDisplays : public QObject {
    Q_OBJECT
public:
    LiveDisplays(QWidget& root, task::TaskEditor& editor, const i18n::Catalogue& catalogue,
                 std::function<QPoint()> cursorPos, std::function<std::optional<std::uint8_t>()> cpuLoad,
                 QObject* parent = nullptr);

    // Starts or stops the timers by the editor's state and what is on screen.
    void update();
    bool cpuTimerRunning() const { return cpu_->isActive(); }
    bool mouseTimerRunning() const { return mouse_->isActive(); }
    // One tick of each, as the timers run them.
    void Timer_cpuTimer();
    void timer_mouseTimer();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setPickingFont(bool bold);

    NamedChildren named_;
    task::TaskEditor& editor_;
    const i18n::Catalogue& catalogue_;
    std::function<QPoint()> cursorPos_;
    std::function<std::optional<std::uint8_t>()> cpuLoad_;
    QTimer* cpu_;    // children of the window, found by name
    QTimer* mouse_;
    bool picking_ = false;
};

}  // namespace zt::app
