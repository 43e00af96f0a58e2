#pragma once
// Putting the scheduler's label and button descriptions onto widgets.
#include "actions/result_window.h"
#include "engine/countdown_view.h"

class QAbstractButton;
class QLabel;
class QWidget;

namespace zt::app::run {

// The engine's texts break lines the Windows way (CR LF, and CR CR LF for a
// blank line); Qt wants LF.
QString displayText(QString text);

// The hint is the tooltip; an icon-only button also speaks it to assistive
// technology.
void setHint(QWidget& widget, const QString& hint);
void showLabel(QLabel& label, const engine::LabelView& view);
void showLabel(QLabel& label, const actions::ResultLabel& view);
// The caption is left alone when empty: icon buttons have none.
void showButton(QAbstractButton& button, const engine::ButtonView& view);

}  // namespace zt::app::run
