#include "task/task_editor.h"

#include "i18n/catalogue.h"

namespace zt::task {

TaskEditor::TaskEditor(const i18n::Catalogue& catalogue, EditorServices services, QObject* parent)
    : QObject(parent), catalogue_(catalogue), services_(std::move(services))
{
}

TaskEditor::~TaskEditor() = default;

void TaskEditor::checkAction(Action action)
{
    if (record_.action == action)
        return;
    clickAction(action);
}

void TaskEditor::checkCondition(Condition condition)
{
    if (record_.condition == condition)
        return;
    clickCondition(condition);
}

void TaskEditor::clickAction(Action action)
{
    record_.action = action;
    Q_EMIT changed();
}

void TaskEditor::clickCondition(Condition condition)
{
    record_.condition = condition;
    Q_EMIT changed();
}

void TaskEditor::setChecked(Check, bool)
{
    Q_EMIT changed();
}

void TaskEditor::setText(Text, const QString&)
{
    Q_EMIT changed();
}

}  // namespace zt::task
