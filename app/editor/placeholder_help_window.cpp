/*
 * Lets the user edit a target text and see at once what the expand_ function makes of it.
 * showFor() refills the texts and the field at each opening, and every change of the field runs
 * preview(), which writes the expansion to Label26. Button1 or Enter hides the window and emits
 * targetAccepted(), while Button2 rejects and emits no target.
 */
#include "app/editor/placeholder_help_window.h"

#include "i18n/catalogue.h"
#include "ui_placeholder_help_window.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QPushButton>

namespace zt::app {

namespace {

// Pairs a control's object name with the id of its catalogue text.
struct LabelText {
    const char* label;
    const char* id;
};
// The placeholder table, then the headings and notes.
constexpr LabelText kTexts[] = {
    {"Label2", "001650"},  {"Label3", "001651"},  {"Label4", "001652"},  {"Label5", "001653"},
    {"Label6", "001654"},  {"Label7", "001655"},  {"Label8", "001656"},  {"Label9", "001657"},
    {"Label10", "001658"}, {"Label11", "001659"}, {"Label12", "001660"}, {"Label13", "001661"},
    {"Label14", "001662"}, {"Label15", "001663"}, {"Label16", "001664"}, {"Label17", "001665"},
    {"Label18", "001666"}, {"Label19", "001667"}, {"Label20", "001668"}, {"Label21", "001669"},
    {"Label22", "001670"}, {"Label23", "001671"}, {"Label24", "001672"}, {"Label33", "001683"},
    {"Label34", "001684"}, {"Label35", "001685"}, {"Label36", "001686"}, {"Label30", "001680"},
    {"Label31", "001681"}, {"Label32", "001682"}, {"Button1", "001674"}, {"Button2", "001675"},
};

}  // namespace

PlaceholderHelpWindow::PlaceholderHelpWindow(const i18n::Catalogue& catalogue,
                                             std::function<QString(const QString&)> expand, QWidget* parent)
    : QDialog(parent, Qt::Tool)
    , catalogue_(catalogue)
    , expand_(std::move(expand))
{
    Ui::PlaceholderHelpForm form;
    form.setupUi(this);
    setWindowModality(Qt::WindowModal);
    connect(form.Edit1, &QLineEdit::textChanged, this, &PlaceholderHelpWindow::preview);
    connect(form.Button1, &QPushButton::clicked, this, [this] {
        // The local form object is gone when this runs, so the field is looked up by name.
        const QString typed = findChild<QLineEdit*>(QStringLiteral("Edit1"))->text();
        hide();
        // Typing " a b " emits "a b" first and the untouched text second.
        Q_EMIT targetAccepted(typed.trimmed(), typed);
    });
    connect(form.Button2, &QPushButton::clicked, this, &QDialog::reject);
}

void PlaceholderHelpWindow::showFor(const QString& target, bool oneFileMode)
{
    applyTexts(oneFileMode);
    auto* edit = findChild<QLineEdit*>(QStringLiteral("Edit1"));
    edit->setText(target.trimmed());
    edit->setToolTip(target.trimmed());
    // setText() emits textChanged only if the text differs, so reopening with the same target
    // would keep the old expansion without this call.
    preview();
    // Sized before it is mapped, so the window manager is asked for the final
    // size at once (a resize right after mapping can lose against the manager's
    // own answer to the map). The labels must be polished for their fonts, and
    // the wrapped texts need the height that goes with the window's width.
    ensurePolished();
    if (layout())
        layout()->activate();
    const int width = qMax(sizeHint().width(), minimumSizeHint().width());
    // heightForWidth() gives -1 when the layout's height does not depend on its width; the minimum
    // height then wins.
    resize(width, qMax(heightForWidth(width), minimumSizeHint().height()));
    if (parentWidget()) {
        const QRect owner = parentWidget()->window()->frameGeometry();
        // With the owner centred at (800, 500), a window of 400 by 300 goes to (600, 350). This
        // needs the final size, so it follows the resize.
        move(owner.center() - QPoint(width / 2, height() / 2));
    }
    show();
    raise();
    activateWindow();
    edit->setFocus();
}

QString PlaceholderHelpWindow::target() const
{
    return findChild<QLineEdit*>(QStringLiteral("Edit1"))->text();
}

void PlaceholderHelpWindow::preview()
{
    const QString expanded = expand_(target());
    auto* label = findChild<QLabel*>(QStringLiteral("Label26"));
    label->setText(expanded);
    label->setToolTip(expanded);
}

void PlaceholderHelpWindow::applyTexts(bool oneFileMode)
{
    const auto text = [this](const char* id) { return catalogue_.text(QLatin1String(id)); };
    setWindowTitle(text("001648"));
    // The mode changes only these three texts; those in kTexts are the same in both.
    findChild<QLabel*>(QStringLiteral("Label1"))->setText(text(oneFileMode ? "001687" : "001649"));
    findChild<QLabel*>(QStringLiteral("Label27"))->setText(text(oneFileMode ? "001688" : "001676"));
    findChild<QLabel*>(QStringLiteral("Label25"))->setText(text(oneFileMode ? "001689" : "001673"));
    for (const LabelText& t : kTexts) {
        QWidget* w = findChild<QWidget*>(QLatin1String(t.label));
        // The casts choose the setter by the control's real type and give null for a missing
        // control, which is then skipped.
        if (auto* label = qobject_cast<QLabel*>(w))
            label->setText(text(t.id));
        else if (auto* button = qobject_cast<QPushButton*>(w))
            button->setText(text(t.id));
    }
}

void PlaceholderHelpWindow::keyPressEvent(QKeyEvent* event)
{
    // Enter accepts from anywhere in the window, the field included.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Clicking the button runs the same handler as the mouse does. Returning afterwards keeps
        // QDialog from also handling Enter with its default button.
        findChild<QPushButton*>(QStringLiteral("Button1"))->click();
        return;
    }
    QDialog::keyPressEvent(event);
}

}  // namespace zt::app
