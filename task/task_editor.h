#pragma once
// The task editor: the headless model of the main window's task area. It owns
// the task record and the state the editor rules decide (which panel and which
// inputs are shown, which radio buttons are enabled), and behaves as the
// window's controls do: checking a radio button runs its click handling once
// and unchecks the others of its group without running theirs; changing a
// check box runs its click handling; setting a state that is already set runs
// nothing; setting a text runs its change handling (a text equal to the
// current one is a state already set).
//
// Handlers carry the names of the controls and events they stand for, so the
// window connects each control to the method of the same name.
//
// Reading a task file, in the reader's order:
//   clear ComboBox2/3/4 and MaskEdit1        setText(field, {})
//   no history entry chosen                  deselectItem(ComboBox2/3/4/7)
//   action                                   checkAction(a), then runActionClick()
//                                            where the click is run explicitly;
//                                            setChecked / setText for its fields
//   CloseProgram mode                        setCloseBy(by), then RadioButton10Click()
//                                            or RadioButton12Click(); selectItem(ComboBox6, -1);
//                                            selectItemMatching(ComboBox6, name,
//                                            Qt::CaseInsensitive), else setText
//   MouseClick point                         setChecked(CheckBox12), setText(Edit4/Edit5),
//                                            then runChange(Edit4), runChange(Edit5),
//                                            CheckBox12Click()
//   condition                                checkCondition(c), setTime(picker, t);
//                                            AtTime with "000111": runConditionClick()
//   NetUsage adapter                         refillAdapterList() (clears hint and
//                                            selection, lists "001704" and the adapter
//                                            names, runs the change handling), then
//                                            selectItem / selectItemMatching(Qt::CaseSensitive)
//   panel radio buttons                      setCpuCompare, setCpuWindowUnit, setWatchBy,
//                                            setWatchIntervalUnit, setNetDirection, setNetCompare
//   CheckBox3 from the file                  setChecked(CheckBox3), reapplyEndAfterRunVisibility()
//   CheckBox8 from the file                  setChecked(CheckBox8), reapplyQuietVisibility()
//   ScreensaverOff left checked              runActionClick() once more
// Hints the reader sets itself (ComboBox9, ComboBox10) go through record().
#include "platform/session_capabilities.h"
#include "task/editor_state.h"
#include "task/task_record.h"

#include <QObject>
#include <functional>
#include <utility>

namespace zt::i18n {
class Catalogue;
}

namespace zt::task {

// Check boxes of the task area, by control name.
enum class Check {
    CheckBox1, CheckBox2, CheckBox3, CheckBox4, CheckBox5, CheckBox6, CheckBox7, CheckBox8,
    CheckBox9, CheckBox10, CheckBox11, CheckBox12, CheckBox13, CheckBox14, CheckBox15,
    CheckBox16, CheckBox17, CheckBox18, CheckBox20,
};

// Text fields, spin fields and combo boxes of the task area, by control name.
enum class Text {
    ComboBox2, ComboBox3, ComboBox4, ComboBox6, ComboBox7, ComboBox9, ComboBox10,
    Edit1, Edit2, Edit3, Edit4, Edit5, Edit6, Edit7, Edit9, Edit10, edit_cyklicznie,
    SpinEdit1, SpinEdit2, SpinEdit3, MaskEdit1,
};

// The time pickers of the time conditions, by control name.
enum class Picker { dt_ogodzinie, dt_zaokreslony, dt_cyklicznie, dt_bezczynnosc, dt_po_bezczynnosci };

// What the editor needs from outside the task layer; each has a harmless default.
struct EditorServices {
    // ExpandPlaceholders of the screenshot path (hint of ComboBox7).
    std::function<QString(const QString&)> expandPlaceholders;
    // ListWindowTitles / ListProcessNames (sorted, unique) for ComboBox6 and ComboBox9.
    std::function<QStringList()> windowTitles;
    std::function<QStringList()> processNames;
    // ListAdapters descriptions (without the "all adapters" entry) for ComboBox10.
    std::function<QStringList()> adapterNames;
    // The activation's field validation (ValidateTaskFields), for the scheme save gate.
    std::function<bool()> validate;
    // Config folder of the data folder (histories, favourites).
    QString configFolder;
};

class TaskEditor : public QObject {
    Q_OBJECT
public:
    // Starts in the default state, with dt_ogodzinie at the current time.
    TaskEditor(const i18n::Catalogue& catalogue, EditorServices services, QObject* parent = nullptr);
    ~TaskEditor() override;

    // The record as the rules left it.
    const TaskRecord& task() const { return record_; }
    // Direct access for state that runs no handler (highlight flags, hints, items).
    TaskRecord& record() { return record_; }
    // Panels, shown inputs, enabled radio buttons and live displays.
    const EditorState& state() const { return state_; }
    const EditorServices& services() const { return services_; }

    // --- Start-up -------------------------------------------------------------
    // The editor's start values: pickers at 00:00:00.001 and dt_ogodzinie at `now`,
    // the fixed start texts, ShutDown and AtTime checked with their rules run,
    // CheckBox2 checked, window mode ShowCountdown.
    void applyDefaultState(const QTime& now);
    // Power actions the system does not allow are offered disabled
    // (RadioButton1, RadioButton4, RadioButton5).
    void setPowerActionsAvailable(bool shutdown, bool suspend, bool hibernate);
    // What the desktop session can do. Actions, conditions and options it
    // cannot perform are offered disabled with the reason as their hint; where
    // windows cannot be found by title, the by-title choices are disabled and
    // by program file name becomes the choice (a task loaded later may still
    // ask for a title: activation refuses it).
    void setSessionCapabilities(const platform::SessionCapabilities& capabilities);
    const platform::SessionCapabilities& sessionCapabilities() const { return session_; }
    // Catalogue identifier of the reason why this session cannot run the task
    // as composed; empty when it can.
    QString sessionRefusalId() const;
    // The text of a catalogue identifier in the current language.
    QString catalogueText(const QString& id) const;
    // The live processor-load display, also switched by the condition clicks.
    void setCpuDisplayRunning(bool running);

    // --- Radio buttons of the action and condition groups ----------------------
    // Check runs the click when the button was not checked; click always runs it.
    void checkAction(Action action);
    void checkCondition(Condition condition);
    void clickAction(Action action);
    void clickCondition(Condition condition);
    void runActionClick() { clickAction(record_.action); }
    void runConditionClick() { clickCondition(record_.condition); }

    void RadioButton1Click() { clickAction(Action::ShutDown); }
    void RadioButton2Click() { clickAction(Action::Restart); }
    void RadioButton3Click() { clickAction(Action::LogOff); }
    void RadioButton4Click() { clickAction(Action::Standby); }
    void RadioButton5Click() { clickAction(Action::Hibernate); }
    void RadioButton6Click() { clickAction(Action::ShowText); }
    void RadioButton7Click() { clickAction(Action::PlaySound); }
    void RadioButton8Click() { clickAction(Action::RunProgram); }
    void RadioButton9Click() { clickAction(Action::CloseProgram); }
    void RadioButton11Click() { clickAction(Action::LockComputer); }
    void RadioButton17Click() { clickAction(Action::ScreensaverOff); }
    void RadioButton18Click() { clickAction(Action::KeyPress); }
    void RadioButton19Click() { clickAction(Action::Stopwatch); }
    void RadioButton20Click() { clickAction(Action::Screenshot); }
    void RadioButton21Click() { clickAction(Action::MouseClick); }
    void RadioButton28Click() { clickAction(Action::TextAndSound); }

    void rb_ogodzinieClick() { clickCondition(Condition::AtTime); }
    void rb_zaokreslonyClick() { clickCondition(Condition::AfterDelay); }
    void rb_cyklicznieClick() { clickCondition(Condition::Cyclic); }
    void rb_bezczynnoscClick() { clickCondition(Condition::IdleRepeating); }
    void rb_po_bezczynnosciClick() { clickCondition(Condition::AfterIdle); }
    void rb_cpu_uzycieClick() { clickCondition(Condition::CpuUsage); }
    void rb_po_programieClick() { clickCondition(Condition::AfterProgramEnds); }
    void rb_net_usageClick() { clickCondition(Condition::NetUsage); }

    // --- Radio buttons of the panels ----------------------------------------
    // Each setter checks one button of its group (None unchecks them all) and
    // runs the click of the newly checked button when the group changed.
    void setCloseBy(CloseBy by);              // RadioButton10 / RadioButton12
    void setWatchBy(WatchBy by);              // RadioButton22 / RadioButton23
    void setCpuWindowUnit(TimeUnit unit);     // RadioButton15 / RadioButton16
    void setWatchIntervalUnit(TimeUnit unit); // RadioButton24 / RadioButton25
    void setCpuCompare(CpuCompare compare);   // RadioButton13 / RadioButton14
    void setNetDirection(NetDirection direction);  // RadioButton26 / 27 / 31
    void setNetCompare(NetCompare compare);   // RadioButton32 / RadioButton33

    // Close target list from the window titles (shows CheckBox16) or the
    // process names (hides it).
    void RadioButton10Click();
    void RadioButton12Click();
    void SpeedButton19Click();  // refresh by the checked mode
    // Watched program list from the window titles or the process names.
    void RadioButton22Click();
    void RadioButton23Click();
    void SpeedButton28Click();  // refresh by the checked mode
    // Hint of the CPU window (Edit2) by its unit, then Edit2's change handling.
    void RadioButton15Click();
    void RadioButton16Click();
    // Hint of the check interval (Edit7) by its unit.
    void RadioButton24Click();
    void RadioButton25Click();

    // --- Check boxes ------------------------------------------------------------
    // Sets the state and runs the click handling when it changed.
    void setChecked(Check box, bool checked);

    void CheckBox1Click();   // repeat sound
    void CheckBox3Click();   // end after the action
    void CheckBox5Click();   // abort password
    void CheckBox6Click() { monitorRepeatClick(Check::CheckBox6); }
    void CheckBox10Click();  // one-file screenshots
    void CheckBox12Click();  // click at a fixed point
    void CheckBox17Click();  // daily repeat
    void CheckBox18Click() { monitorRepeatClick(Check::CheckBox18); }
    void CheckBox20Click() { monitorRepeatClick(Check::CheckBox20); }

    // --- Fields ---------------------------------------------------------------
    // Sets the text and runs the change handling when the text changed. A
    // changed text leaves no entry of the field's list chosen.
    void setText(Text field, const QString& text);
    // The text as the user edited it, for every edit of a field's text
    // (QLineEdit::textEdited, also of an editable combo box's line edit; an
    // entry picked from the drop-down list is selectItem instead). No entry of
    // the list stays chosen, even when the text reads as before; edit_cyklicznie
    // keeps only the digits, MaskEdit1 at most ten characters.
    void setTypedText(Text field, const QString& text);
    // Whether a typed character reaches the field at all.
    static bool acceptsTypedCharacter(Text field, QChar c);
    // The change handling of a field, run explicitly.
    void runChange(Text field);
    void MaskEdit1Change() { runChange(Text::MaskEdit1); }
    // Pointer entering a field refreshes the hints that follow the text.
    void mouseEnter(Text field);

    // Selecting a list entry runs no change handling; -1 clears the selection
    // and the text. Out-of-range indexes select nothing.
    void selectItem(Text field, int index);
    // No entry of the list is chosen any more; the text stays.
    void deselectItem(Text field);
    // Selects the first entry equal to `text`; false (and no selection) when none is.
    bool selectItemMatching(Text field, const QString& text, Qt::CaseSensitivity cs);
    // ComboBox10: the "all adapters" entry and the adapter names, or no entries
    // when there are no adapters; hint and selection cleared; change handling run.
    void refillAdapterList();

    void setTime(Picker picker, const QTime& time);
    void setHotKey(std::uint16_t hotKey);
    void setScreenshotQuality(int quality);
    void setMouseButton(int item);
    void setWindowMode(int item);

    // --- Rules the task-file reader re-applies --------------------------------
    void reapplyEndAfterRunVisibility();
    void reapplyQuietVisibility() { updateQuietOption(); }

    // --- Batches -------------------------------------------------------------
    // Runs `steps` (several handlers, as loading a task file does) as one
    // change: the window refreshes once, from the result, not after each.
    template <class Steps>
    decltype(auto) asOneChange(Steps&& steps)
    {
        ChangeScope scope(*this);
        return std::forward<Steps>(steps)();
    }

    // --- Refusals ------------------------------------------------------------
    // Activation or the scheme save refused these fields (first the one the
    // user should fix first). Emits refused() after changed(); the next edit
    // of any control clears them.
    void refuse(QList<Refusal> refusals);

    // --- Keys -----------------------------------------------------------------
    // Enter in the named control: emits activationRequested once when that
    // control passes Enter on to the activation button; returns whether it did.
    bool enterPressedIn(const QString& controlName);

Q_SIGNALS:
    // refuse() reported fields: the window moves the focus to the first one.
    void refused();
    // Enter was pressed in one of the editor's controls.
    void activationRequested();
    // Anything shown by the editor changed; the window refreshes from the model.
    void changed();
    // The one-file mode of the screenshot action changed: the history list of
    // ComboBox7 is to be reloaded for the new mode.
    void screenshotModeChanged(bool oneFile);
    // The sound file changed: a running preview is stopped.
    void soundPreviewStopRequested();

private:
    platform::SessionCapabilities session_ = platform::SessionCapabilities::x11();
    // Handlers call one another; the window hears about the result once, when
    // the outermost one returns.
    // A scope opened by a control's own handling is an edit and ends what a
    // refusal said; start-up, hints and live displays are not.
    enum class Edit { Yes, No };
    class ChangeScope {
    public:
        explicit ChangeScope(TaskEditor& editor, Edit edit = Edit::Yes) : editor_(editor)
        {
            if (editor_.changeDepth_++ == 0 && edit == Edit::Yes)
                editor_.state_.refusals.clear();
        }
        ~ChangeScope()
        {
            if (--editor_.changeDepth_ == 0)
                Q_EMIT editor_.changed();
        }
        ChangeScope(const ChangeScope&) = delete;
        ChangeScope& operator=(const ChangeScope&) = delete;

    private:
        TaskEditor& editor_;
    };

    void runActionRules(Action action);
    void runConditionRules(Condition condition);
    void showTimeInputs(Condition condition);
    void hideConditionInputs();
    bool conditionInputsMayShow(Condition condition) const;

    void enableCyclic(bool enabled);
    void enableIdleRepeating(bool enabled);
    void updateQuietOption();
    bool endAfterRunVisible() const;
    void updateEndAfterRunOption();
    void updateRepeatOption(Condition condition);
    void updateDailyRepeat();
    void applyMousePointOption();
    void monitorRepeatClick(Check box);
    void runClick(Check box);

    void fillCloseTargets(const QStringList& names);
    void fillWatchedPrograms(const QStringList& names);
    QString hintOrFallback(const QString& text, const char* fallbackId) const;
    QString screenshotHint() const;

    Flag& flag(Check box);
    Field& field(Text text);
    TimePicker& picker(Picker p);
    static Check repeatBoxOf(Condition condition);
    Flag& repeatOf(Condition condition);

    QStringList windowTitles() const;
    QStringList processNames() const;

    const i18n::Catalogue& catalogue_;
    EditorServices services_;
    TaskRecord record_;
    EditorState state_;
    int changeDepth_ = 0;
};

}  // namespace zt::task
