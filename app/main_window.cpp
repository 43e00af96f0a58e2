#include "app/main_window.h"

#include "app/editor/editor_binder.h"
#include "app/editor/editor_buttons.h"
#include "app/editor/editor_dialogs.h"
#include "app/editor/editor_menus.h"
#include "app/editor/hot_key_edit.h"
#include "app/editor/live_displays.h"
#include "app/editor/refusal_display.h"
#include "app/editor/sound_preview.h"
#include "i18n/catalogue.h"
#include "i18n/main_window_texts.h"
#include "task/task_editor.h"
#include "editor/ui_main_window_form.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSystemTrayIcon>
#include <QTimer>
#include <QToolButton>

#include <utility>

namespace zt::app {

namespace {

// ComboBox5's entry for running in the tray.
constexpr int kMinimizeToTrayMode = 2;

struct LabelledField {
    const char* label;
    const char* field;
};
constexpr LabelledField kLabelledFields[] = {
    {"Label3", "ComboBox1"}, {"Label5", "Edit1"}, {"Label9", "Edit2"},      {"Label8", "ComboBox9"},
    {"Label19", "Edit9"},    {"Label16", "SpinEdit4"}, {"Label12", "HotKey1"},
};

// The accessible name of a control: its caption without the accelerator mark,
// else the first line of its hint.
QString accessibleNameFrom(const QString& caption, const QString& hint)
{
    if (!caption.isEmpty())
        return i18n::withoutKeyLetter(caption);
    return hint.section(QLatin1Char('\n'), 0, 0).trimmed();
}

}  // namespace

MainWindow::MainWindow(Callbacks callbacks, EditorContext context, QWidget* parent)
    : QMainWindow(parent)
    , callbacks_(std::move(callbacks))
    , context_(std::move(context))
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Zentor Timer"));

    auto* central = new QWidget(this);
    Ui::MainWindowForm form;
    form.setupUi(central);
    setCentralWidget(central);
    activateButton_ = form.btn_Aktywuj;
    // Options that come and go with the action keep their room, so the window
    // never changes its size while the user picks an action.
    for (QWidget* option : {static_cast<QWidget*>(form.CheckBox3), static_cast<QWidget*>(form.CheckBox4),
                            static_cast<QWidget*>(form.CheckBox8)}) {
        QSizePolicy policy = option->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        option->setSizePolicy(policy);
    }
    for (const char* name : {"CheckBox17", "CheckBox6", "CheckBox18", "CheckBox20"}) {
        auto* option = central->findChild<QWidget*>(QLatin1String(name));
        QSizePolicy policy = option->sizePolicy();
        policy.setRetainSizeWhenHidden(true);
        option->setSizePolicy(policy);
    }

    binder_ = std::make_unique<EditorBinder>(*central, context_.editor);
    refusals_ = std::make_unique<RefusalDisplay>(*central, *form.lbl_refusal, context_.editor, context_.catalogue);
    binder_->setInvalidMarker([this](QWidget* field, bool invalid) { refusals_->mark(field, invalid); });
    preview_ = std::make_unique<SoundPreview>(*central, named_, context_.editor, context_.previewPlayer,
                                              context_.dialogs, context_.catalogue);
    live_ = std::make_unique<LiveDisplays>(*central, context_.editor, context_.catalogue, context_.cursorPos,
                                           context_.cpuLoad);
    menus_ = std::make_unique<EditorMenus>(*this, named_, context_, callbacks_.showOptionsDialog);
    buttons_ = std::make_unique<EditorButtons>(*this, named_, context_, *preview_);

    connect(binder_.get(), &EditorBinder::refreshed, this, [this] { live_->update(); });
    connect(preview_.get(), &SoundPreview::fieldsChanged, this, &MainWindow::refresh);
    connect(menus_.get(), &EditorMenus::fieldsChanged, this, &MainWindow::refresh);
    connect(menus_.get(), &EditorMenus::schemesChanged, this, &MainWindow::refresh);
    connect(buttons_.get(), &EditorButtons::fieldsChanged, this, &MainWindow::refresh);
    // Another action takes the sound controls away: the preview stops with it.
    connect(&context_.editor, &task::TaskEditor::changed, this, [this] {
        const task::Action action = context_.editor.task().action;
        if (action != task::Action::PlaySound && action != task::Action::TextAndSound && preview_->playing())
            preview_->stop();
    });
    connect(&context_.editor, &task::TaskEditor::activationRequested, activateButton_, &QPushButton::click);
    connect(activateButton_, &QPushButton::clicked, this, [this] {
        if (callbacks_.activate)
            callbacks_.activate();
    });
    connect(form.SpeedButton8, &QToolButton::clicked, this, [this] {
        if (callbacks_.showHelpMenu)
            callbacks_.showHelpMenu();
    });

    binder_->setTwelveHourClock(context_.twelveHourClock);
    binder_->setClock(context_.now);
    binder_->setInputColour(context_.inputColour);
    // The menus and their items are children now too.
    named_.reindex();
    // Pictures come last, the clear button's too (the style looks it up in the
    // icon theme): until then the buttons' pictures may be made on another
    // thread while the widgets are built.
    setIcons(callbacks_.buttonPictures ? callbacks_.buttonPictures() : makeButtonPictures());
    named_.find<QLineEdit>(QStringLiteral("Edit6"))->setClearButtonEnabled(true);
    refresh();
}

MainWindow::~MainWindow() = default;

void MainWindow::setIcons(const ButtonPictures& pictures)
{
    for (auto picture = pictures.cbegin(); picture != pictures.cend(); ++picture) {
        if (auto* button = named_.find<QAbstractButton>(picture.key()))
            button->setIcon(picture.value());
    }
}

void MainWindow::refresh()
{
    binder_->refresh();
    buttons_->refreshSchemes();
}

void MainWindow::applyTexts(const i18n::Catalogue& catalogue)
{
    // The texts name controls of other menus too (help, tray), which this
    // window never has: looked up in a fresh index, they cost no walk.
    named_.reindex();
    for (const i18n::ControlText& t : i18n::mainWindowTexts(catalogue)) {
        QObject* target = named_.findAfterReindex<QObject>(t.control);
        if (!target)
            continue;
        const QString caption = t.caption.value_or(QString());
        const QString hint = t.hint.value_or(QString());
        if (auto* action = qobject_cast<QAction*>(target)) {
            if (t.caption)
                action->setText(caption);
            continue;
        }
        auto* widget = qobject_cast<QWidget*>(target);
        if (!widget)
            continue;
        if (t.control == QLatin1String("Edit3")) {
            // The stopwatch's label is a task field: the text goes through the
            // editor. The first time, a task loaded at start-up already came
            // after the catalogue, so its label stays.
            const bool loadedLabel = !textsApplied_ && !context_.editor.task().stopwatchLabel.text.isEmpty();
            if (t.caption && !loadedLabel)
                context_.editor.setText(task::Text::Edit3, caption);
            if (t.hint)
                context_.editor.record().stopwatchLabel.hint = hint;
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            if (t.caption)
                button->setText(caption);
        } else if (auto* label = qobject_cast<QLabel*>(widget)) {
            if (t.caption)
                label->setText(caption);
        }
        if (auto* combo = qobject_cast<QComboBox*>(widget); combo && !t.items.isEmpty()) {
            const QSignalBlocker blocker(combo);
            const int selected = combo->currentIndex();
            if (combo->objectName() == QLatin1String("ComboBox5")) {
                combo->clear();
                combo->addItems(t.items);
                // Without a tray the run falls back to the taskbar; the entry says so.
                if (combo->count() > kMinimizeToTrayMode && !QSystemTrayIcon::isSystemTrayAvailable())
                    combo->setItemData(kMinimizeToTrayMode, catalogue.text(QStringLiteral("001947")), Qt::ToolTipRole);
            } else {
                for (int i = 0; i < t.items.size(); ++i) {
                    if (i < combo->count())
                        combo->setItemText(i, t.items.at(i));
                    else
                        combo->addItem(t.items.at(i));
                }
            }
            combo->setCurrentIndex(selected);
        }
        // Fields of the task show the model's hint; the others take the table's.
        if (t.hint && !widget->inherits("QComboBox") && !widget->inherits("QLineEdit") && !widget->inherits("QSpinBox"))
            widget->setToolTip(hint);
        widget->setAccessibleName(accessibleNameFrom(caption, hint));
        auto* tool = qobject_cast<QToolButton*>(widget);
        if (tool && caption.isEmpty())
            tool->setToolButtonStyle(Qt::ToolButtonIconOnly);
    }
    // Placeholders name what an empty field is for.
    const auto placeholder = [this, &catalogue](const char* control, const char* id) {
        QWidget* w = named_.find<QWidget>(QLatin1String(control));
        auto* line = qobject_cast<QLineEdit*>(w);
        if (auto* combo = qobject_cast<QComboBox*>(w))
            line = combo->lineEdit();
        if (line)
            line->setPlaceholderText(catalogue.plainText(QLatin1String(id)));
    };
    placeholder("ComboBox2", "001642");
    placeholder("ComboBox3", "001634");
    placeholder("ComboBox4", "002170");
    placeholder("ComboBox6", "002172");
    placeholder("ComboBox7", "001992");  // short: the full sentence is its hint
    placeholder("Edit6", "001633");
    placeholder("ComboBox9", "001698");
    // Fields whose caption sits elsewhere or nowhere: a screen reader still
    // says what they are for, not only their kind.
    const auto name = [this, &catalogue](const char* control, const char* id) {
        named_.find<QWidget>(QLatin1String(control))->setAccessibleName(catalogue.plainText(QLatin1String(id)));
    };
    name("ComboBox2", "001642");
    name("ComboBox3", "001634");
    name("ComboBox7", "001992");
    name("Edit6", "001633");
    name("ComboBox4", "002170");
    name("ComboBox6", "002172");
    name("ComboBox9", "001698");
    name("edit_cyklicznie", "002171");
    name("ComboBox10", "002173");
    name("Edit7", "002174");
    name("Edit10", "002175");
    name("ComboBox5", "002176");
    name("ComboBox8", "002177");
    // Each time picker is named after its condition.
    for (const auto& [picker, radio] : {std::pair{"dt_ogodzinie", "rb_ogodzinie"}, std::pair{"dt_zaokreslony", "rb_zaokreslony"},
                                        std::pair{"dt_cyklicznie", "rb_cyklicznie"}, std::pair{"dt_bezczynnosc", "rb_bezczynnosc"},
                                        std::pair{"dt_po_bezczynnosci", "rb_po_bezczynnosci"}}) {
        const QString caption = named_.find<QAbstractButton>(QLatin1String(radio))->text();
        named_.find<QWidget>(QLatin1String(picker))->setAccessibleName(accessibleNameFrom(caption, QString()));
    }
    // Fields named by the label beside them.
    for (const LabelledField& l : kLabelledFields) {
        auto* label = named_.find<QLabel>(QLatin1String(l.label));
        QWidget* field = named_.find<QWidget>(QLatin1String(l.field));
        label->setBuddy(field);
        field->setAccessibleName(accessibleNameFrom(label->text(), QString()));
    }
    named_.find<QWidget>(QStringLiteral("ComboBox1"))->setAccessibleName(catalogue.plainText(QStringLiteral("000070")));
    named_.find<QWidget>(QStringLiteral("MaskEdit1"))->setAccessibleName(catalogue.plainText(QStringLiteral("000052")));
    // The extra options' heading leads to their first field, which keeps its own name.
    named_.find<QLabel>(QStringLiteral("Label7"))->setBuddy(named_.find<QWidget>(QStringLiteral("ComboBox5")));
    // An editable list takes the focus in its text field: that field says the name.
    for (QComboBox* combo : findChildren<QComboBox*>()) {
        if (combo->lineEdit())
            combo->lineEdit()->setAccessibleName(combo->accessibleName());
    }
    textsApplied_ = true;
    refresh();
    refusals_->update();
    live_->Timer_cpuTimer();
}

void MainWindow::setInputFieldColour(std::optional<std::uint32_t> colour)
{
    context_.inputColour = colour;
    binder_->setInputColour(colour);
}

void MainWindow::setTwelveHourClock(bool twelveHour)
{
    context_.twelveHourClock = twelveHour;
    binder_->setTwelveHourClock(twelveHour);
}

void MainWindow::stopSoundPreview()
{
    preview_->stop();
}

task::AutoloadChoice MainWindow::autoloadChoice() const
{
    return menus_->autoload();
}

void MainWindow::pressEnterIn(QWidget* focus)
{
    // The control is the nearest named widget: a combo box's or spin box's
    // inner line edit stands for its box.
    for (QWidget* w = focus; w && w != this; w = w->parentWidget()) {
        const QString name = w->objectName();
        if (name.isEmpty() || name.startsWith(QLatin1String("qt_")))
            continue;
        context_.editor.enterPressedIn(name);
        return;
    }
}

void MainWindow::keyPressEvent(QKeyEvent* event)
{
    // The hot-key field takes these keys itself; this guards any that slip past it.
    const bool inHotKeyField = hotKeyFocused_ || qobject_cast<HotKeyEdit*>(QApplication::focusWidget());
    if (!inHotKeyField) {
        switch (event->key()) {
        case Qt::Key_F1:
            if (callbacks_.about)
                callbacks_.about();
            return;
        case Qt::Key_F2:
            activateButton_->click();
            return;
        case Qt::Key_Escape:
            if (callbacks_.escCloses && callbacks_.escCloses())
                close();
            return;
        case Qt::Key_Return:
        case Qt::Key_Enter:
            pressEnterIn(QApplication::focusWidget());
            return;
        default:
            break;
        }
    }
    QMainWindow::keyPressEvent(event);
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    if (callbacks_.mayClose && !callbacks_.mayClose()) {
        event->ignore();
        return;
    }
    event->accept();
}

void MainWindow::moveEvent(QMoveEvent* event)
{
    QMainWindow::moveEvent(event);
    if (callbacks_.moved)
        callbacks_.moved();
}

void MainWindow::showEvent(QShowEvent* event)
{
    QMainWindow::showEvent(event);
    live_->update();
    if (!shownOnce_) {
        shownOnce_ = true;
        // After the window is on screen, so that messages have their owner.
        QTimer::singleShot(0, this, &MainWindow::firstShow);
    }
}

void MainWindow::hideEvent(QHideEvent* event)
{
    QMainWindow::hideEvent(event);
    preview_->stop();
    live_->update();
}

void MainWindow::firstShow()
{
    showTaskFileResult(context_.dialogs, this, context_.catalogue, startupReport_);
    if (commandLineScheme_.isEmpty())
        return;
    const task::SchemeLibrary::CommandLineOutcome outcome = context_.schemes.startFromCommandLine(commandLineScheme_);
    refresh();
    if (outcome.message)
        context_.dialogs.message(this, *outcome.message);
    showTaskFileResult(context_.dialogs, this, context_.catalogue, outcome.load);
    if (outcome.activate)
        activateButton_->click();
}

}  // namespace zt::app
