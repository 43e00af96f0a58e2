#pragma once
// The task editor: the headless model of the main window's task area. It owns
// the task record and the state the editor rules decide (which panel and which
// inputs are shown, which radio buttons are enabled), and behaves as the
// window's controls do: checking a radio button runs its click handling once
// and unchecks the others of its group without running theirs; changing a
// check box runs its click handling; setting a state that is already set runs
// nothing; setting a text runs its change handling.
#include "task/task_record.h"

#include <QObject>
#include <functional>

namespace zt::i18n {
class Catalogue;
}

namespace zt::task {

// Check boxes of the task area, by control name.
enum class Check {
    CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8,
    CheckBox9, CheckBox10, CheckBox11, CheckBox12, CheckBox13, CheckBox14, CheckBox15,
    CheckBox16, CheckBox17, CheckBox18, CheckBox20,
};

// Text fields, spin fields and combo boxes of the task area, by control name.
enum class Text {
    ComboBox2, ComboBox3, ComboBox4, ComboBox6, ComboBox7, ComboBox9, ComboBox10,
    Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit9, Edit10, edit_cyklicznie,
    SpinEdit1, SpinEdit2, SpinEdit3, MaskEdit1,
};

// What the editor needs from outside the task layer; each has a harmless default.
struct EditorServices {
    // ExpandPlaceholders of the screenshot path (hint of ComboBox7).
    std::function<QString(const QString&)> expandPlaceholders;
    // ListWindowTitles / ListProcessNames (sorted, unique) for ComboBox6 and ComboBox9.
    std::function<QStringList()> windowTitles;
    std::function<QStringList()> processNames;
    // ListAdapters descriptions (without the "all adapters" entry) for ComboBox10.
    std::function<QStringList()> adapterNames;
    // The activation's field validation (ValidateTaskFields), for the scheme save gate.
    std::function<bool()> validate;
    // Config folder of the data folder (histories, favourites).
    QString configFolder;
};

class TaskEditor : public QObject {
    Q_OBJECT
public:
    TaskEditor(const i18n::Catalogue& catalogue, EditorServices services, QObject* parent = nullptr);
    ~TaskEditor() override;

    // The record as the rules left it.
    const TaskRecord& task() const { return record_; }
    // Direct access for state that runs no handler (highlight flags, hints, items).
    TaskRecord& record() { return record_; }

    // Radio buttons: check (runs the click when it was not checked) and explicit clicks.
    void checkAction(Action action);
    void checkCondition(Condition condition);
    void clickAction(Action action);
    void clickCondition(Condition condition);

    // Check boxes: sets the state and runs the click handling when it changed.
    void setChecked(Check box, bool checked);
    // Edit fields: sets the text and runs the change handling.
    void setText(Text field, const QString& text);

Q_SIGNALS:
    // Enter was pressed in one of the editor's controls.
    void activationRequested();
    // Anything shown by the editor changed; the window refreshes from the model.
    void changed();

private:
    const i18n::Catalogue& catalogue_;
    EditorServices services_;
    TaskRecord record_;
};

}  // namespace zt::task
