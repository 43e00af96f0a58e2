#pragma once
// Binds the task editor's widgets to the editor model by control name, both
// ways: what the user does goes to the model's handler of that control, and
// after every change the widgets show what the record and EditorState say.
// No editor rule lives here.
#include "app/editor/named_children.h"

#include <QDateTime>
#include <QHash>
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <functional>
#include <optional>

class QButtonGroup;
class QWidget;

namespace zt::task {
class TaskEditor;
}

namespace zt::app {

class EditorBinder : public QObject {
    Q_OBJECT
public:
    EditorBinder(QWidget& root, task::TaskEditor& editor, QObject* parent = nullptr);

    // Shows the model in every control.
    void refresh();
    // The background of the input fields: a custom colour, or the desktop's.
    void setInputColour(std::optional<std::uint32_t> colour);
    void setTwelveHourClock(bool twelveHour);
    // The wall clock of the "tomorrow" note beside the clock time; the system's when empty.
    void setClock(std::function<QDateTime()> now);
    // Draws the mark of a field the model holds invalid, beside its colour.
    void setInvalidMarker(std::function<void(QWidget*, bool)> marker) { marker_ = std::move(marker); }

Q_SIGNALS:
    // After each refresh, for the parts of the window that follow the model too.
    void refreshed();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    template <class T>
    T* find(const QString& name) const;
    void connectRadioGroups();
    void connectPanelGroups();
    void connectChecks();
    void connectFields();
    void connectPickers();
    void connectOthers();
    void refreshRadioGroups();
    void refreshPanels();
    void refreshChecks();
    void refreshFields();
    void refreshPickers();
    void refreshOthers();
    void refreshSession();
    void moveSharedControls();
    void refreshClockTimeDay();
    void refreshKeyLetterTargets();
    void paintField(QWidget* widget, bool invalid);

    struct PanelGroup {
        QButtonGroup* group;
        std::function<int()> current;
    };

    NamedChildren named_;
    task::TaskEditor& editor_;
    QButtonGroup* actions_ = nullptr;
    QButtonGroup* conditions_ = nullptr;
    QList<PanelGroup> panelGroups_;
    std::optional<std::uint32_t> inputColour_;
    QHash<QWidget*, int> paintedAs_;
    std::function<void(QWidget*, bool)> marker_;
    bool refreshing_ = false;
    // Wakes the window when a chosen clock time passes today (it then means
    // tomorrow) and at midnight (today again).
    QTimer dayTurns_;
    std::function<QDateTime()> now_;
};

}  // namespace zt::app
