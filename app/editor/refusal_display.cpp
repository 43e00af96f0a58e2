/*
 * Shows the editor's refusals at the fields concerned and in one message line. The model's changed
 * signal runs update(), which rebuilds the message and the accessible descriptions from the state;
 * its refused signal runs focusFirst(), which does the same and then moves the focus. mark() works
 * apart from both: it is called per field, creates the frame and icon when first needed and
 * afterwards only shows or hides them.
 */
#include "app/editor/refusal_display.h"

#include "i18n/catalogue.h"
#include "task/task_editor.h"

#include <QAccessible>
#include <QAction>
#include <QComboBox>
#include <QEvent>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>

namespace zt::app {

namespace {

// A red that stands out on light and dark field backgrounds alike, and on the
// highlight colour, so the mark never depends on the palette.
const QColor kErrorColour(214, 34, 48);

// Draws the error frame over its field; it takes no input and follows the
// field's size.
class ErrorFrame : public QWidget {
public:
    // As a child of the field, the frame is drawn over it and deleted with it.
    explicit ErrorFrame(QWidget* field) : QWidget(field)
    {
        setObjectName(QStringLiteral("errorFrame"));
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        field->installEventFilter(this);
        setGeometry(field->rect());
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // A child does not follow its parent's size by itself. The event is passed on, so the
        // field still handles its own resize.
        if (watched == parentWidget() && event->type() == QEvent::Resize)
            setGeometry(parentWidget()->rect());
        return QWidget::eventFilter(watched, event);
    }
    void paintEvent(QPaintEvent*) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        QPen pen(kErrorColour);
        pen.setWidth(2);
        p.setPen(pen);
        // A 2-pixel pen is centred on its path, so insetting by 1 keeps the stroke inside: a 100
        // by 24 field gets a 98 by 22 path.
        p.drawRoundedRect(QRectF(rect()).adjusted(1, 1, -1, -1), 3, 3);
    }
};

// Gives null for a combo box that is not editable, and such a field gets a frame but no icon.
QLineEdit* textLineOf(QWidget* field)
{
    if (auto* line = qobject_cast<QLineEdit*>(field))
        return line;
    if (auto* combo = qobject_cast<QComboBox*>(field))
        return combo->lineEdit();
    return nullptr;
}

QIcon errorIcon(const QWidget* field)
{
    return QIcon::fromTheme(QStringLiteral("dialog-error"), field->style()->standardIcon(QStyle::SP_MessageBoxCritical));
}

}  // namespace

RefusalDisplay::RefusalDisplay(QWidget& root, QLabel& messageLine, task::TaskEditor& editor,
                               const i18n::Catalogue& catalogue, QObject* parent)
    : QObject(parent), root_(root), line_(messageLine), editor_(editor), catalogue_(catalogue)
{
    line_.setWordWrap(true);
    line_.setTextFormat(Qt::PlainText);
    QFont bold = line_.font();
    bold.setBold(true);
    line_.setFont(bold);
    line_.clear();
    connect(&editor_, &task::TaskEditor::changed, this, &RefusalDisplay::update);
    connect(&editor_, &task::TaskEditor::refused, this, &RefusalDisplay::focusFirst);
}

RefusalDisplay::~RefusalDisplay() = default;

void RefusalDisplay::mark(QWidget* field, bool invalid)
{
    // The guarded pointer turns null when the field takes its frame along, so a new field at the
    // same address gets a fresh one.
    QPointer<QWidget>& frame = frames_[field];
    if (invalid && !frame)
        frame = new ErrorFrame(field);
    if (frame) {
        frame->setVisible(invalid);
        // Children created since the last marking would otherwise lie over the frame.
        if (invalid)
            frame->raise();
    }
    if (QLineEdit* line = textLineOf(field)) {
        // The action belongs to the line edit; if a combo box replaces that, the pointer is null
        // and a new icon is made.
        QPointer<QAction>& icon = icons_[field];
        if (invalid && !icon) {
            icon = line->addAction(errorIcon(field), QLineEdit::TrailingPosition);
            icon->setObjectName(QStringLiteral("errorIcon"));
        }
        if (icon)
            icon->setVisible(invalid);
    }
}

void RefusalDisplay::update()
{
    const QList<task::Refusal>& refusals = editor_.state().refusals;
    QStringList texts;
    QHash<QString, QString> byControl;
    for (const task::Refusal& r : refusals) {
        const QString text = catalogue_.text(r.textId);
        // Refusals A: x, B: x, A: y give the message "x y", with x describing both A and B, since
        // the first text of a control wins.
        if (!texts.contains(text))
            texts.append(text);
        if (!byControl.contains(r.control))
            byControl.insert(r.control, text);
    }
    const QString message = texts.join(QLatin1Char(' '));
    if (line_.text() != message) {
        line_.setText(message);
        line_.setAccessibleName(message);
    }

    // Clears the descriptions set by the previous run from fields no longer refused, so it must
    // come before the list is refilled.
    for (const QPointer<QWidget>& w : std::as_const(described_)) {
        if (w && !byControl.contains(w->objectName()))
            w->setAccessibleDescription(QString());
    }
    described_.clear();
    for (auto it = byControl.cbegin(); it != byControl.cend(); ++it) {
        if (auto* w = root_.findChild<QWidget*>(it.key())) {
            w->setAccessibleDescription(it.value());
            described_.append(w);
        }
    }
}

void RefusalDisplay::focusFirst()
{
    const QList<task::Refusal>& refusals = editor_.state().refusals;
    // The description has to be current before the focus moves, as screen readers read it on
    // focus.
    update();
    for (const task::Refusal& r : refusals) {
        QWidget* w = root_.findChild<QWidget*>(r.control);
        // A field on a hidden panel or a disabled one cannot take the focus, so the next refusal
        // is tried. Visibility is judged relative to the root, whether or not the root itself is
        // shown.
        if (!w || !w->isVisibleTo(&root_) || !w->isEnabled())
            continue;
        w->setFocus(Qt::OtherFocusReason);
        if (QLineEdit* line = textLineOf(w))
            line->selectAll();
        break;
    }
    // Screen readers speak the message as well as the focused field's description.
    QAccessibleEvent alert(&line_, QAccessible::Alert);
    QAccessible::updateAccessibility(&alert);
}

}  // namespace zt::app
