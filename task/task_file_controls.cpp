/*
 * Maps control names and time conditions to members of a TaskRecord, so loading code can address a
 * field by its control. Both fieldOf overloads go through one switch, while pickerOf and
 * timePickerOf are parallel switches over the condition. Nothing is copied: the references and
 * pointers lead into the caller's record and last only as long as it does.
 */
#include "task/task_file_controls.h"

namespace zt::task {

namespace {

// Record and Result carry the constness, so the const and non-const lookups share one table and
// cannot drift apart.
template <typename Record, typename Result>
Result& fieldIn(Record& t, Text control)
{
    switch (control) {
    case Text::ComboBox2: return t.soundFile;
    case Text::ComboBox3: return t.program;
    case Text::ComboBox4: return t.message;
    case Text::ComboBox6: return t.closeTarget;
    case Text::ComboBox7: return t.screenshotPath;
    case Text::ComboBox9: return t.watchedProgram;
    case Text::ComboBox10: return t.netAdapter;
    case Text::Edit1: return t.cpuThreshold;
    case Text::Edit2: return t.cpuWindow;
    case Text::Edit3: return t.stopwatchLabel;
    case Text::Edit4: return t.mouseX;
    case Text::Edit5: return t.mouseY;
    case Text::Edit6: return t.programParameters;
    case Text::Edit7: return t.watchInterval;
    case Text::Edit9: return t.netWindowMinutes;
    case Text::Edit10: return t.netRate;
    case Text::edit_cyklicznie: return t.cyclicValue;
    case Text::SpinEdit1: return t.stopwatchHours;
    case Text::SpinEdit2: return t.stopwatchMinutes;
    case Text::SpinEdit3: return t.stopwatchSeconds;
    case Text::MaskEdit1: return t.password;
    }
    // A value matching no case gets the message field, as ComboBox4 does, so the caller receives
    // no sign of a failed lookup.
    return t.message;
}

}  // namespace

Field& fieldOf(TaskRecord& task, Text control)
{
    return fieldIn<TaskRecord, Field>(task, control);
}

const Field& fieldOf(const TaskRecord& task, Text control)
{
    return fieldIn<const TaskRecord, const Field>(task, control);
}

std::optional<Picker> pickerOf(Condition condition)
{
    switch (condition) {
    case Condition::AtTime: return Picker::dt_ogodzinie;
    case Condition::AfterDelay: return Picker::dt_zaokreslony;
    case Condition::Cyclic: return Picker::dt_cyklicznie;
    case Condition::IdleRepeating: return Picker::dt_bezczynnosc;
    case Condition::AfterIdle: return Picker::dt_po_bezczynnosci;
    default: return std::nullopt;
    }
}

// Must pair each condition with the same control as pickerOf. CpuUsage, AfterProgramEnds and
// NetUsage give null, so test before dereferencing.
const TimePicker* timePickerOf(const TaskRecord& task, Condition condition)
{
    switch (condition) {
    case Condition::AtTime: return &task.atTime;
    case Condition::AfterDelay: return &task.delay;
    case Condition::Cyclic: return &task.cyclicPeriod;
    case Condition::IdleRepeating: return &task.idleRepeatTime;
    case Condition::AfterIdle: return &task.afterIdleTime;
    default: return nullptr;
    }
}

}  // namespace zt::task
