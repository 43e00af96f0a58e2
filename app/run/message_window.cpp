/*
 * Shows a text message in a window that holds it twice, in Label1 and in Memo1, with one of the
 * two displayed. Each render call refreshes captions, hints and button visibility, and when the
 * window goes from hidden to shown it also reads the display options from the INI file and fills
 * Memo1. Clicks on finish, abort and stop sound go out through the signals of ResultWindowFrame,
 * while copying is done here.
 */
#include "app/run/message_window.h"

#include "app/run/run_icons.h"
#include "app/run/run_widgets.h"
#include "storage/ini_file.h"
#include "ui_message_window.h"

#include <QAction>
#include <QClipboard>
#include <QGuiApplication>

namespace zt::app::run {

MessageWindow::MessageWindow(QString configFolder, QWidget* parent)
    : ResultWindowFrame(parent)
    , ui_(std::make_unique<Ui::MessageWindow>())
    , configFolder_(std::move(configFolder))
{
    ui_->setupUi(this);
    applyBackground();
    ui_->Memo1->setVisible(false);
    // The options button stays hidden: the options are changed in the INI file.
    ui_->SpeedButton7->setVisible(false);
    ui_->SpeedButton1->setIcon(picture(Picture::Close));
    ui_->SpeedButton3->setIcon(picture(Picture::Copy));
    ui_->SpeedButton5->setIcon(picture(Picture::StopSound));
    ui_->SpeedButton5->setVisible(false);
    ui_->SpeedButton2->setDefault(true);
    auto* copy = new QAction(this);
    copy->setObjectName(QStringLiteral("Kopiujtekst1"));
    // render sets this item's text through actions().constFirst(), so it has to stay Label1's
    // first action.
    ui_->Label1->addAction(copy);
    connect(copy, &QAction::triggered, this, &MessageWindow::copyText);
    connect(ui_->SpeedButton3, &QToolButton::clicked, this, &MessageWindow::copyText);
    connect(ui_->SpeedButton2, &QPushButton::clicked, this, &ResultWindowFrame::finishClicked);
    connect(ui_->SpeedButton1, &QToolButton::clicked, this, &ResultWindowFrame::abortClicked);
    connect(ui_->SpeedButton5, &QToolButton::clicked, this, &ResultWindowFrame::stopSoundClicked);
}

MessageWindow::~MessageWindow() = default;

void MessageWindow::render(const engine::ResultWindowView& window, const actions::MessageWindowContent& c,
                           const QString& copyHint, const QString& stopSoundHint)
{
    setWindowTitle(c.caption);
    showLabel(*ui_->Label1, c.label1);
    ui_->SpeedButton2->setText(c.finishCaption);
    setHint(*ui_->SpeedButton1, c.abortHint);
    ui_->SpeedButton1->setVisible(window.abortVisible);
    setHint(*ui_->SpeedButton3, copyHint);
    setHint(*ui_->SpeedButton7, c.optionsHint);
    setHint(*ui_->SpeedButton5, stopSoundHint);
    ui_->SpeedButton5->setVisible(c.stopSoundVisible);
    ui_->Label1->actions().constFirst()->setText(c.copyItem);
    // Tested before present, while isVisible still tells the previous state. An edit of the INI
    // file therefore takes effect the next time the window appears, not while it is open.
    if (window.visible && !isVisible()) {
        applyOptions();
        ui_->Memo1->setPlainText(displayText(c.label1.text));
    }
    present(window.visible);
}

void MessageWindow::applyOptions()
{
    // A missing or unreadable file leaves the defaults.
    const storage::IniFile ini(configFolder_ + QStringLiteral("/000003.ini"));
    const QString section = QStringLiteral("Settings");
    // Only the exact value "1" switches an option on; "true" or "yes" counts as off. A missing key
    // takes its fallback, so an empty file gives no added bold, the label instead of the text box,
    // and centring on.
    auto on = [&](const char* key, const char* fallback) {
        return ini.readString(section, QLatin1String(key), QLatin1String(fallback)) == QLatin1String("1");
    };
    const bool bold = on("UseBoldFonts", "0");
    const bool textBox = on("ShowMessageInTextbox", "0");
    const bool centred = on("ShowTextAsCenteredInTextbox", "1");

    // A failed TextAndSound report is already bold; the option adds bold, never removes it.
    QFont f = ui_->Label1->font();
    if (bold) {
        f.setBold(true);
        ui_->Label1->setFont(f);
    }
    QFont memoFont = ui_->Memo1->font();
    // Set both ways, so the box loses its bold again once the option is off.
    memoFont.setBold(bold);
    ui_->Memo1->setFont(memoFont);
    ui_->Memo1->setVisible(textBox);
    ui_->Label1->setVisible(!textBox);
    // The alignment goes into the document's default option, which covers paragraphs without an
    // alignment of their own.
    QTextOption option = ui_->Memo1->document()->defaultTextOption();
    option.setAlignment(centred ? Qt::AlignHCenter : Qt::AlignLeft);
    ui_->Memo1->document()->setDefaultTextOption(option);
    // Nothing inside holds the focus: the finish button is one Tab away.
    if (QWidget* focused = focusWidget())
        focused->clearFocus();
}

// Takes the text from Label1 even while Memo1 is displayed, since a hidden label keeps its text; a
// selection made in the box plays no part.
void MessageWindow::copyText()
{
    if (QClipboard* clipboard = QGuiApplication::clipboard())
        clipboard->setText(ui_->Label1->text());
}

}  // namespace zt::app::run
