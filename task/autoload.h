#pragma once
// The saved default task and the last used task, and the choice of which of
// them is loaded at start (Config/000002.ini, section DefaultSettings).
#include "task/task_file.h"

namespace zt::task {

class TaskEditor;

QString savedDefaultTaskPath(const QString& configFolder);  // 000020.cfg
QString lastUsedTaskPath(const QString& configFolder);      // 000021.cfg
QString autoloadChoicePath(const QString& configFolder);    // 000002.ini

// Write the task to its file; false when it could not be written.
bool SaveDefaultTask(const TaskRecord& task, const QString& configFolder);
bool SaveLastUsedTask(const TaskRecord& task, const QString& configFolder);

// The check marks of the two autoload menu items. They exclude each other;
// both may be off.
struct AutoloadChoice {
    bool lastUsed = false;  // Ostatniouyte1
    bool saved = false;     // Wczytajzapisane1
    bool operator==(const AutoloadChoice&) const = default;
};

AutoloadChoice readAutoloadChoice(const QString& configFolder);

struct AutoloadOutcome {
    AutoloadChoice menu;
    // A task file that stopped part-way; it must be reported, and no further
    // file is applied over the half-read one.
    TaskFileResult report;
};

// Start-up: fills the adapter list and chooses its first entry, then applies
// the saved default task, then the last used one, as chosen; the last used
// task wins when both are on.
AutoloadOutcome AutoloadTask(TaskEditor& editor, const QString& configFolder);

// The menu items: toggle one check mark (turning it on turns the other off)
// and store both. The new marks are returned even when the file cannot be
// written.
AutoloadChoice ToggleAutoloadLastUsed(AutoloadChoice current, const QString& configFolder);
AutoloadChoice ToggleAutoloadSaved(AutoloadChoice current, const QString& configFolder);

}  // namespace zt::task
