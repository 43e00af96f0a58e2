/*
 * Fills one form from the scheduler's data, for a sound result or a program result. Both render
 * overloads pass through showCommon for the shared texts and buttons and end with present, so the
 * content is in place before the window's visibility is applied. Clicks go straight to members of
 * ResultWindowFrame.
 */
#include "app/run/status_window.h"

#include "app/run/run_icons.h"
#include "app/run/run_widgets.h"
#include "ui_status_window.h"

namespace zt::app::run {

StatusWindow::StatusWindow(const QString& objectName, QWidget* parent)
    : ResultWindowFrame(parent)
    , ui_(std::make_unique<Ui::StatusWindow>())
{
    ui_->setupUi(this);
    // Set after setupUi, so this name replaces the one from the form.
    setObjectName(objectName);
    applyBackground();
    QFont bold = ui_->Label3->font();
    bold.setBold(true);
    ui_->Label3->setFont(bold);
    ui_->SpeedButton1->setIcon(picture(Picture::Close));
    ui_->SpeedButton3->setIcon(picture(Picture::StopSound));
    // Only the sound overload of render changes this again, so program windows keep it hidden.
    ui_->SpeedButton3->setVisible(false);
    ui_->SpeedButton2->setDefault(true);
    connect(ui_->SpeedButton2, &QPushButton::clicked, this, &ResultWindowFrame::finishClicked);
    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &ResultWindowFrame::abortClicked);
    connect(ui_->SpeedButton3, &QToolButton::clicked, this, &ResultWindowFrame::stopSoundClicked);
}

// Defined here because unique_ptr needs the complete Ui::StatusWindow, which the header only
// declares.
StatusWindow::~StatusWindow() = default;

void StatusWindow::render(const engine::ResultWindowView& window, const actions::SoundWindowContent& c,
                          const QString& stopSoundHint)
{
    showCommon(window, c);
    setHint(*ui_->SpeedButton3, stopSoundHint);
    ui_->SpeedButton3->setVisible(c.stopButtonVisible);
    present(window.visible);
}

void StatusWindow::render(const engine::ResultWindowView& window, const actions::ProgramResultTexts& c)
{
    showCommon(window, c);
    present(window.visible);
}

template <class Content>
void StatusWindow::showCommon(const engine::ResultWindowView& window, const Content& c)
{
    setWindowTitle(c.caption);
    showLabel(*ui_->Label1, c.label1);
    ui_->Label2->setText(c.label2);
    ui_->Label3->setText(c.label3);
    ui_->SpeedButton2->setText(c.finishCaption);
    setHint(*ui_->SpeedButton1, c.abortHint);
    ui_->SpeedButton1->setVisible(window.abortVisible);
}

}  // namespace zt::app::run
