#include "app/run/countdown_window.h"

#include "app/run/run_icons.h"
#include "app/run/run_widgets.h"
#include "ui_countdown_window.h"

#include <QAbstractButton>
#include <QCloseEvent>
#include <QFontMetricsF>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QTextLayout>
#include <algorithm>
#include <optional>

namespace zt::app::run {

// The big time's place in the window's layout. A label in a layout has the
// whole window laid out again for every new text, a second's tick, although a
// time of the same form takes the same room. The label sits in this slot,
// outside the layout; the slot stands for it there with the label's own sizes
// and tells the layout only when those change.
class BigTimeSlot : public QWidget {
public:
    // Takes the label's place in `window`'s layout.
    BigTimeSlot(QLabel& label, QWidget& window)
        : QWidget(&window)
        , label_(label)
    {
        setSizePolicy(label.sizePolicy());
        setMinimumSize(label.minimumSize());
        setMaximumSize(label.maximumSize());
        // Replaced first: a child leaving the window leaves its layout too.
        delete window.layout()->replaceWidget(&label, this);
        label.setParent(this);
        label.setGeometry(rect());
        follow();
    }

    QSize sizeHint() const override { return hint_; }
    QSize minimumSizeHint() const override { return minimumHint_; }

    // Whether the label's sizes stay as they are when its text goes from
    // `before` to `after`: the same text, or the same form (digits in the
    // same places, the rest alike) in a font whose digits all take the same
    // room, also beside each other and beside the colon.
    bool keepsSize(const QString& before, const QString& after) const
    {
        if (before == after)
            return true;
        if (!evenDigits_ || before.size() != after.size())
            return false;
        for (qsizetype i = 0; i < before.size(); ++i) {
            const QChar b = before[i];
            const QChar a = after[i];
            if (b != a && !(isDigit(b) && isDigit(a)))
                return false;
        }
        return true;
    }

    // Where the label's text changes from `before` to `after`, two texts of
    // the same form (keepsSize): the changed characters with a digit's room
    // on either side for glyphs that reach past their advance; the whole
    // label when the text is not simply centred from left to right.
    QRect changedArea(const QString& before, const QString& after) const
    {
        const QRect whole = label_.rect();
        if ((label_.alignment() & Qt::AlignHorizontal_Mask) != Qt::AlignHCenter || label_.margin() != 0
            || label_.indent() > 0 || label_.layoutDirection() != Qt::LeftToRight || before.size() != after.size())
            return whole;
        qsizetype first = 0;
        while (first < before.size() && before[first] == after[first])
            ++first;
        qsizetype last = before.size() - 1;
        while (last > first && before[last] == after[last])
            --last;
        if (first == before.size())
            return {};
        // Advances of digits and colons add up (keepsSize holds only then):
        // no text needs shaping here.
        const auto advance = [this](const QString& text, qsizetype count) -> std::optional<qreal> {
            qreal sum = 0;
            for (qsizetype i = 0; i < count; ++i) {
                if (text[i] == QLatin1Char(':'))
                    sum += colonAdvance_;
                else if (isDigit(text[i]))
                    sum += digitAdvance_;
                else
                    return std::nullopt;
            }
            return sum;
        };
        const std::optional<qreal> width = advance(before, before.size());
        if (!width || !evenDigits_)
            return whole;
        const qreal left = QRectF(label_.contentsRect()).center().x() - *width / 2;
        const qreal room = digitAdvance_;
        const qreal from = left + *advance(before, first) - room;
        const qreal to = left + *advance(before, last + 1) + room;
        return QRectF(from, whole.top(), to - from, whole.height()).toAlignedRect() & whole;
    }

    // Takes the label's sizes again, after a change that may have moved them.
    void follow()
    {
        followPending_ = false;
        if (label_.font() != measuredFont_) {
            measuredFont_ = label_.font();
            evenDigits_ = digitsTakeEvenRoom(measuredFont_);
        }
        const QSize hint = label_.sizeHint();
        const QSize minimumHint = label_.minimumSizeHint();
        if (hint == hint_ && minimumHint == minimumHint_)
            return;
        hint_ = hint;
        minimumHint_ = minimumHint;
        updateGeometry();
    }

    // The label's font or style changed: its sizes are taken once it has
    // settled them.
    void followLater() { followPending_ = true; }

protected:
    bool event(QEvent* event) override
    {
        // The label asks for a layout on every text; the slot has none.
        if (event->type() == QEvent::LayoutRequest) {
            if (followPending_)
                follow();
            return true;
        }
        return QWidget::event(event);
    }

    void showEvent(QShowEvent* event) override
    {
        QWidget::showEvent(event);
        if (followPending_)
            follow();
    }

    void resizeEvent(QResizeEvent* event) override
    {
        QWidget::resizeEvent(event);
        label_.setGeometry(rect());
    }

private:
    static bool isDigit(QChar c) { return c >= QLatin1Char('0') && c <= QLatin1Char('9'); }

    bool digitsTakeEvenRoom(const QFont& font)
    {
        const QFontMetricsF metrics(font);
        const QString marks = QStringLiteral("0123456789:");
        const qreal digit = metrics.horizontalAdvance(QLatin1Char('0'));
        digitAdvance_ = digit;
        colonAdvance_ = metrics.horizontalAdvance(QLatin1Char(':'));
        for (QChar a : marks) {
            const qreal first = metrics.horizontalAdvance(a);
            if (isDigit(a) && first != digit)
                return false;
            for (QChar b : marks) {
                if (metrics.horizontalAdvance(QString(a) + b) != first + metrics.horizontalAdvance(b))
                    return false;
            }
        }
        return true;
    }

    QLabel& label_;
    QSize hint_;
    QSize minimumHint_;
    QFont measuredFont_;
    bool evenDigits_ = false;
    qreal digitAdvance_ = 0;
    qreal colonAdvance_ = 0;
    bool followPending_ = false;
};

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
    // Label8 leaves the layout for its slot, which takes its place and sizes.
    bigTimeSlot_ = new BigTimeSlot(*ui_->Label8, *this);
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
    using Screen = engine::CountdownScreen;
    const auto changed = [&](auto Screen::*part) { return !shown_ || !(s.*part == (*shown_).*part); };
    setEnabled(s.enabled);
    // The headline and the path are fitted to the window only when their
    // texts change (or the labels resize): not on every tick.
    if (changed(&Screen::label1))
        showFittedLabel(*ui_->Label1, s.label1, label1Text_, &CountdownWindow::fitHeadline);
    if (changed(&Screen::label4))
        showFittedLabel(*ui_->Label4, s.label4, label4Text_, &CountdownWindow::elidePath);
    if (changed(&Screen::label8)) {
        QLabel& big = *ui_->Label8;
        const QString before = big.text();
        const QString after = displayText(s.label8.text);
        const bool bigTimeKeepsSize = bigTimeSlot_->keepsSize(before, after);
        engine::LabelView sameText = s.label8;
        if (shown_)
            sameText.text = shown_->label8.text;
        if (bigTimeKeepsSize && shown_ && sameText == shown_->label8 && big.isVisible()) {
            // A new second: only the characters that changed are painted
            // again, not the whole big text.
            const QRect area = bigTimeSlot_->changedArea(before, after);
            big.setAttribute(Qt::WA_UpdatesDisabled, true);
            big.setText(after);
            big.setAttribute(Qt::WA_UpdatesDisabled, false);
            big.update(area);
        } else {
            showLabel(big, s.label8);
            if (!bigTimeKeepsSize)
                bigTimeSlot_->follow();
            bigTimeSlot_->setVisible(s.label8.visible);
        }
    }
    const std::pair<engine::LabelView Screen::*, QLabel*> labels[] = {
        {&Screen::statusLine, ui_->statusLine},
        {&Screen::label5, ui_->Label5},
        {&Screen::label6, ui_->Label6},
        {&Screen::warningLine, ui_->warningLine},
    };
    for (const auto& [part, label] : labels) {
        if (changed(part))
            showLabel(*label, s.*part);
    }
    ui_->XiProgressBar1->setValue(std::clamp(s.progress, 0, 100));
    if (changed(&Screen::progressHint))
        setHint(*ui_->XiProgressBar1, s.progressHint);

    const std::pair<engine::ButtonView Screen::*, QAbstractButton*> buttons[] = {
        {&Screen::pauseButton, ui_->SpeedButton4},
        {&Screen::abortButton, ui_->btn_przerwij},
        {&Screen::toTaskbarButton, ui_->SpeedButton1},
        {&Screen::toTrayButton, ui_->SpeedButton2},
        {&Screen::stopSoundButton, ui_->SpeedButton5},
        {&Screen::closeAppButton, ui_->SpeedButton6},
        {&Screen::quietButton, ui_->SpeedButton7},
        {&Screen::stopwatchResetButton, ui_->SpeedButton10},
        {&Screen::stayOnTopBox, ui_->CheckBox1},
        {&Screen::postponeButton, ui_->postponeButton},
    };
    for (const auto& [part, button] : buttons) {
        if (changed(part))
            showButton(*button, s.*part);
    }
    if (pauseShowsPlay_ != s.pauseShowsPlay) {
        pauseShowsPlay_ = s.pauseShowsPlay;
        ui_->SpeedButton4->setIcon(picture(s.pauseShowsPlay ? Picture::Play : Picture::Pause));
    }
    if (quietShowsSuppressed_ != s.quietShowsSuppressed) {
        quietShowsSuppressed_ = s.quietShowsSuppressed;
        ui_->SpeedButton7->setIcon(picture(s.quietShowsSuppressed ? Picture::QuietOn : Picture::QuietOff));
    }
    // A click toggles the box itself: it shows what the run says again.
    ui_->CheckBox1->setChecked(s.stayOnTopChecked);
    ui_->warningBand->setVisible(s.warningLine.visible || s.postponeButton.visible);
    shown_ = s;
}

void CountdownWindow::showFittedLabel(QLabel& label, const engine::LabelView& view, QString& fullText,
                                      void (CountdownWindow::*fit)())
{
    // The label keeps its fitted form while the full text stays the same.
    engine::LabelView shown = view;
    const bool newText = displayText(shown.text) != fullText;
    if (!newText)
        shown.text = label.text();
    showLabel(label, shown);
    if (newText) {
        fullText = label.text();
        (this->*fit)();
    }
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
    if (watched == ui_->Label8 && bigTimeSlot_
        && (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange
            || event->type() == QEvent::ContentsRectChange))
        bigTimeSlot_->followLater();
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
