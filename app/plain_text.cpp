/*
 * Keeps text that may hold tags from being rendered as markup. Message boxes are fixed to the
 * plain format, while tool tips, which have no such switch, are escaped by an event filter on the
 * application just before they show.
 */
#include "app/plain_text.h"

#include <QApplication>
#include <QEvent>
#include <QHelpEvent>
#include <QTextDocument>
#include <QToolTip>
#include <QWidget>

namespace zt::app {

namespace {

// QWidget hands its tool tip to QToolTip, which takes anything that looks like
// markup for markup; this shows the same tip, escaped.
class PlainToolTips : public QObject {
public:
    using QObject::QObject;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
            return false;
        auto* widget = static_cast<QWidget*>(watched);
        const QString tip = widget->toolTip();
        // A tip Qt would not take for markup goes on to the widget, whose own handling shows it as
        // written.
        if (tip.isEmpty() || !Qt::mightBeRichText(tip))
            return false;
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), plainTextAsMarkup(tip), widget, QRect(),
                           widget->toolTipDuration());
        // Ends the event here, or the widget would show its raw tip over the escaped one.
        return true;
    }
};

}  // namespace

PlainMessageBox::PlainMessageBox(Icon icon, const QString& caption, const QString& text, StandardButtons buttons,
                                 QWidget* parent)
    : QMessageBox(icon, caption, QString(), buttons, parent)
{
    // The base class gets an empty text, so the format is already plain when the real text
    // arrives.
    setTextFormat(Qt::PlainText);
    setText(text);
}

void showPlainMessage(QWidget* parent, QMessageBox::Icon icon, const QString& caption, const QString& text)
{
    PlainMessageBox box(icon, caption, text, QMessageBox::Ok, parent);
    box.exec();
}

QString plainTextAsMarkup(const QString& text)
{
    return Qt::convertFromPlainText(text, Qt::WhiteSpacePre);
}

void showToolTipsAsPlainText(QApplication& app)
{
    app.installEventFilter(new PlainToolTips(&app));
}

}  // namespace zt::app
