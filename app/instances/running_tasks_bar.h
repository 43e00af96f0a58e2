#pragma once
// A bar at the top of the main window listing the tasks other instances of
// the program are running, each with Show and Abort, so a task started from
// a shortcut or hidden from view is found again from a fresh start. It asks
// the session bus only after the window is up, never blocks on an answer,
// and stays hidden while no other task runs; the editor below stays usable.
#include "app/instances/instance_bus.h"

#include <QFrame>
#include <QTimer>
#include <map>

class QLabel;
class QMainWindow;
class QVBoxLayout;

namespace zt::i18n {
class Catalogue;
}

namespace zt::app::instances {

class RunningTasksBar : public QFrame {
    Q_OBJECT

public:
    RunningTasksBar(const i18n::Catalogue& catalogue, QWidget* parent = nullptr);

    // Puts a bar at the top of the window's central widget.
    static RunningTasksBar* attach(QMainWindow& window, const i18n::Catalogue& catalogue);

    // The line that describes a running task.
    static QString describe(const i18n::Catalogue& catalogue, const InstanceInfo& info, const QDateTime& now,
                            bool twelveHourClock = false);

    // Asks the bus now (also done every few seconds while the window is shown).
    void refresh();
    void setInstances(const std::vector<InstanceInfo>& instances);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Row {
        QWidget* widget = nullptr;
        QLabel* text = nullptr;
        InstanceInfo info;
    };
    void call(const InstanceInfo& info, const char* method);
    void fetched(const std::vector<InstanceInfo>& instances);

    const i18n::Catalogue& catalogue_;
    QLabel* title_;
    QLabel* status_;
    QVBoxLayout* rows_;
    std::map<qint64, Row> shown_;
    QTimer poll_;
    bool fetching_ = false;
};

}  // namespace zt::app::instances
