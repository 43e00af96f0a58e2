/*
 * Shows two lists in a dialog, credits with web addresses and languages with flags, from rows that
 * the about texts supply. The constructor sets up the form and derives the column widths from the
 * credit rows; the rows themselves are built again at each showing, and the window is then resized
 * to them. Captions come from applyTexts, so the owner has to call it before showing the window
 * and again after a language change.
 */
#include "app/dialogs/contributors_window.h"

#include "i18n/catalogue.h"
#include "services/about_texts.h"
#include "ui_contributors_window.h"

#include <QHeaderView>
#include <QIcon>
#include <QStyle>

// The icons are in a static library: their resource is registered by hand.
static void initDialogResources()
{
    // The macro declares an external function, so it has to be expanded outside any namespace.
    Q_INIT_RESOURCE(dialogs);
}

namespace zt::app {

namespace {

// Indexed by CreditRow::icon: 0 library, 1 tool, 2 platform. fillLists passes the length 3 by
// hand, so both change together.
const char* const kCreditIcons[] = {":/dialogs/icons/library.svg", ":/dialogs/icons/tool.svg",
                                    ":/dialogs/icons/platform.svg"};
const char* const kLanguageIcons[] = {":/dialogs/icons/flag_pl.svg", ":/dialogs/icons/flag_en.svg",
                                      ":/dialogs/icons/flag_nl.svg", ":/dialogs/icons/flag_es.svg"};

// An index out of range, such as -1 or count itself, gives an empty icon instead of a read past
// the array.
QIcon iconAt(const char* const* icons, int count, int index)
{
    return index >= 0 && index < count ? QIcon(QString::fromLatin1(icons[index])) : QIcon();
}

}  // namespace

ContributorsWindow::ContributorsWindow(QWidget* parent)
    : QDialog(parent)
    , ui_(std::make_unique<Ui::ContributorsWindow>())
{
    initDialogResources();
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);

    QTreeWidget* credits = ui_->VirtualStringTree1;
    credits->setHeaderLabels({QStringLiteral("Name or nick"), QStringLiteral("Web page")});
    QTreeWidget* languages = ui_->VirtualStringTree2;
    languages->setHeaderLabels({QStringLiteral("Name or nick")});
    // Columns of at least 160 pixels, wider where an entry needs it.
    int nameWidth = 160, addressWidth = 160;
    // Room for the icon and margins: with 16-pixel icons the padding is 48, so a name 130 pixels
    // wide makes the column 178, while one of 100 stays at 160.
    const int padding = style()->pixelMetric(QStyle::PM_SmallIconSize) + 32;
    for (const services::CreditRow& row : services::creditRows()) {
        nameWidth = std::max(nameWidth, fontMetrics().horizontalAdvance(row.name) + padding);
        addressWidth = std::max(addressWidth, fontMetrics().horizontalAdvance(row.address) + 24);
    }
    credits->setColumnWidth(0, nameWidth);
    credits->setColumnWidth(1, addressWidth);
    credits->setMinimumWidth(nameWidth + addressWidth + 2 * credits->frameWidth());
    languages->setMinimumWidth(credits->minimumWidth());
    credits->header()->setStretchLastSection(true);
    connect(ui_->BitBtn1, &QPushButton::clicked, this, &QDialog::accept);
}

ContributorsWindow::~ContributorsWindow() = default;

void ContributorsWindow::applyTexts(const i18n::Catalogue& catalogue)
{
    setWindowTitle(catalogue.text(QStringLiteral("001692")));
    ui_->Label1->setText(catalogue.text(QStringLiteral("001694")));
    ui_->Label2->setText(catalogue.text(QStringLiteral("001693")));
}

void ContributorsWindow::showEvent(QShowEvent* event)
{
    fillLists();
    // The window took its size before the lists knew their heights; without
    // this the first showing overlaps the second list with the first.
    adjustSize();
    QDialog::showEvent(event);
}

void ContributorsWindow::fillLists()
{
    QTreeWidget* credits = ui_->VirtualStringTree1;
    credits->clear();
    for (const services::CreditRow& row : services::creditRows()) {
        auto* item = new QTreeWidgetItem(credits, {row.name, row.address});
        item->setIcon(0, iconAt(kCreditIcons, 3, row.icon));
    }
    QTreeWidget* languages = ui_->VirtualStringTree2;
    languages->clear();
    for (const services::LanguageRow& row : services::languageRows()) {
        auto* item = new QTreeWidgetItem(languages, {row.name});
        item->setIcon(0, iconAt(kLanguageIcons, 4, row.icon));
    }
    // Each list is as tall as its rows, so neither scrolls nor trails empty space.
    for (QTreeWidget* list : {credits, languages}) {
        const int header = list->isHeaderHidden() ? 0 : list->header()->sizeHint().height();
        // The first row's hint stands for all rows: a 24-pixel header, five rows of 18 and a frame
        // of 1 give 24 + 90 + 2 = 116.
        list->setFixedHeight(header + list->topLevelItemCount() * list->sizeHintForRow(0) + 2 * list->frameWidth());
    }
}

}  // namespace zt::app
