#pragma once
// The task record's controls by name, for the code that loads and fills them.
#include "task/task_editor.h"

#include <optional>

namespace zt::task {

// The field standing for a text control.
Field& fieldOf(TaskRecord& task, Text control);
const Field& fieldOf(const TaskRecord& task, Text control);

// The time picker of a time condition (dt_ogodzinie, dt_zaokreslony,
// dt_cyklicznie, dt_bezczynnosc, dt_po_bezczynnosci); none for the others.
std::optional<Picker> pickerOf(Condition condition);
const TimePicker* timePickerOf(const TaskRecord& task, Condition condition);

}  // namespace zt::task
