#pragma once
// Histories of entered values: the drop-down lists of the message, sound file,
// program and screenshot target fields, each kept in a plain file of the
// Config folder, newest first, unique without regard to letter case. Every
// file error is quiet: the list shows the new state whatever the file holds.
#include "task/history_menu.h"
#include "task/task_editor.h"

namespace zt::task {

// The fields with a history.
enum class HistoryField {
    Messages,     // ComboBox4, 000010.cfg
    SoundFiles,   // ComboBox2, 000011.cfg
    Programs,     // ComboBox3, 000012.cfg
    Screenshots,  // ComboBox7, 000014.cfg (one-file mode, CheckBox10) or 000015.cfg (folders)
};

// The history file of a field; for screenshots that of the given mode.
QString historyPath(const QString& configFolder, HistoryField field, bool screenshotOneFile);

// Shows the screenshot history of a mode in ComboBox7 after CheckBox10
// changed: text and hint cleared, entries from the mode's file (none when it
// is missing or unreadable).
void ShowScreenshotHistory(Field& comboBox7, bool oneFileMode, const QString& configFolder);

class Histories {
public:
    // Follows the editor's screenshot mode from now on, so create it before
    // any task is loaded into the editor.
    Histories(TaskEditor& editor, QString configFolder);
    ~Histories();
    Histories(const Histories&) = delete;
    Histories& operator=(const Histories&) = delete;

    // Start-up: every list from its file.
    void loadAll();
    // The add button: the field's text goes to the top of its list.
    void add(HistoryField field);
    // The remove item: the chosen entry leaves the list.
    void remove(HistoryField field);
    // The clear item: the list, its file and the field's text are emptied.
    void clear(HistoryField field);
    // What the menu button's menu offers just now.
    RemoveMenuState menuState(HistoryField field) const;

private:
    Field& fieldOf(HistoryField field);
    const Field& fieldOf(HistoryField field) const;
    QString pathOf(HistoryField field) const;

    TaskEditor& editor_;
    QString configFolder_;
    QMetaObject::Connection modeSwitch_;
};

}  // namespace zt::task
