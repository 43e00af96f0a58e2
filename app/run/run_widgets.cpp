#include "app/run/run_widgets.h"

#include <QAbstractButton>
#include <QLabel>

namespace zt::app::run {

namespace {

void setLook(QLabel& label, bool bold, bool red)
{
    QFont f = label.font();
    if (f.bold() != bold) {
        f.setBold(bold);
        label.setFont(f);
    }
    // An alert colour that stays readable: the palette's own text colour
    // otherwise, so dark themes keep theirs.
    QPalette p = label.palette();
    const QColor wanted = red ? QColor(0xd0, 0x10, 0x10) : QPalette().color(QPalette::WindowText);
    if (p.color(QPalette::WindowText) != wanted) {
        p.setColor(QPalette::WindowText, wanted);
        label.setPalette(p);
    }
}

}  // namespace

QString displayText(QString text)
{
    // Called for every text and hint on every tick; most have no line break.
    if (!text.contains(QLatin1Char('\r')))
        return text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return text;
}

void setHint(QWidget& widget, const QString& rawHint)
{
    const QString hint = displayText(rawHint);
    if (widget.toolTip() != hint)
        widget.setToolTip(hint);
    // Every change of an accessible name is announced to assistive technology,
    // so the one a tick leaves as it was is not set again.
    if (auto* button = qobject_cast<QAbstractButton*>(&widget);
        button && button->text().isEmpty() && widget.accessibleName() != hint)
        widget.setAccessibleName(hint);
}

void showLabel(QLabel& label, const engine::LabelView& view)
{
    const QString text = displayText(view.text);
    if (label.text() != text)
        label.setText(text);
    setHint(label, view.hint);
    setLook(label, view.bold, view.red);
    label.setVisible(view.visible);
}

void showLabel(QLabel& label, const actions::ResultLabel& view)
{
    const QString text = displayText(view.text);
    if (label.text() != text)
        label.setText(text);
    if (!view.hint.isEmpty())
        setHint(label, view.hint);
    setLook(label, view.bold, view.red);
}

void showButton(QAbstractButton& button, const engine::ButtonView& view)
{
    if (!view.caption.isEmpty() && button.text() != view.caption)
        button.setText(view.caption);
    setHint(button, view.hint);
    button.setVisible(view.visible);
}

}  // namespace zt::app::run
