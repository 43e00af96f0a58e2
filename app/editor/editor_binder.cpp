/*
 * Ties the editor's widgets, found by object name, to the task editor in both directions. Constant
 * tables pair each name with an enum value and often with a member of the task record; the connect
 * methods use them to send user input to the editor, and the refresh methods use them to show the
 * record again. The editor's changed signal starts refresh(), which repaints everything from the
 * record and the editor state. The flag refreshing_ is shared by both directions: while it is set,
 * the signals that widgets emit because of the repaint are not taken for user input.
 */
#include "app/editor/editor_binder.h"

#include "app/editor/combo_texts.h"
#include "app/editor/hot_key_edit.h"
#include "app/editor/time_edit.h"
#include "engine/due_time.h"
#include "storage/colour_text.h"
#include "task/task_editor.h"
#include "task/task_file_controls.h"

#include <algorithm>

#include <QAbstractButton>
#include <QDateTime>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>

namespace zt::app {

using task::Action;
using task::Check;
using task::Condition;
using task::Picker;
using task::Text;
using task::TaskRecord;

namespace {

struct NamedAction {
    const char* name;
    Action action;
};
// The enum value doubles as the button's id in its group, so a toggled id casts straight back to
// an Action, and refreshRadioGroups() and refreshSession() find the button by it. Two rows with
// the same action would break that lookup.
constexpr NamedAction kActionRadios[] = {
    {"RadioButton1", Action::ShutDown},      {"RadioButton3", Action::LogOff},
    {"RadioButton2", Action::Restart},       {"RadioButton4", Action::Standby},
    {"RadioButton5", Action::Hibernate},     {"RadioButton11", Action::LockComputer},
    {"RadioButton6", Action::ShowText},      {"RadioButton7", Action::PlaySound},
    {"RadioButton8", Action::RunProgram},    {"RadioButton9", Action::CloseProgram},
    {"RadioButton17", Action::ScreensaverOff}, {"RadioButton18", Action::KeyPress},
    {"RadioButton19", Action::Stopwatch},    {"RadioButton20", Action::Screenshot},
    {"RadioButton21", Action::MouseClick},   {"RadioButton28", Action::TextAndSound},
};

struct NamedCondition {
    const char* name;
    Condition condition;
};
constexpr NamedCondition kConditionRadios[] = {
    {"rb_ogodzinie", Condition::AtTime},          {"rb_zaokreslony", Condition::AfterDelay},
    {"rb_cyklicznie", Condition::Cyclic},         {"rb_bezczynnosc", Condition::IdleRepeating},
    {"rb_po_bezczynnosci", Condition::AfterIdle}, {"rb_cpu_uzycie", Condition::CpuUsage},
    {"rb_po_programie", Condition::AfterProgramEnds}, {"rb_net_usage", Condition::NetUsage},
};

// The two members serve opposite directions: `check` names the box to the editor when the user
// toggles it, `flag` is where refreshChecks() reads its state. A row that pairs them wrongly would
// show one option and change another.
struct NamedCheck {
    const char* name;
    Check check;
    task::Flag TaskRecord::*flag;
};
constexpr NamedCheck kChecks[] = {
    {"CheckBox1", Check::CheckBox1, &TaskRecord::repeatSound},
    {"CheckBox2", Check::CheckBox2, &TaskRecord::hiddenOption},
    {"CheckBox3", Check::CheckBox3, &TaskRecord::endAfterRun},
    {"CheckBox4", Check::CheckBox4, &TaskRecord::preActionScreenshot},
    {"CheckBox5", Check::CheckBox5, &TaskRecord::passwordOn},
    {"CheckBox6", Check::CheckBox6, &TaskRecord::cpuRepeat},
    {"CheckBox7", Check::CheckBox7, &TaskRecord::bringToFront},
    {"CheckBox8", Check::CheckBox8, &TaskRecord::quiet},
    {"CheckBox9", Check::CheckBox9, &TaskRecord::stopwatchStartPaused},
    {"CheckBox10", Check::CheckBox10, &TaskRecord::screenshotOneFile},
    {"CheckBox11", Check::CheckBox11, &TaskRecord::shutdownNoForce},
    {"CheckBox12", Check::CheckBox12, &TaskRecord::mouseFixedPoint},
    {"CheckBox13", Check::CheckBox13, &TaskRecord::logoffNoForce},
    {"CheckBox14", Check::CheckBox14, &TaskRecord::shutdownHiddenOption},
    {"CheckBox15", Check::CheckBox15, &TaskRecord::restartNoForce},
    {"CheckBox16", Check::CheckBox16, &TaskRecord::closeGracefully},
    {"CheckBox17", Check::CheckBox17, &TaskRecord::dailyRepeat},
    {"CheckBox18", Check::CheckBox18, &TaskRecord::watchRepeat},
    {"CheckBox20", Check::CheckBox20, &TaskRecord::netRepeat},
};

struct NamedText {
    const char* name;
    Text text;
};
constexpr NamedText kTexts[] = {
    {"ComboBox2", Text::ComboBox2}, {"ComboBox3", Text::ComboBox3}, {"ComboBox4", Text::ComboBox4},
    {"ComboBox6", Text::ComboBox6}, {"ComboBox7", Text::ComboBox7}, {"ComboBox9", Text::ComboBox9},
    {"ComboBox10", Text::ComboBox10}, {"Edit1", Text::Edit1}, {"Edit2", Text::Edit2},
    {"Edit3", Text::Edit3}, {"Edit4", Text::Edit4}, {"Edit5", Text::Edit5}, {"Edit6", Text::Edit6},
    {"Edit7", Text::Edit7}, {"Edit9", Text::Edit9}, {"Edit10", Text::Edit10},
    {"edit_cyklicznie", Text::edit_cyklicznie}, {"SpinEdit1", Text::SpinEdit1},
    {"SpinEdit2", Text::SpinEdit2}, {"SpinEdit3", Text::SpinEdit3}, {"MaskEdit1", Text::MaskEdit1},
};

// Fields whose hint follows the text when the pointer enters them.
constexpr Text kHoverFields[] = {Text::ComboBox2, Text::ComboBox3, Text::ComboBox6, Text::ComboBox7,
                                 Text::Edit3, Text::Edit6};

// As with the check boxes, `picker` is for writing through the editor and `member` for reading the
// record. The member is also read while writing, for the milliseconds.
struct NamedPicker {
    const char* name;
    Picker picker;
    task::TimePicker TaskRecord::*member;
};
// The order counts in refreshKeyLetterTargets(): the first visible picker in this table gets the
// label's key letter, and the first row stands in when none is visible.
constexpr NamedPicker kPickers[] = {
    {"dt_ogodzinie", Picker::dt_ogodzinie, &TaskRecord::atTime},
    {"dt_zaokreslony", Picker::dt_zaokreslony, &TaskRecord::delay},
    {"dt_cyklicznie", Picker::dt_cyklicznie, &TaskRecord::cyclicPeriod},
    {"dt_bezczynnosc", Picker::dt_bezczynnosc, &TaskRecord::idleRepeatTime},
    {"dt_po_bezczynnosci", Picker::dt_po_bezczynnosci, &TaskRecord::afterIdleTime},
};

// The input fields, which take the input-field colour.
constexpr const char* kInputFields[] = {
    "edit_cyklicznie", "Edit1", "Edit2", "Edit3", "Edit4", "Edit5", "Edit6", "Edit7", "Edit9", "Edit10",
    "edit_sendkey", "MaskEdit1", "dt_zaokreslony", "dt_ogodzinie", "dt_bezczynnosc", "dt_cyklicznie",
    "dt_po_bezczynnosci", "ComboBox1", "ComboBox2", "ComboBox3", "ComboBox4", "ComboBox5", "ComboBox6",
    "ComboBox7", "ComboBox8", "ComboBox9", "ComboBox10", "SpinEdit1", "SpinEdit2", "SpinEdit3", "SpinEdit4",
    "HotKey1",
};

// The names are those of the pages in actionStack. The return after the switch covers a value
// outside the listed ones, which then gets the empty page too.
const char* panelName(task::ActionPanel panel)
{
    using P = task::ActionPanel;
    switch (panel) {
    case P::None: return "actionNoPanel";
    case P::p_akcja_wylacz_komputer: return "p_akcja_wylacz_komputer";
    case P::p_akcja_wyloguj: return "p_akcja_wyloguj";
    case P::p_akcja_uruchom_ponownie: return "p_akcja_uruchom_ponownie";
    case P::p_akcja_tekst: return "p_akcja_tekst";
    case P::p_akcja_dzwiek: return "p_akcja_dzwiek";
    case P::p_akcja_tekst_plus_dzwiek: return "p_akcja_tekst_plus_dzwiek";
    case P::p_akcja_program: return "p_akcja_program";
    case P::p_akcja_zakoncz_app: return "p_akcja_zakoncz_app";
    case P::p_akcja_wylacz_wygaszacz: return "p_akcja_wylacz_wygaszacz";
    case P::p_akcja_keypress: return "p_akcja_keypress";
    case P::p_akcja_stoper: return "p_akcja_stoper";
    case P::p_akcja_screenshot: return "p_akcja_screenshot";
    case P::p_akcja_mysz: return "p_akcja_mysz";
    }
    return "actionNoPanel";
}

// QLineEdit::setText() moves the cursor to the end, which would disturb someone typing in the
// middle of a text, so equal text is left alone and otherwise the cursor is put back. It is cut to
// the new length: with the cursor at 5 and a new text of 3 characters it ends at 3.
void setLineText(QLineEdit* edit, const QString& text)
{
    if (edit->text() == text)
        return;
    const int cursor = edit->cursorPosition();
    edit->setText(text);
    edit->setCursorPosition(qMin(cursor, int(text.size())));
}

// Red sits in the lowest byte, unlike Qt's own RGB values: 0xFF8000 gives red 0, green 128 and
// blue 255. Bits above the lowest 24 are ignored.
QColor fromColourValue(std::uint32_t value)
{
    return QColor(int(value & 0xFF), int((value >> 8) & 0xFF), int((value >> 16) & 0xFF));
}

// Dark text on a light background and light text on a dark one.
QColor contrastingText(const QColor& background)
{
    // The lightness is the mean of the largest and smallest component: grey 200,200,200 has about
    // 0.78 and gets black text, dark blue 0,0,128 has about 0.25 and gets white.
    return background.lightnessF() > 0.5 ? QColor(Qt::black) : QColor(Qt::white);
}

}  // namespace

// Both references are kept, so the widget tree and the editor have to outlive the use of this
// object. Nothing is shown yet at the end: the widgets are first filled by the editor's next
// changed signal or a call to refresh().
EditorBinder::EditorBinder(QWidget& root, task::TaskEditor& editor, QObject* parent)
    : QObject(parent)
    , named_(root)
    , editor_(editor)
{
    // The groups have to exist before any refresh, which looks its buttons up in actions_,
    // conditions_ and panelGroups_; therefore the changed signal is connected after them.
    connectRadioGroups();
    connectPanelGroups();
    connectChecks();
    connectFields();
    connectPickers();
    connectOthers();
    connect(&editor_, &task::TaskEditor::changed, this, &EditorBinder::refresh);
    // Each run of refreshClockTimeDay() works out its own next delay, so the timer fires once and
    // is started again from there.
    dayTurns_.setSingleShot(true);
    connect(&dayTurns_, &QTimer::timeout, this, &EditorBinder::refreshClockTimeDay);
}

template <class T>
T* EditorBinder::find(const QString& name) const
{
    return named_.find<T>(name);
}

void EditorBinder::connectRadioGroups()
{
    actions_ = new QButtonGroup(this);
    for (const NamedAction& a : kActionRadios)
        actions_->addButton(find<QRadioButton>(QLatin1String(a.name)), static_cast<int>(a.action));
    // A change of choice toggles two buttons, the one left and the one taken; only the one now
    // checked is passed on, so the editor hears of it once.
    connect(actions_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && !refreshing_)
            editor_.checkAction(static_cast<Action>(id));
    });
    conditions_ = new QButtonGroup(this);
    for (const NamedCondition& c : kConditionRadios)
        conditions_->addButton(find<QRadioButton>(QLatin1String(c.name)), static_cast<int>(c.condition));
    connect(conditions_, &QButtonGroup::idToggled, this, [this](int id, bool checked) {
        if (checked && !refreshing_)
            editor_.checkCondition(static_cast<Condition>(id));
    });
}

void EditorBinder::connectPanelGroups()
{
    // Each group: its buttons in the order of the enum's values after None.
    const auto add = [this](std::initializer_list<const char*> names, std::function<int()> current,
                            std::function<void(int)> set) {
        auto* group = new QButtonGroup(this);
        // Ids start at 1 because 0 stands for no choice. In the first group RadioButton10 becomes
        // 1 and RadioButton12 becomes 2, and the setters below cast these numbers back to the
        // enum, so the order of the names must match it.
        int id = 1;
        for (const char* name : names)
            group->addButton(find<QRadioButton>(QLatin1String(name)), id++);
        // The setter is captured by value, as the connection outlives this call and its
        // parameters.
        connect(group, &QButtonGroup::idToggled, this, [this, set](int value, bool checked) {
            if (checked && !refreshing_)
                set(value);
        });
        panelGroups_.append({group, std::move(current)});
    };
    // The getters stored below keep referring to this record after the function ends, so task()
    // has to give the same object for the whole life of the binder. Changes made inside that
    // object are seen at the next refresh.
    const TaskRecord& t = editor_.task();
    add({"RadioButton10", "RadioButton12"}, [&t] { return int(t.closeBy); },
        [this](int v) { editor_.setCloseBy(task::CloseBy(v)); });
    add({"RadioButton13", "RadioButton14"}, [&t] { return int(t.cpuCompare); },
        [this](int v) { editor_.setCpuCompare(task::CpuCompare(v)); });
    add({"RadioButton15", "RadioButton16"}, [&t] { return int(t.cpuWindowUnit); },
        [this](int v) { editor_.setCpuWindowUnit(task::TimeUnit(v)); });
    add({"RadioButton22", "RadioButton23"}, [&t] { return int(t.watchBy); },
        [this](int v) { editor_.setWatchBy(task::WatchBy(v)); });
    add({"RadioButton24", "RadioButton25"}, [&t] { return int(t.watchIntervalUnit); },
        [this](int v) { editor_.setWatchIntervalUnit(task::TimeUnit(v)); });
    add({"RadioButton26", "RadioButton27", "RadioButton31"}, [&t] { return int(t.netDirection); },
        [this](int v) { editor_.setNetDirection(task::NetDirection(v)); });
    add({"RadioButton32", "RadioButton33"}, [&t] { return int(t.netCompare); },
        [this](int v) { editor_.setNetCompare(task::NetCompare(v)); });
}

void EditorBinder::connectChecks()
{
    for (const NamedCheck& c : kChecks) {
        auto* box = find<QCheckBox>(QLatin1String(c.name));
        // A copy for the lambda, which runs long after the loop has moved on.
        const Check check = c.check;
        connect(box, &QCheckBox::toggled, this, [this, check](bool checked) {
            if (!refreshing_)
                editor_.setChecked(check, checked);
        });
    }
}

// The type of the found widget decides what is connected. The activated and textEdited signals
// come from the user alone, but a spin box's valueChanged also follows setValue(), so there the
// refreshing_ test is what keeps refreshFields() from writing its own value back.
void EditorBinder::connectFields()
{
    for (const NamedText& t : kTexts) {
        const Text field = t.text;
        QWidget* widget = find<QWidget>(QLatin1String(t.name));
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            connect(combo, &QComboBox::activated, this, [this, field](int index) {
                if (!refreshing_)
                    editor_.selectItem(field, index);
            });
            // Only an editable combo box has a line edit; choosing an entry and typing a text then
            // reach the editor as two different calls.
            if (QLineEdit* line = combo->lineEdit()) {
                connect(line, &QLineEdit::textEdited, this, [this, field](const QString& text) {
                    if (!refreshing_)
                        editor_.setTypedText(field, text);
                });
            }
        } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            connect(spin, &QSpinBox::valueChanged, this, [this, field](int value) {
                if (!refreshing_)
                    editor_.setText(field, QString::number(value));
            });
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            connect(line, &QLineEdit::textEdited, this, [this, field](const QString& text) {
                if (!refreshing_)
                    editor_.setTypedText(field, text);
            });
            // Lets eventFilter() see the key presses before the field does, to turn away
            // characters it does not take.
            line->installEventFilter(this);
        }
    }
    for (Text field : kHoverFields) {
        for (const NamedText& t : kTexts) {
            if (t.text == field) {
                QWidget* widget = find<QWidget>(QLatin1String(t.name));
                // The field's number travels on the widget itself, so eventFilter() needs no
                // search on Enter; a widget without the property gives an invalid QVariant and is
                // passed over.
                widget->setProperty("zt_hoverField", int(field));
                // Line edits among these fields already have this filter from the loop above. Qt
                // does not run it twice then, but moves the one entry to the front.
                widget->installEventFilter(this);
            }
        }
    }
}

void EditorBinder::connectPickers()
{
    for (const NamedPicker& p : kPickers) {
        auto* edit = find<TimeEdit>(QLatin1String(p.name));
        const Picker picker = p.picker;
        const auto member = p.member;
        // With 12:30:45.500 in the record and the minute turned up by one, the edit reports
        // 12:31:45 and the editor receives 12:31:45.500. The milliseconds are read when the signal
        // comes, not when it is connected.
        connect(edit, &QTimeEdit::timeChanged, this, [this, picker, member](QTime time) {
            // The picker shows whole seconds; the milliseconds stay the model's.
            const int ms = (editor_.task().*member).time.msec();
            if (!refreshing_)
                editor_.setTime(picker, QTime(time.hour(), time.minute(), time.second(), ms));
        });
    }
}

// These controls have no row in the tables, since their values are plain numbers in the record.
// The two combo boxes need no refreshing_ test because activated is not emitted by
// setCurrentIndex(); the spin box does, as setValue() emits valueChanged.
void EditorBinder::connectOthers()
{
    connect(find<HotKeyEdit>(QStringLiteral("HotKey1")), &HotKeyEdit::hotKeyRecorded, this,
            [this](std::uint16_t value) { editor_.setHotKey(value); });
    connect(find<QSpinBox>(QStringLiteral("SpinEdit4")), &QSpinBox::valueChanged, this, [this](int value) {
        if (!refreshing_)
            editor_.setScreenshotQuality(value);
    });
    connect(find<QComboBox>(QStringLiteral("ComboBox8")), &QComboBox::activated, this,
            [this](int item) { editor_.setMouseButton(item); });
    connect(find<QComboBox>(QStringLiteral("ComboBox5")), &QComboBox::activated, this,
            [this](int item) { editor_.setWindowMode(item); });
}

// Returning true swallows the event, which happens only for a typed character that the field's
// rule refuses. The pointer entering a field is reported to the editor and then goes on to the
// widget as usual.
bool EditorBinder::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::Enter) {
        const QVariant field = watched->property("zt_hoverField");
        if (field.isValid())
            editor_.mouseEnter(static_cast<Text>(field.toInt()));
    } else if (event->type() == QEvent::KeyPress) {
        // Characters a field does not take never reach it.
        auto* key = static_cast<QKeyEvent*>(event);
        const QString text = key->text();
        // Backspace, Return and the arrow keys carry no printable character and Control
        // combinations are commands, so these all pass. Text that arrives without a key press,
        // such as a paste, does not come through this test.
        if (text.size() == 1 && text.at(0).isPrint() && !(key->modifiers() & Qt::ControlModifier)) {
            for (const NamedText& t : kTexts) {
                if (watched->objectName() == QLatin1String(t.name))
                    return !task::TaskEditor::acceptsTypedCharacter(t.text, text.at(0));
            }
        }
    }
    return QObject::eventFilter(watched, event);
}

void EditorBinder::refresh()
{
    // A changed signal raised during a repaint ends here, so the repaint cannot start itself
    // again.
    if (refreshing_)
        return;
    refreshing_ = true;
    // The order matters. refreshPanels() shows the shared controls it moves, and refreshChecks()
    // and refreshFields() then set their real visibility. refreshSession() comes after them
    // because it turns off controls which they have just enabled from the record. The key letters
    // come last, as they depend on which buttons are checked and enabled and which picker is
    // visible.
    refreshRadioGroups();
    refreshPanels();
    refreshChecks();
    refreshFields();
    refreshPickers();
    refreshClockTimeDay();
    refreshOthers();
    refreshSession();
    refreshKeyLetterTargets();
    refreshing_ = false;
    // Sent after the flag is cleared, so a receiver may change the task and have the change shown
    // by a refresh of its own.
    Q_EMIT refreshed();
}

void EditorBinder::refreshRadioGroups()
{
    const TaskRecord& t = editor_.task();
    const task::EditorState& s = editor_.state();
    for (const NamedAction& a : kActionRadios) {
        QAbstractButton* button = actions_->button(static_cast<int>(a.action));
        button->setEnabled(s.isActionEnabled(a.action));
        // Checking one button is enough, since the exclusive group unchecks the previous one.
        if (a.action == t.action)
            button->setChecked(true);
    }
    for (const NamedCondition& c : kConditionRadios) {
        QAbstractButton* button = conditions_->button(static_cast<int>(c.condition));
        button->setEnabled(s.isConditionEnabled(c.condition));
        if (c.condition == t.condition)
            button->setChecked(true);
    }
    for (const PanelGroup& g : panelGroups_) {
        const int current = g.current();
        // An exclusive group refuses to let its checked button be unchecked, so exclusiveness is
        // lifted for the moment in which no choice is shown. Without that, a button from the
        // previous task would stay checked.
        if (current == 0) {
            g.group->setExclusive(false);
            for (QAbstractButton* b : g.group->buttons())
                b->setChecked(false);
            g.group->setExclusive(true);
        } else if (QAbstractButton* b = g.group->button(current)) {
            b->setChecked(true);
        }
    }
}

void EditorBinder::refreshSession()
{
    const task::EditorState& s = editor_.state();
    // The reason why the session cannot, else the note on how it does; the
    // other controls' hints are the catalogue's and stay as they are.
    const auto hint = [this](QWidget* w, const QString& reasonId, const QString& noteId, const QString& base = {}) {
        // A reason wins over a note, and with neither the tooltip is left as it is.
        const QString id = reasonId.isEmpty() ? noteId : reasonId;
        if (id.isEmpty())
            return;
        const QString text = editor_.catalogueText(id);
        w->setToolTip(base.isEmpty() ? text : base + QLatin1Char('\n') + text);
    };
    for (const NamedAction& a : kActionRadios) {
        // The state's arrays are indexed by the enum's value, so they need a place for every
        // action in the table.
        const auto i = static_cast<std::size_t>(a.action);
        hint(actions_->button(static_cast<int>(a.action)), s.actionSessionReason[i], s.actionSessionNote[i]);
    }
    for (const NamedCondition& c : kConditionRadios) {
        const auto i = static_cast<std::size_t>(c.condition);
        hint(conditions_->button(static_cast<int>(c.condition)), s.conditionSessionReason[i],
             s.conditionSessionNote[i]);
    }
    // No other refresh step sets whether these two are enabled, so it is set both ways here: an
    // empty reason makes them available again.
    for (const char* name : {"RadioButton10", "RadioButton22"}) {
        auto* button = find<QAbstractButton>(QLatin1String(name));
        button->setEnabled(s.byTitleReason.isEmpty());
        hint(button, s.byTitleReason, {});
    }
    auto* preShot = find<QCheckBox>(QStringLiteral("CheckBox4"));
    // Only ever turned off here: refreshChecks() has set the box from its flag earlier in the same
    // pass, which also brings it back once the reason is gone.
    if (!s.preActionScreenshotReason.isEmpty())
        preShot->setEnabled(false);
    // A note is added on a new line below the box's usual hint, while a reason replaces that hint,
    // because the base is then empty.
    hint(preShot, s.preActionScreenshotReason, s.preActionScreenshotNote,
         s.preActionScreenshotReason.isEmpty() ? editor_.catalogueText(QStringLiteral("001636")) : QString());
    // The point's fields stay for typing; what reads the pointer goes grey.
    for (const char* name : {"SpeedButton26", "Label17", "Label13", "Label14"}) {
        auto* w = find<QWidget>(QLatin1String(name));
        // Greys the labels alone; SpeedButton26 has its state from SpeedButton26Enabled, set in
        // refreshPanels().
        if (!s.cursorPositionReason.isEmpty() && qobject_cast<QLabel*>(w))
            w->setEnabled(false);
        hint(w, s.cursorPositionReason, {});
    }
}

void EditorBinder::refreshPanels()
{
    const task::EditorState& s = editor_.state();
    moveSharedControls();
    auto* actionStack = find<QStackedWidget>(QStringLiteral("actionStack"));
    actionStack->setCurrentWidget(find<QWidget>(QLatin1String(panelName(s.actionPanel))));

    const task::ConditionInputs& shown = s.shown;
    // The first flag that is set decides the page, so the time panel goes before the others should
    // several be set; with none the empty page is shown.
    const char* page = "conditionNoPanel";
    if (shown.panel_czasow)
        page = "panel_czasow";
    else if (shown.cpuPanel)
        page = "panel_cpu";
    else if (shown.watchPanel)
        page = "panel_po_programie";
    else if (shown.netPanel)
        page = "panel_net";
    find<QStackedWidget>(QStringLiteral("conditionStack"))->setCurrentWidget(find<QWidget>(QLatin1String(page)));

    // Sets both properties each time, so a control left disabled by an earlier state is enabled
    // again when the caller gives no third argument.
    const auto show = [this](const char* name, bool visible, bool enabled = true) {
        QWidget* w = find<QWidget>(QLatin1String(name));
        w->setVisible(visible);
        w->setEnabled(enabled);
    };
    show("sel_ogodzinie", shown.sel_ogodzinie);
    show("sel_zaokreslony", shown.sel_zaokreslony);
    show("sel_cyklicznie", shown.sel_cyklicznie, s.sel_cyklicznieEnabled);
    show("sel_bezczynnosc", shown.sel_bezczynnosc, s.sel_bezczynnoscEnabled);
    show("SpeedButton9", shown.SpeedButton9);
    show("SpeedButton16", shown.SpeedButton16);
    show("SpeedButton27", shown.SpeedButton27);
    // The text belongs to a pair of controls and shows only when both are visible; refreshFields()
    // applies the same rule to edit_cyklicznie.
    const bool cyclicShown = editor_.task().cyclicPeriod.visible && editor_.task().cyclicValue.visible;
    show("txt1_cyklicznie", cyclicShown, s.txt1_cyklicznieEnabled);
    find<QWidget>(QStringLiteral("SpeedButton26"))->setEnabled(s.SpeedButton26Enabled);
}

// The message row, the sound row and the repeat box exist once and are moved between the pages
// that use them. That keeps one object per name, so lookups and connections stay valid wherever
// the control sits.
void EditorBinder::moveSharedControls()
{
    const task::EditorState& s = editor_.state();
    using P = task::ActionPanel;
    const auto moveInto = [this](const char* control, const char* slot) {
        QWidget* widget = find<QWidget>(QLatin1String(control));
        QWidget* target = find<QWidget>(QLatin1String(slot));
        // Runs at every refresh, so a control already in place is left alone instead of being
        // hidden and shown again.
        if (widget->parentWidget() != target) {
            target->layout()->addWidget(widget);
            widget->show();  // a new parent leaves it hidden
        }
    };
    moveInto("messageRow", s.messageHost == P::p_akcja_tekst_plus_dzwiek ? "messageSlot2" : "messageSlot1");
    const bool soundInBoth = s.soundHost == P::p_akcja_tekst_plus_dzwiek;
    moveInto("soundRow", soundInBoth ? "soundSlot2" : "soundSlot1");
    // The repeat box goes with the sound row but has a slot of its own. Moving it makes it visible
    // even if its flag says otherwise, which refreshChecks() puts right afterwards.
    moveInto("CheckBox1", soundInBoth ? "repeatSlot2" : "repeatSlot1");
}

void EditorBinder::refreshChecks()
{
    const TaskRecord& t = editor_.task();
    for (const NamedCheck& c : kChecks) {
        auto* box = find<QCheckBox>(QLatin1String(c.name));
        const task::Flag& flag = t.*(c.flag);
        // Emits toggled when the state differs; refreshing_ keeps that from going back to the
        // editor.
        box->setChecked(flag.checked);
        box->setVisible(flag.visible);
        box->setEnabled(flag.enabled);
    }
}

void EditorBinder::refreshFields()
{
    const TaskRecord& t = editor_.task();
    for (const NamedText& n : kTexts) {
        const task::Field& f = task::fieldOf(t, n.text);
        QWidget* widget = find<QWidget>(QLatin1String(n.name));
        if (auto* combo = qobject_cast<QComboBox*>(widget)) {
            // The entries come first because refilling the list resets the current entry. The
            // index follows, and the text comes last, since setting the index of an editable box
            // overwrites its text.
            setComboTexts(*combo, f.items);
            if (combo->currentIndex() != f.selected)
                combo->setCurrentIndex(f.selected);
            if (combo->lineEdit())
                setLineText(combo->lineEdit(), f.text);
        } else if (auto* spin = qobject_cast<QSpinBox*>(widget)) {
            bool ok = false;
            // Spaces around the number are accepted, so " 12 " gives 12, while an empty text or
            // "12x" gives 0. The spin box then limits the value to its own range.
            const int value = f.text.trimmed().toInt(&ok);
            spin->setValue(ok ? value : 0);
        } else if (auto* line = qobject_cast<QLineEdit*>(widget)) {
            setLineText(line, f.text);
        }
        widget->setToolTip(f.hint);
        widget->setEnabled(f.enabled);
        // This field's visibility depends on two members of the record and is settled once after
        // the loop.
        if (n.text != Text::edit_cyklicznie)
            widget->setVisible(f.visible);
        paintField(widget, f.invalid);
    }
    auto* cyclic = find<QWidget>(QStringLiteral("edit_cyklicznie"));
    cyclic->setVisible(t.cyclicPeriod.visible && t.cyclicValue.visible);
}

void EditorBinder::refreshPickers()
{
    const TaskRecord& t = editor_.task();
    for (const NamedPicker& p : kPickers) {
        auto* edit = find<TimeEdit>(QLatin1String(p.name));
        const task::TimePicker& picker = t.*(p.member);
        const QTime shown = edit->time();
        // Milliseconds are left out: 08:00:00.250 in the record and 08:00:00 in the edit count as
        // equal, so the edit is not set again while someone is working in it.
        if (shown.hour() != picker.time.hour() || shown.minute() != picker.time.minute() ||
            shown.second() != picker.time.second())
            edit->setTime(picker.time);
        edit->setEnabled(picker.enabled);
        edit->setVisible(picker.visible);
        paintField(edit, picker.invalid);
    }
}

void EditorBinder::refreshClockTimeDay()
{
    // A widget tree without this label is accepted; the timer is then not started either.
    auto* tomorrow = find<QLabel>(QStringLiteral("atTimeTomorrow"));
    if (!tomorrow)
        return;
    const task::TimePicker& at = editor_.task().atTime;
    const QDateTime now = now_ ? now_() : QDateTime::currentDateTime();
    const bool falls = engine::clockTimeFallsTomorrow(now, at.time);
    tomorrow->setVisible(at.visible && falls);
    if (!at.visible) {
        // A hidden time needs no watching. The refresh that shows it again comes through here and
        // starts the timer anew.
        dayTurns_.stop();
        return;
    }
    // The next moment the answer changes: the time itself (less the second
    // activation keeps in hand), or midnight; an hour at most, so a changed
    // clock is noticed.
    const QDateTime turn = falls ? QDateTime(now.date().addDays(1), QTime(0, 0))
                                 : QDateTime(now.date(), at.time.addMSecs(100)).addMSecs(-1000);
    // The extra 50 ms let the timer fire just after the turn, and the lower limit covers a turn
    // already past. For 14:00:00 seen at 13:30:00 the turn is 13:59:59.100, which gives 1799150
    // ms. At 20:00 with the time falling tomorrow, midnight is 14400000 ms away and the wait is
    // cut to 3600000.
    dayTurns_.start(int(std::clamp<qint64>(now.msecsTo(turn) + 50, 50, 3600 * 1000)));
}

void EditorBinder::refreshKeyLetterTargets()
{
    // The key letter of a heading leads into its choice where the arrow keys
    // take over: to the chosen one, or the first that can be chosen.
    const auto into = [](QLabel* heading, QButtonGroup* group) {
        // The checked button is taken even when it is disabled; the search for an enabled one
        // starts only if nothing is checked.
        QAbstractButton* target = group->checkedButton();
        for (QAbstractButton* b : group->buttons()) {
            if (!target && b->isEnabled())
                target = b;
        }
        if (heading && target && heading->buddy() != target)
            heading->setBuddy(target);
    };
    into(find<QLabel>(QStringLiteral("Label2")), actions_);
    into(find<QLabel>(QStringLiteral("Label4")), conditions_);
    // The time panel's label names the one time picker on show.
    auto* timeLabel = find<QLabel>(QStringLiteral("SpeedButton1"));
    QWidget* picker = find<QWidget>(QLatin1String(kPickers[0].name));
    for (const NamedPicker& p : kPickers) {
        if ((editor_.task().*(p.member)).visible) {
            picker = find<QWidget>(QLatin1String(p.name));
            break;
        }
    }
    if (timeLabel && picker && timeLabel->buddy() != picker)
        timeLabel->setBuddy(picker);
}

// The given function replaces the system clock for the tomorrow label, and an empty one brings the
// system clock back. The label and its timer are brought up to date at once.
void EditorBinder::setClock(std::function<QDateTime()> now)
{
    now_ = std::move(now);
    refreshClockTimeDay();
}

void EditorBinder::refreshOthers()
{
    const TaskRecord& t = editor_.task();
    find<HotKeyEdit>(QStringLiteral("HotKey1"))->setHotKey(t.hotKey);
    find<QSpinBox>(QStringLiteral("SpinEdit4"))->setValue(t.screenshotQuality);
    auto* buttons = find<QComboBox>(QStringLiteral("ComboBox8"));
    // The record's number is used directly as the index of the entry, so the order of the entries
    // in the box has to match it.
    if (buttons->currentIndex() != t.mouseButton)
        buttons->setCurrentIndex(t.mouseButton);
    auto* modes = find<QComboBox>(QStringLiteral("ComboBox5"));
    if (modes->currentIndex() != t.windowMode)
        modes->setCurrentIndex(t.windowMode);
    paintField(modes, t.windowModeInvalid);
    // These fields have no invalid state in the record but still take the input-field colour, so
    // they are painted here with false.
    for (const char* name : {"ComboBox1", "ComboBox8", "SpinEdit4", "HotKey1", "edit_sendkey"})
        paintField(find<QWidget>(QLatin1String(name)), false);
}

void EditorBinder::setInputColour(std::optional<std::uint32_t> colour)
{
    inputColour_ = colour;
    // Forgets what was painted, because the loop below resets the palettes. Otherwise paintField()
    // would find its old entry and skip a field that has just lost its colour, or keep an older
    // colour of the same kind.
    paintedAs_.clear();
    for (const char* name : kInputFields) {
        if (QWidget* w = find<QWidget>(QLatin1String(name)))
            w->setPalette(QPalette());
    }
    refresh();
}

// Called for each field at every refresh, so the last kind of painting is remembered per widget
// and an unchanged one costs no new palette. The marker, if there is one, is called before that
// test and so hears of every call.
void EditorBinder::paintField(QWidget* widget, bool invalid)
{
    if (marker_)
        marker_(widget, invalid);
    // 0 the desktop's colours, 1 the input-field colour, 2 the highlight colour.
    const int as = invalid ? 2 : (inputColour_ ? 1 : 0);
    const auto known = paintedAs_.constFind(widget);
    if (known != paintedAs_.constEnd() && *known == as)
        return;
    paintedAs_.insert(widget, as);
    if (as == 0) {
        widget->setPalette(QPalette());
        return;
    }
    // The input colour is read only for kind 1, which is chosen only when there is one.
    const QColor base = fromColourValue(invalid ? storage::kHighlightColour : *inputColour_);
    QPalette palette = widget->palette();
    // The disabled group is left out, so a field that is switched off keeps its greyed look.
    for (auto group : {QPalette::Active, QPalette::Inactive}) {
        palette.setColor(group, QPalette::Base, base);
        palette.setColor(group, QPalette::Text, contrastingText(base));
    }
    widget->setPalette(palette);
}

void EditorBinder::setTwelveHourClock(bool twelveHour)
{
    for (const NamedPicker& p : kPickers)
        find<TimeEdit>(QLatin1String(p.name))->setTwelveHourClock(twelveHour);
}

}  // namespace zt::app
