/*
 * Moves settings between the shared StartupState and the controls of a modal dialog. openDialog
 * writes the captions, fills the controls and shows the window, and showEvent then adjusts the
 * language names. confirm collects the controls into a copy of the store, saves it, and only then
 * updates the live state and calls the owner back; reject drops the edits. The event filter on the
 * child controls routes Enter, Esc and clicks on the colour swatch. The swatch's value lives in
 * shapeColour_, since its palette is for display only.
 */
#include "app/dialogs/options_dialog.h"

#include "app/dialogs/pickers.h"
#include "app/plain_text.h"
#include "engine/power_warning.h"
#include "i18n/language_choice.h"
#include "storage/colour_text.h"
#include "ui_options_dialog.h"

#include <QDir>
#include <QFileInfo>
#include <QKeyEvent>
#include <QMessageBox>

namespace zt::app {

namespace {

// Stored colours keep red in the lowest byte, then green, then blue: 0x0080FF becomes red 255,
// green 128, blue 0.
QColor toQColor(std::uint32_t colour)
{
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

// Inverse of toQColor; alpha is dropped, so the top byte is 0.
std::uint32_t fromQColor(const QColor& colour)
{
    return std::uint32_t(colour.red()) | (std::uint32_t(colour.green()) << 8) | (std::uint32_t(colour.blue()) << 16);
}

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// A row sets the caption of the named control, or its tooltip when hint is true. A control that
// needs both has two rows, as warnBeforePowerBox does.
struct ControlText {
    const char* control;
    const char* id;
    bool hint = false;
};

// Captions and hints of the dialog, by control.
constexpr ControlText kTexts[] = {
    {"fm_opcje", "000100"},     {"GroupBox2", "000101"},    {"GroupBox4", "000102"},
    {"RadioButton6", "000103"}, {"RadioButton7", "000104"}, {"SpeedButton3", "000107"},
    {"Panel2", "000140"},       {"Panel3", "000141"},       {"Label1", "000113"},
    {"BitBtn3", "000105"},      {"GroupBox3", "000116"},    {"CheckBox1", "000115"},
    {"CheckBox2", "000117"},    {"CheckBox3", "000125"},    {"CheckBox4", "000126"},
    {"CheckBox5", "000122"},    {"CheckBox6", "001619"},    {"CheckBox8", "001630"},
    {"CheckBox7", "001620"},    {"Shape1", "001621", true}, {"SpeedButton4", "001622", true},
    {"CheckBox9", "001700"},    {"BitBtn1", "000110"},      {"BitBtn2", "000111"},
    {"warnBeforePowerBox", "001944"}, {"warnBeforePowerBox", "001946", true}, {"warningLeadLabel", "001945"},
};

}  // namespace

OptionsDialog::OptionsDialog(OptionsContext context, QWidget* parent)
    : QDialog(parent)
    , context_(std::move(context))
    , ui_(std::make_unique<Ui::OptionsDialog>())
{
    ui_->setupUi(this);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setWindowModality(Qt::WindowModal);

    QPalette warning = ui_->Panel2->palette();
    warning.setColor(QPalette::WindowText, Qt::red);
    for (QLabel* panel : {ui_->Panel2, ui_->Panel3})
        panel->setPalette(warning);
    // The swatch shows its colour through the palette's Window role, which is painted only with
    // the background fill on.
    ui_->Shape1->setAutoFillBackground(true);
    ui_->Shape1->installEventFilter(this);
    // The spin box also clamps to this range in setValue, so a stored number outside it is shown
    // as the nearest limit.
    ui_->warningLeadEdit->setRange(engine::PowerWarningSettings::kMinLeadSeconds,
                                   engine::PowerWarningSettings::kMaxLeadSeconds);

    // Switching one radio button on switches the other off, and both emit toggled. Acting on the
    // "on" signal alone keeps the button going off from enabling its own controls again.
    connect(ui_->RadioButton6, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseScreenshotKind(true);
    });
    connect(ui_->RadioButton7, &QRadioButton::toggled, this, [this](bool on) {
        if (on)
            chooseScreenshotKind(false);
    });
    connect(ui_->CheckBox7, &QCheckBox::toggled, this, [this] { syncColourControls(); });
    connect(ui_->SpeedButton1, &QToolButton::clicked, this, [this] { chooseFile(); });
    connect(ui_->SpeedButton2, &QToolButton::clicked, this, [this] { chooseFolder(); });
    connect(ui_->SpeedButton3, &QPushButton::clicked, this, [this] { openScreenshotFolder(); });
    connect(ui_->SpeedButton4, &QToolButton::clicked, this,
            [this] { setShapeColour(storage::kDefaultInputColour); });
    connect(ui_->BitBtn1, &QPushButton::clicked, this, [this] { confirm(); });
    connect(ui_->BitBtn2, &QPushButton::clicked, this, [this] { reject(); });

    // Enter anywhere confirms and Esc anywhere cancels, whichever control has the focus.
    for (QWidget* child : findChildren<QWidget*>())
        child->installEventFilter(this);
}

OptionsDialog::~OptionsDialog() = default;

// Empties the old captions, then writes those of the current catalogue. Returns false when a
// control of the table is not found or has no caption to set; the remaining rows are still
// applied.
bool OptionsDialog::applyTexts()
{
    const i18n::Catalogue& catalogue = context_.state.catalogue;
    // The three excluded buttons get no caption from the table, so blanking them would lose the
    // text the form gave them.
    for (QAbstractButton* button : findChildren<QAbstractButton*>())
        if (button != ui_->SpeedButton1 && button != ui_->SpeedButton2 && button != ui_->SpeedButton4)
            button->setText(QString());
    for (QGroupBox* group : findChildren<QGroupBox*>())
        group->setTitle(QString());
    for (QLabel* label : findChildren<QLabel*>())
        label->setText(QString());
    ui_->Edit1->clear();
    ui_->Edit2->clear();
    ui_->ComboBox1->clear();

    bool complete = true;
    for (const ControlText& t : kTexts) {
        const QString name = QString::fromLatin1(t.control);
        const QString text = catalogue.text(QString::fromLatin1(t.id));
        // findChild searches the children only, so the dialog's own row has to be matched by
        // object name first.
        QWidget* widget = name == objectName() ? this : findChild<QWidget*>(name);
        if (!widget) {
            complete = false;
            continue;
        }
        if (t.hint)
            widget->setToolTip(text);
        else if (widget == this)
            setWindowTitle(text);
        else if (auto* button = qobject_cast<QAbstractButton*>(widget))
            button->setText(text);
        else if (auto* group = qobject_cast<QGroupBox*>(widget))
            group->setTitle(text);
        else if (auto* label = qobject_cast<QLabel*>(widget))
            label->setText(text);
        else
            complete = false;
    }
    ui_->SpeedButton1->setToolTip(catalogue.text(QStringLiteral("000105")));
    // These two controls have no caption for a screen reader, so they borrow their tooltips. The
    // loop above must have set those already.
    ui_->SpeedButton4->setAccessibleName(ui_->SpeedButton4->toolTip());
    ui_->Shape1->setAccessibleName(ui_->Shape1->toolTip());
    return complete;
}

void OptionsDialog::openDialog()
{
    StartupState& s = context_.state;
    storage::ConfigStore& config = s.config;
    const QColor fieldColour = toQColor(s.inputColour);
    for (QWidget* field : std::initializer_list<QWidget*>{ui_->Edit1, ui_->Edit2, ui_->ComboBox2, ui_->ComboBox1,
                                                          ui_->warningLeadEdit}) {
        QPalette palette = field->palette();
        palette.setColor(QPalette::Base, fieldColour);
        // Keeps the text readable on the chosen background: dark blue (0, 0, 128) has lightness 64
        // and gets white text, light yellow (255, 255, 200) about 227 and gets black.
        palette.setColor(QPalette::Text, fieldColour.lightness() < 128 ? Qt::white : Qt::black);
        field->setPalette(palette);
    }

    // Comes before the filling below because applyTexts also empties both path fields and
    // ComboBox1. A failure is reported, but the dialog still opens.
    if (!applyTexts()) {
        QString text = QStringLiteral(
            "An unexpected error occurred (LC18). Please report it to the Zentor Timer team through the contact "
            "form of the program's web site");
        text += context_.contactPage.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + context_.contactPage;
        PlainMessageBox box(QMessageBox::Critical, QStringLiteral("Zentor Timer"), text, QMessageBox::Yes, this);
        box.exec();
    }

    // In portable mode the two notices take the place of the path controls. The hidden fields are
    // still filled below, because confirm stores their text whichever mode is on.
    const bool portable = s.folders.portable;
    ui_->Panel2->setVisible(portable);
    ui_->Panel3->setVisible(portable);
    ui_->Edit1->setVisible(!portable);
    ui_->Edit2->setVisible(!portable);
    ui_->SpeedButton1->setVisible(!portable);
    ui_->SpeedButton2->setVisible(!portable);

    // An empty path is replaced in the live store itself, so both branches below can read it from
    // there.
    const QString kindKey = QStringLiteral("000001"), pathKey = QStringLiteral("000002");
    if (config.value(pathKey).isEmpty())
        config.set(pathKey, s.folders.screenshotFolder);
    // Neither choice when the kind is unknown, so OK leaves both keys alone.
    for (QRadioButton* radio : {ui_->RadioButton6, ui_->RadioButton7}) {
        // A checked radio button in an exclusive group refuses to be unchecked, so exclusivity is
        // lifted while the choice of the last opening is cleared.
        radio->setAutoExclusive(false);
        radio->setChecked(false);
        radio->setAutoExclusive(true);
    }
    if (config.value(kindKey) == QLatin1String("1")) {
        ui_->RadioButton6->setChecked(true);
        ui_->Edit1->setText(config.value(pathKey));
        chooseScreenshotKind(true);
    } else if (config.value(kindKey) == QLatin1String("2")) {
        ui_->RadioButton7->setChecked(true);
        ui_->Edit2->setText(config.value(pathKey));
        chooseScreenshotKind(false);
    }

    // Filled with the plain names first, so that the current language can be looked up by its
    // code; showEvent puts the final names over them by position.
    const QStringList languages = i18n::optionsLanguageList(false, s.folders.langFolder).entries;
    ui_->ComboBox2->clear();
    ui_->ComboBox2->addItems(languages);
    // A language the list does not offer stays unselected, and OK keeps it.
    ui_->ComboBox2->setCurrentIndex(i18n::languageEntryIndex(languages, s.catalogue.languageCode()));

    ui_->ComboBox1->addItems({s.catalogue.text(QStringLiteral("000130")), s.catalogue.text(QStringLiteral("000131"))});
    // Adding items to an empty combo box selects the first one; -1 takes that back.
    ui_->ComboBox1->setCurrentIndex(-1);

    fillFromStore();

    if (context_.stopStartTimers)
        context_.stopStartTimers();
    // Sized before the native window exists, so it is created at its size:
    // created at the default size and resized at once, a busy machine has shown
    // it stuck at that default, its contents squeezed into a corner.
    adjustSize();
    show();
    raise();
    activateWindow();
}

// Sets the controls that do not depend on the language or the portable mode. The window positions'
// options come from WindowPlacement, the rest from the store.
void OptionsDialog::fillFromStore()
{
    StartupState& s = context_.state;
    const storage::ConfigStore& config = s.config;
    const QString updateKey = QStringLiteral("000010");
    // A missing key counts as on. A value other than "1" or "0" leaves the box as it was.
    if (!config.contains(updateKey) || config.value(updateKey) == QLatin1String("1"))
        ui_->CheckBox1->setChecked(true);
    else if (config.value(updateKey) == QLatin1String("0"))
        ui_->CheckBox1->setChecked(false);
    ui_->CheckBox2->setChecked(config.isOn(QStringLiteral("000007")));
    ui_->CheckBox6->setChecked(config.isOn(QStringLiteral("000013")));
    ui_->CheckBox8->setChecked(config.isOn(QStringLiteral("000014")));
    ui_->CheckBox9->setChecked(config.isOn(QStringLiteral("000015")));

    // Without the switch's key the colour key is not looked at. With it, the stored colour is
    // shown even while the switch is off, and text that cannot be parsed gives the default colour.
    if (!config.contains(QStringLiteral("000011"))) {
        ui_->CheckBox7->setChecked(false);
        setShapeColour(storage::kDefaultInputColour);
    } else {
        ui_->CheckBox7->setChecked(config.isOn(QStringLiteral("000011")));
        setShapeColour(
            storage::colourFromText(config.value(QStringLiteral("000012"))).value_or(storage::kDefaultInputColour));
    }
    // Called directly because toggled is not emitted when setChecked changes nothing.
    syncColourControls();

    ui_->CheckBox3->setChecked(context_.placement.storedOption(PlacedWindow::Main));
    ui_->CheckBox4->setChecked(context_.placement.storedOption(PlacedWindow::Countdown));

    // The group's check box also disables the lead time, which a switched-off
    // warning keeps for later.
    const engine::PowerWarningSettings warning = engine::readPowerWarningSettings(config);
    ui_->warnBeforePowerBox->setChecked(warning.enabled);
    ui_->warningLeadEdit->setValue(warning.leadSeconds);
}

// Runs inside the show() of openDialog, after the list and the group title have been filled, so
// the names and the title set here win. Changing the text of an entry in place keeps the
// selection.
void OptionsDialog::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    const i18n::LanguageList list = i18n::optionsLanguageList(context_.spanishUser, context_.state.folders.langFolder);
    // Bounded by both lists, which are read separately from the language folder and may differ in
    // length.
    for (int i = 0; i < list.entries.size() && i < ui_->ComboBox2->count(); ++i)
        ui_->ComboBox2->setItemText(i, list.entries.at(i));
    if (list.groupCaption)
        ui_->GroupBox2->setTitle(*list.groupCaption);
}

void OptionsDialog::confirm()
{
    StartupState& s = context_.state;
    // The choices go to a copy first: nothing is applied unless it is on disk,
    // so a failed save neither looks applied nor vanishes at the next start.
    storage::ConfigStore config = s.config;
    // The first two characters of an entry are its language code, so the names set in showEvent
    // must keep them in front. With nothing selected, the stored code is carried over.
    const QString code = ui_->ComboBox2->currentIndex() >= 0 ? ui_->ComboBox2->currentText().left(2)
                                                             : config.value(QStringLiteral("000003"));
    config.set(QStringLiteral("000003"), code);
    if (ui_->RadioButton6->isChecked()) {
        config.set(QStringLiteral("000001"), QStringLiteral("1"));
        config.set(QStringLiteral("000002"), ui_->Edit1->text());
    } else if (ui_->RadioButton7->isChecked()) {
        config.set(QStringLiteral("000001"), QStringLiteral("2"));
        config.set(QStringLiteral("000002"), ui_->Edit2->text());
    }
    config.set(QStringLiteral("000004"), QString::number(ui_->ComboBox1->currentIndex()));
    config.set(QStringLiteral("000007"), flag(ui_->CheckBox2->isChecked()));
    config.set(QStringLiteral("000009"), flag(ui_->CheckBox5->isChecked()));
    config.set(QStringLiteral("000013"), flag(ui_->CheckBox6->isChecked()));
    config.set(QStringLiteral("000014"), flag(ui_->CheckBox8->isChecked()));
    config.set(QStringLiteral("000015"), flag(ui_->CheckBox9->isChecked()));
    // Switching the colour off leaves the colour key alone, so the next opening can still show the
    // last choice.
    if (ui_->CheckBox7->isChecked()) {
        config.set(QStringLiteral("000011"), QStringLiteral("1"));
        config.set(QStringLiteral("000012"), storage::colourToText(shapeColour_));
    } else {
        config.set(QStringLiteral("000011"), QStringLiteral("0"));
    }
    config.set(QStringLiteral("000010"), flag(ui_->CheckBox1->isChecked()));
    // Enter reaches the filter before the spin box has taken a half-typed number.
    ui_->warningLeadEdit->interpretText();
    engine::storePowerWarningSettings(config, {ui_->warnBeforePowerBox->isChecked(), ui_->warningLeadEdit->value()});

    // On failure the dialog stays open with the user's choices, and the live state has not been
    // touched, so OK can be tried again.
    QString reason;
    if (!config.save(&reason)) {
        PlainMessageBox box(QMessageBox::Critical, windowTitle(),
                            s.catalogue.text(QStringLiteral("002200"))
                                .arg(QDir::toNativeSeparators(config.path()), reason),
                            QMessageBox::Ok, this);
        box.setObjectName(QStringLiteral("saveFailed"));
        box.exec();
        return;
    }
    // From here on the save has succeeded. The store is replaced first because the input colour is
    // derived from it, and the owner is called last so that it finds the new store, clock format,
    // colour and language in place.
    s.config = config;
    s.clock12h = ui_->CheckBox2->isChecked();
    s.inputColour = inputFieldColour(s.config);
    // The options for remembering positions go through WindowPlacement and were not put into the
    // copy above. Without a position callback, the point passed is (0, 0).
    context_.placement.setRemember(PlacedWindow::Main, ui_->CheckBox3->isChecked(),
                                   context_.mainWindowPos ? context_.mainWindowPos() : QPoint());
    context_.placement.setRemember(PlacedWindow::Countdown, ui_->CheckBox4->isChecked(),
                                   context_.countdownWindowPos ? context_.countdownWindowPos() : QPoint());
    // The catalogue is loaded with an upper-case code, while the store keeps the code as the list
    // spells it.
    s.catalogue.load(s.folders.langFolder, code.toUpper());
    if (context_.applied)
        context_.applied();
    accept();
}

// Handles the swatch and the two keys before the child controls see them. A handled event returns
// true, so Enter confirms even when the cancelling button has the focus, and does not press it as
// well.
bool OptionsDialog::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui_->Shape1 && event->type() == QEvent::MouseButtonPress) {
        chooseColour();
        return true;
    }
    const auto* widget = qobject_cast<QWidget*>(watched);
    // The window check leaves keys alone in children that are windows of their own, such as a
    // combo box's open list, where Enter picks an entry.
    if (event->type() == QEvent::KeyPress && isVisible() && widget && widget->window() == this) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            confirm();
            return true;
        }
        if (key == Qt::Key_Escape) {
            reject();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

// Enables the field and button of one kind and disables those of the other; the texts stay, so
// switching back and forth loses nothing.
void OptionsDialog::chooseScreenshotKind(bool oneFile)
{
    ui_->Edit1->setEnabled(oneFile);
    ui_->SpeedButton1->setEnabled(oneFile);
    ui_->Edit2->setEnabled(!oneFile);
    ui_->SpeedButton2->setEnabled(!oneFile);
}

// Keeps the number that confirm will store and repaints the swatch with it. The two must change
// together, so changes to the colour go through here.
void OptionsDialog::setShapeColour(std::uint32_t colour)
{
    shapeColour_ = colour;
    QPalette palette = ui_->Shape1->palette();
    palette.setColor(QPalette::Window, toQColor(colour));
    ui_->Shape1->setPalette(palette);
}

void OptionsDialog::syncColourControls()
{
    ui_->Shape1->setEnabled(ui_->CheckBox7->isChecked());
    ui_->SpeedButton4->setEnabled(ui_->CheckBox7->isChecked());
}

void OptionsDialog::chooseFile()
{
    const QString filter = context_.state.catalogue.text(QStringLiteral("000120"));
    // The catalogue's description may carry its own pattern; the dialog needs exactly one.
    const QString entry = filter.contains(QLatin1String("*.jpg")) ? filter : filter + QStringLiteral(" (*.jpg)");
    const auto chosen = context_.pickers.saveFile(this, ui_->Edit1->text(), entry, QStringLiteral("jpg"));
    if (!chosen)
        return;
    const QFileInfo file(*chosen);
    // Forces the extension whatever was picked: "a.b.png" has the complete base name "a.b" and
    // becomes "a.b.jpg" in the same folder.
    ui_->Edit1->setText(QDir(file.path()).filePath(file.completeBaseName() + QStringLiteral(".jpg")));
}

void OptionsDialog::chooseFolder()
{
    const auto chosen = context_.pickers.folder(this, ui_->Edit2->text());
    if (!chosen)
        return;
    QString folder = *chosen;
    // "/a/b//" becomes "/a/b"; the length check keeps the root "/" from turning into an empty
    // path.
    while (folder.size() > 1 && folder.endsWith(QLatin1Char('/')))
        folder.chop(1);
    ui_->Edit2->setText(folder);
}

void OptionsDialog::openScreenshotFolder()
{
    const DataFolders& folders = context_.state.folders;
    // In portable mode the fields are hidden, so the fixed folder is used. Otherwise the text now
    // in the field counts, even before OK. An empty or missing folder opens nothing.
    const QString folder = folders.portable ? folders.screenshotFolder : ui_->Edit2->text();
    if (!folder.isEmpty() && QFileInfo(folder).isDir())
        context_.shell.openUrl(folder);
}

void OptionsDialog::chooseColour()
{
    // The click arrives through the event filter, which runs before a disabled widget drops its
    // mouse events, so disabling the swatch is not enough to stop it.
    if (!ui_->CheckBox7->isChecked())
        return;
    if (const auto chosen = context_.pickers.colour(this, toQColor(shapeColour_)))
        setShapeColour(fromQColor(*chosen));
}

}  // namespace zt::app
