#pragma once
// Keyboard behaviour of the editor's controls: where Enter activates the task,
// where Enter and Escape must not reach the control as characters, and which
// typed characters a field takes.
#include <QString>

namespace zt::task {

// Enter in this control (by object name) presses the activation button.
bool enterActivatesIn(const QString& controlName);

// The text fields, lists, spin fields, pickers and the two check boxes whose
// Enter and Escape characters are dropped, so the control does not beep.
bool dropsEnterAndEscapeCharacters(const QString& controlName);

}  // namespace zt::task
