/*
 * Asks for a password and reports the entry or a cancel as signals, without judging or closing
 * anything itself. The window appears and disappears only through render.
 */
#include "app/run/password_prompt.h"

#include "app/run/run_placement.h"
#include "ui_password_prompt.h"

#include <QCloseEvent>
#include <QLayout>

namespace zt::app::run {

PasswordPrompt::PasswordPrompt(QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowStaysOnTopHint)
    , ui_(std::make_unique<Ui::PasswordPrompt>())
{
    ui_->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    QPalette p = ui_->Label2->palette();
    p.setColor(QPalette::WindowText, QColor(0xd0, 0x10, 0x10));
    ui_->Label2->setPalette(p);
    // The error line keeps its room, so the window does not jump when it appears.
    QSizePolicy keep = ui_->Label2->sizePolicy();
    keep.setRetainSizeWhenHidden(true);
    ui_->Label2->setSizePolicy(keep);
    connect(ui_->BitBtn1, &QPushButton::clicked, this, [this] { Q_EMIT okClicked(ui_->MaskEdit1->text()); });
    connect(ui_->BitBtn2, &QPushButton::clicked, this, &PasswordPrompt::cancelled);
}

PasswordPrompt::~PasswordPrompt() = default;

void PasswordPrompt::render(const engine::PromptScreen& s)
{
    setWindowTitle(s.caption);
    ui_->Label1->setText(s.request);
    ui_->Label2->setText(s.error);
    ui_->Label2->setVisible(s.errorVisible);
    ui_->BitBtn2->setText(s.cancelCaption);
    // Set before the focus calls below, because a disabled widget does not take the focus.
    setEnabled(s.enabled);
    // Only a change of visibility acts here, so rendering again while the prompt is open keeps
    // what the user has typed.
    if (s.visible && !isVisible()) {
        clearEntry();
        // The new texts may change the size, so it is settled before the centred position is
        // worked out.
        adjustSize();
        move(centredOnScreen(*this));
        show();
        raise();
        activateWindow();
        ui_->MaskEdit1->setFocus();
    } else if (!s.visible && isVisible()) {
        hide();
    }
}

void PasswordPrompt::clearEntry()
{
    ui_->MaskEdit1->clear();
    ui_->MaskEdit1->setFocus();
}

void PasswordPrompt::reject()
{
    // Esc: the scheduler drops the request and hides the window.
    Q_EMIT cancelled();
}

// QDialog's own handler is not called: it would run reject and emit cancelled a second time.
void PasswordPrompt::closeEvent(QCloseEvent* event)
{
    event->ignore();
    Q_EMIT cancelled();
}

}  // namespace zt::app::run
