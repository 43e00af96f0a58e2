/*
 * Fills in the task editor from a task given in short form, through the same kind of clicks and
 * settings a user would make. composeQuickTask chooses the action first, then its check box, the
 * condition with its time, and last the window mode and password. It returns an empty string on
 * success, or a message to show when the action is unavailable.
 */
#include "app/quick_task.h"

#include "engine/run_summary.h"
#include "i18n/catalogue.h"
#include "task/task_editor.h"

namespace zt::app {

using task::Action;
using task::Check;
using task::Condition;

namespace {

Action editorAction(QuickTask::Action a)
{
    switch (a) {
    case QuickTask::Action::ShutDown:
        return Action::ShutDown;
    case QuickTask::Action::Restart:
        return Action::Restart;
    case QuickTask::Action::LogOut:
        return Action::LogOff;
    case QuickTask::Action::Suspend:
        return Action::Standby;
    case QuickTask::Action::Hibernate:
        return Action::Hibernate;
    case QuickTask::Action::Lock:
        // Lock leaves the switch and shares the return below, which also gives the function a
        // value after the last case.
        break;
    }
    return Action::LockComputer;
}

}  // namespace

QString composeQuickTask(task::TaskEditor& editor, const QuickTask& quick, const QString& password,
                         const i18n::Catalogue& catalogue)
{
    const Action action = editorAction(quick.action);
    // The editor offers no action this computer cannot perform.
    if (!editor.state().isActionEnabled(action))
        return catalogue.text(QStringLiteral("002061")).arg(catalogue.text(QLatin1String(engine::actionCaptionId(action))));
    editor.clickAction(action);
    switch (action) {
    case Action::ShutDown:
        // The check box has the opposite sense to force: force set clears it, force unset ticks
        // it. The other two actions follow the same rule.
        editor.setChecked(Check::CheckBox11, !quick.force);
        break;
    case Action::Restart:
        editor.setChecked(Check::CheckBox15, !quick.force);
        break;
    case Action::LogOff:
        editor.setChecked(Check::CheckBox13, !quick.force);
        break;
    default:
        break;
    }
    // The pickers hold a millisecond past the second, as the editor sets them.
    const QTime span(quick.time.hour(), quick.time.minute(), quick.time.second(), 1);
    switch (quick.when) {
    case QuickTask::When::In:
        editor.clickCondition(Condition::AfterDelay);
        editor.setTime(task::Picker::dt_zaokreslony, span);
        break;
    case QuickTask::When::Idle:
        editor.clickCondition(Condition::AfterIdle);
        editor.setTime(task::Picker::dt_po_bezczynnosci, span);
        break;
    case QuickTask::When::At:
        editor.clickCondition(Condition::AtTime);
        editor.setTime(task::Picker::dt_ogodzinie, quick.time);
        break;
    }
    // A negative mode means none was given and keeps the editor's own.
    if (quick.windowMode >= 0)
        editor.setWindowMode(quick.windowMode);
    // Without the prompt, the password argument is ignored.
    if (quick.passwordPrompt) {
        editor.setChecked(Check::CheckBox5, true);
        editor.setText(task::Text::MaskEdit1, password);
    }
    return {};
}

}  // namespace zt::app
