#pragma once
// What each action brings to the editor: its panel, the conditions it allows
// and which extra options it offers. The editor's rules read this table
// instead of repeating lists of actions.
#include "task/editor_state.h"

namespace zt::task {

// What choosing the action does to the repeat option of the selected monitor condition.
enum class MonitorRepeat {
    UncheckAndHide,         // the action ends the session: nothing is left to repeat
    Hide,
    Show,
    ShowOppositeEndAfterRun,  // the end-after-run option follows as its opposite, shown
    ShowClearedInOneFile,   // one screenshot file cannot collect repeated shots
    Unchanged,
};

struct ActionTraits {
    ActionPanel panel;
    bool conditionsAllowed;     // false: every condition radio button is disabled
    bool repeatingConditions;   // Cyclic and IdleRepeating
    bool quietOption;           // CheckBox8
    bool preActionScreenshot;   // CheckBox4
    bool endAfterRunOption;     // CheckBox3 may be shown at all
    bool dailyRepeat;           // CheckBox17 with AtTime
    MonitorRepeat monitorRepeat;
};

const ActionTraits& traitsOf(Action action);

}  // namespace zt::task
