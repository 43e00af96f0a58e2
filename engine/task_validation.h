#pragma once
// The field checks a task must pass before it is armed or saved as a scheme.
#include "task/editor_state.h"
#include "task/task_record.h"

#include <QList>

namespace zt::task {
class TaskEditor;
}

namespace zt::engine {

// Runs every check that applies to the task's action, condition and options
// (none stops early), marks each failing field invalid and returns true when
// all passed. Each failing field is appended to `refusals`, when given, in the
// order of the checks, with the text that says what the field accepts.
bool validateTaskFields(task::TaskRecord& task, QList<task::Refusal>* refusals = nullptr);

// The same checks on the editor's task; a refusal is reported to the editor,
// whose window marks the fields, says what is wrong and moves the focus there.
bool validateEditorTask(task::TaskEditor& editor);

}  // namespace zt::engine
