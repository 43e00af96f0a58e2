#pragma once
// The field checks a task must pass before it is armed or saved as a scheme.
#include "task/task_record.h"

namespace zt::engine {

// Runs every check that applies to the task's action, condition and options
// (none stops early), marks each failing field invalid and returns true when
// all passed. Shows nothing: the marked fields tell the user what to fix.
bool validateTaskFields(task::TaskRecord& task);

}  // namespace zt::engine
