#include "app/run/countdown_window.h"

#include "app/run/run_icons.h"
#include "app/run/run_widgets.h"
#include "ui_countdown_window.h"

#include <QCloseEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QTextLayout>
#include <algorithm>

namespace zt::app::run {

namespace {

std::optional<engine::CountdownKey> countdownKey(const QKeyEvent& e)
{
    if (e.modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))
        return std::nullopt;
    using K = engine::CountdownKey;
    switch (e.key()) {
    case Qt::Key_F: return K::F;
    case Qt::Key_Q: return K::Q;
    case Qt::Key_E: return K::E;
    case Qt::Key_T: return K::T;
    case Qt::Key_P: return K::P;
    case Qt::Key_S: return K::S;
    case Qt::Key_R: return K::R;
    case Qt::Key_M: return K::M;
    case Qt::Key_H: return K::H;
    case Qt::Key_Escape: return K::Escape;
    default: return std::nullopt;
    }
}

}  // namespace

CountdownWindow::CountdownWindow(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , ui_(std::make_unique<Ui::CountdownWindow>())
{
    ui_->setupUi(this);
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // The big time: bold at a little over twice the text size.
    QFont big = font();
    big.setPointSizeF(big.pointSizeF() * 2.2);
    big.setBold(true);
    ui_->Label8->setFont(big);
    // The window is 284 wide; the headline lines clip instead of widening it.
    ui_->Label8->setMinimumWidth(284 - 12);
    for (QLabel* l : {ui_->Label1, ui_->Label4})
        l->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    ui_->Label1->setMinimumWidth(225);
    // The warning before a power action takes room only while it is shown.
    ui_->warningBand->hide();
    ui_->statusLine->hide();
    // 284 x 160 at the standard font; a larger font or a long translation
    // grows the window instead of cutting it.
    if (const int missing = 160 - sizeHint().height(); missing > 0)
        ui_->Label8->setMinimumHeight(ui_->Label8->sizeHint().height() + missing);
    // What a measured condition waits for takes the big time's place and room.
    ui_->statusLine->setFixedWidth(ui_->Label8->minimumWidth());
    ui_->statusLine->setMinimumHeight(std::max(ui_->Label8->minimumHeight(), ui_->Label8->sizeHint().height()));
    ui_->SpeedButton6->setIcon(picture(Picture::Close));
    ui_->SpeedButton1->setIcon(picture(Picture::Minimize));
    ui_->SpeedButton2->setIcon(picture(Picture::ToTray));
    ui_->SpeedButton5->setIcon(picture(Picture::StopSound));
    ui_->SpeedButton4->setIcon(picture(Picture::Pause));
    ui_->SpeedButton7->setIcon(picture(Picture::QuietOff));

    connect(ui_->SpeedButton4, &QToolButton::clicked, this, &CountdownWindow::pauseClicked);
    connect(ui_->btn_przerwij, &QPushButton::clicked, this, &CountdownWindow::abortClicked);
    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &CountdownWindow::toTaskbarClicked);
    connect(ui_->SpeedButton2, &QToolButton::clicked, this, &CountdownWindow::toTrayClicked);
    connect(ui_->SpeedButton5, &QToolButton::clicked, this, &CountdownWindow::stopSoundClicked);
    connect(ui_->SpeedButton6, &QToolButton::clicked, this, &CountdownWindow::closeAppClicked);
    connect(ui_->SpeedButton7, &QToolButton::clicked, this, &CountdownWindow::quietClicked);
    connect(ui_->SpeedButton10, &QToolButton::clicked, this, &CountdownWindow::stopwatchResetClicked);
    connect(ui_->CheckBox1, &QCheckBox::clicked, this, &CountdownWindow::stayOnTopClicked);
    connect(ui_->postponeButton, &QPushButton::clicked, this, &CountdownWindow::postponeClicked);

    // The window's keys come before its controls see them.
    installEventFilter(this);
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);

    moveSettled_.setSingleShot(true);
    moveSettled_.setInterval(300);
    connect(&moveSettled_, &QTimer::timeout, this, &CountdownWindow::moveEnded);
}

CountdownWindow::~CountdownWindow() = default;

void CountdownWindow::render(const engine::CountdownScreen& s)
{
    setEnabled(s.enabled);
    // The headline and the path are fitted to the window only when their
    // texts change (or the labels resize): not on every tick.
    engine::LabelView headline = s.label1;
    const bool newHeadline = displayText(headline.text) != label1Text_;
    if (!newHeadline)
        headline.text = ui_->Label1->text();
    showLabel(*ui_->Label1, headline);
    if (newHeadline) {
        label1Text_ = ui_->Label1->text();
        fitHeadline();
    }
    engine::LabelView path = s.label4;
    const bool newPath = displayText(path.text) != label4Text_;
    if (!newPath)
        path.text = ui_->Label4->text();
    showLabel(*ui_->Label4, path);
    if (newPath) {
        label4Text_ = ui_->Label4->text();
        elidePath();
    }
    showLabel(*ui_->Label8, s.label8);
    showLabel(*ui_->statusLine, s.statusLine);
    showLabel(*ui_->Label5, s.label5);
    showLabel(*ui_->Label6, s.label6);
    ui_->XiProgressBar1->setValue(std::clamp(s.progress, 0, 100));
    setHint(*ui_->XiProgressBar1, s.progressHint);

    showButton(*ui_->SpeedButton4, s.pauseButton);
    if (pauseShowsPlay_ != s.pauseShowsPlay) {
        pauseShowsPlay_ = s.pauseShowsPlay;
        ui_->SpeedButton4->setIcon(picture(s.pauseShowsPlay ? Picture::Play : Picture::Pause));
    }
    showButton(*ui_->btn_przerwij, s.abortButton);
    showButton(*ui_->SpeedButton1, s.toTaskbarButton);
    showButton(*ui_->SpeedButton2, s.toTrayButton);
    showButton(*ui_->SpeedButton5, s.stopSoundButton);
    showButton(*ui_->SpeedButton6, s.closeAppButton);
    showButton(*ui_->SpeedButton7, s.quietButton);
    if (quietShowsSuppressed_ != s.quietShowsSuppressed) {
        quietShowsSuppressed_ = s.quietShowsSuppressed;
        ui_->SpeedButton7->setIcon(picture(s.quietShowsSuppressed ? Picture::QuietOn : Picture::QuietOff));
    }
    showButton(*ui_->SpeedButton10, s.stopwatchResetButton);
    showButton(*ui_->CheckBox1, s.stayOnTopBox);
    ui_->CheckBox1->setChecked(s.stayOnTopChecked);

    showLabel(*ui_->warningLine, s.warningLine);
    showButton(*ui_->postponeButton, s.postponeButton);
    ui_->warningBand->setVisible(s.warningLine.visible || s.postponeButton.visible);
}

void CountdownWindow::fitHeadline()
{
    QLabel& label = *ui_->Label1;
    const QFontMetrics metrics = label.fontMetrics();
    const int width = std::max(label.contentsRect().width(), label.minimumWidth());
    QString shown = label1Text_;
    if (metrics.horizontalAdvance(shown) > width && !shown.contains(QLatin1Char('\n'))) {
        QTextLayout layout(shown, label.font());
        layout.beginLayout();
        QTextLine first = layout.createLine();
        first.setLineWidth(width);
        layout.endLayout();
        const int cut = first.textLength();
        shown = shown.left(cut).trimmed() + QLatin1Char('\n')
                + metrics.elidedText(shown.mid(cut).trimmed(), Qt::ElideRight, width);
    }
    if (label.text() != shown)
        label.setText(shown);
}

void CountdownWindow::elidePath()
{
    QLabel& label = *ui_->Label4;
    const QString shown = label.fontMetrics().elidedText(label4Text_, Qt::ElideMiddle, label.contentsRect().width());
    if (label.text() != shown)
        label.setText(shown);
}

bool CountdownWindow::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_->Label4 && event->type() == QEvent::Resize)
        elidePath();
    if (watched == ui_->Label1 && event->type() == QEvent::Resize)
        fitHeadline();
    if (event->type() == QEvent::KeyPress && isEnabled()) {
        if (auto key = countdownKey(*static_cast<QKeyEvent*>(event))) {
            Q_EMIT keyPressed(*key);
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void CountdownWindow::closeEvent(QCloseEvent* event)
{
    // Only an abort, the window mode or the end of the run hide the window.
    event->ignore();
}

void CountdownWindow::changeEvent(QEvent* event)
{
    QWidget::changeEvent(event);
    if (event->type() != QEvent::WindowStateChange)
        return;
    Q_EMIT windowStateChanged();
    if (isMinimized())
        Q_EMIT minimized();
}

void CountdownWindow::moveEvent(QMoveEvent* event)
{
    QWidget::moveEvent(event);
    if (isVisible() && event->spontaneous())
        moveSettled_.start();
}

}  // namespace zt::app::run
