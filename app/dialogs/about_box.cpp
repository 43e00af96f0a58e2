/*
 * Shows the program's fixed facts, set once in the constructor, together with translated labels
 * and links that are set again at each opening. The click handlers are connected once and read the
 * stored links when clicked, so they follow whatever the latest showAbout call supplied. The
 * contributors window is made on first demand and takes its texts from the catalogue remembered by
 * that same call.
 */
#include "app/dialogs/about_box.h"

#include "app/dialogs/contributors_window.h"
#include "app/dialogs/hover_link.h"
#include "i18n/catalogue.h"
#include "services/about_texts.h"
#include "ui_about_box.h"

#include <QApplication>

namespace zt::app {

AboutBox::AboutBox(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::AboutBox>())
{
    ui_->setupUi(this);
    // CustomizeWindowHint turns off the default window decorations, so only the title and the
    // close button named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);

    const services::AboutTexts texts = services::aboutTexts();
    QFont bold = ui_->Label1->font();
    bold.setBold(true);
    bold.setPointSizeF(bold.pointSizeF() * 1.5);
    ui_->Label1->setFont(bold);
    ui_->Label1->setText(texts.programName);
    ui_->Label3->setText(texts.versionLine);
    ui_->Label5->setText(texts.licenceKind);
    ui_->Label6->setText(texts.author);
    // Without an application icon the picture's label is hidden rather than left as an empty
    // space.
    const QIcon icon = QApplication::windowIcon();
    if (icon.isNull())
        ui_->Image1->hide();
    else
        ui_->Image1->setPixmap(icon.pixmap(48, 48));

    new HoverLink(ui_->Label9, [this] {
        // The opener is an optional callback; calling an empty std::function would throw.
        if (links_.open)
            links_.open(ui_->Label9->text());
    });
    new HoverLink(ui_->Label15, [this] {
        if (links_.open)
            links_.open(links_.suggestionsMail);
    });
    connect(ui_->SpeedButton1, &QPushButton::clicked, this, [this] {
        if (links_.open)
            links_.open(links_.homePage);
    });
    connect(ui_->SpeedButton3, &QPushButton::clicked, this, [this] {
        if (links_.open)
            links_.open(links_.contactPage);
    });
    connect(ui_->SpeedButton2, &QPushButton::clicked, this, [this] { showContributors(); });
}

// Defined here, where Ui::AboutBox is a complete type, as the unique_ptr needs for deleting it.
AboutBox::~AboutBox() = default;

void AboutBox::showAbout(const i18n::Catalogue& catalogue, AboutLinks links)
{
    // Only the address is kept, so the catalogue must outlive any later click that opens the
    // contributors window.
    catalogue_ = &catalogue;
    links_ = std::move(links);
    const auto t = [&catalogue](const char* id) { return catalogue.text(QString::fromLatin1(id)); };
    setWindowTitle(t("001100"));
    ui_->Label2->setText(t("001101"));
    ui_->Label4->setText(t("001102"));
    ui_->Label8->setText(t("001103"));
    ui_->Label10->setText(t("001104"));
    ui_->Label7->setText(t("001105"));
    ui_->Label11->setText(t("001107"));
    ui_->Label12->setText(t("001108"));
    ui_->Label13->setText(t("001110"));
    ui_->SpeedButton3->setText(t("001106"));
    ui_->SpeedButton1->setText(t("001109"));
    ui_->SpeedButton2->setText(t("001692"));

    // The home page's caption, link and button appear or vanish together.
    const bool home = !links_.homePage.isEmpty();
    ui_->Label8->setVisible(home);
    ui_->Label9->setVisible(home);
    ui_->Label9->setText(links_.homePage);
    ui_->SpeedButton1->setVisible(home);
    ui_->SpeedButton3->setVisible(!links_.contactPage.isEmpty());
    // Keeps what stands between the first colon and the question mark: "mailto:NAME?subject=X" is
    // shown as "NAME", while the click still opens the whole link. An empty link gives an empty
    // name, which hides the line.
    const QString mailbox = links_.suggestionsMail.section(QLatin1Char(':'), 1).section(QLatin1Char('?'), 0, 0);
    ui_->Label15->setVisible(!mailbox.isEmpty());
    ui_->Label15->setText(mailbox);
    // The invitation lines wrap at a readable width rather than stretching the box.
    const int width = fontMetrics().averageCharWidth() * 60;
    for (QLabel* line : {ui_->Label7, ui_->Label11, ui_->Label12, ui_->Label13})
        line->setMinimumWidth(width);

    // Created at its size (see OptionsDialog::openDialog).
    adjustSize();
    show();
    raise();
    activateWindow();
}

// Needs an earlier showAbout, which sets the catalogue. The window is a child of this box and is
// reused, so its texts are applied at each opening to follow a change of language.
void AboutBox::showContributors()
{
    if (!contributors_)
        contributors_ = new ContributorsWindow(this);
    contributors_->applyTexts(*catalogue_);
    contributors_->adjustSize();
    contributors_->show();
    contributors_->raise();
    contributors_->activateWindow();
}

}  // namespace zt::app
