#pragma once
// A task from the command line (--shutdown 30m and the like), composed in the
// editor model as the user's clicks would compose it, so the editor's rules
// and the activation's checks apply unchanged.
#include "app/command_line.h"

namespace zt::i18n {
class Catalogue;
}
namespace zt::task {
class TaskEditor;
}

namespace zt::app {

// Composes the task; empty, or why the editor cannot take it.
QString composeQuickTask(task::TaskEditor& editor, const QuickTask& quick, const QString& password,
                         const i18n::Catalogue& catalogue);

// The longest abort password the editor's field takes.
inline constexpr int kMaxPasswordLength = 10;

}  // namespace zt::app
