/*
 * Holds the task being edited and the state of the window's controls, and keeps the two consistent
 * by rules. Choosing an action or condition stores it in the record and runs its rules, which set
 * what is visible, enabled and checked; the action's rules run the condition's rules too where the
 * action allows conditions. A check box change goes through setChecked to the box's click handler,
 * which may uncheck boxes that exclude it. The check methods do nothing when the value is already
 * set, while the click methods run the rules again each time.
 */
#include "task/task_editor.h"

#include "i18n/catalogue.h"
#include "task/editor_action_traits.h"
#include "task/editor_keys.h"

#include <utility>

namespace zt::task {

namespace {

bool isTimeCondition(Condition c)
{
    return !isMonitorCondition(c);
}

Picker pickerOf(Condition c)
{
    switch (c) {
    case Condition::AfterDelay: return Picker::dt_zaokreslony;
    case Condition::Cyclic: return Picker::dt_cyklicznie;
    case Condition::IdleRepeating: return Picker::dt_bezczynnosc;
    case Condition::AfterIdle: return Picker::dt_po_bezczynnosci;
    // AtTime lands here. So would a monitor condition, but the picker is asked for only in
    // showTimeInputs, which runs for time conditions.
    default: return Picker::dt_ogodzinie;
    }
}

}  // namespace

TaskEditor::TaskEditor(const i18n::Catalogue& catalogue, EditorServices services, QObject* parent)
    : QObject(parent), catalogue_(catalogue), services_(std::move(services))
{
    // The action rules rewrite conditionEnabled but not actionEnabled, so this is where the
    // actions get their initial state.
    state_.actionEnabled.fill(true);
    state_.conditionEnabled.fill(true);
    applyDefaultState(QTime::currentTime());
}

TaskEditor::~TaskEditor() = default;

// --- Start-up ----------------------------------------------------------------

void TaskEditor::applyDefaultState(const QTime& now)
{
    ChangeScope scope(*this);
    const QTime startOfDay(0, 0, 0, 1);
    record_.atTime.time = now;
    record_.delay.time = startOfDay;
    record_.cyclicPeriod.time = startOfDay;
    record_.idleRepeatTime.time = startOfDay;
    record_.afterIdleTime.time = startOfDay;
    record_.cyclicValue.text = QStringLiteral("5");
    record_.mouseX.text = QStringLiteral("200");
    record_.mouseY.text = QStringLiteral("200");
    record_.watchInterval.text = QStringLiteral("5");
    record_.stopwatchHours.text = QStringLiteral("0");
    record_.stopwatchMinutes.text = QStringLiteral("0");
    record_.stopwatchSeconds.text = QStringLiteral("0");
    record_.hotKey = 0;

    // The window is laid out for ShutDown before anything else is chosen, so
    // the action's rules run too, not only its check.
    record_.action = Action::ShutDown;
    runActionRules(Action::ShutDown);
    record_.condition = Condition::AtTime;
    runConditionRules(Condition::AtTime);
    record_.hiddenOption.checked = true;
    record_.windowMode = static_cast<int>(WindowMode::ShowCountdown);
    // The action rules reach this only for MouseClick, so the coordinate fields get their initial
    // enabled state here.
    applyMousePointOption();
}

void TaskEditor::setPowerActionsAvailable(bool shutdown, bool suspend, bool hibernate)
{
    ChangeScope scope(*this, Edit::No);
    state_.actionEnabled[static_cast<int>(Action::ShutDown)] = shutdown;
    state_.actionEnabled[static_cast<int>(Action::Standby)] = suspend;
    state_.actionEnabled[static_cast<int>(Action::Hibernate)] = hibernate;
}

void TaskEditor::setCpuDisplayRunning(bool running)
{
    ChangeScope scope(*this, Edit::No);
    // This holds until the next run of the condition rules, which set the timer from the condition
    // alone.
    state_.Timer_cpu = running;
}

// --- Action and condition radio buttons ----------------------------------------

void TaskEditor::checkAction(Action action)
{
    if (record_.action == action)
        return;
    clickAction(action);
}

void TaskEditor::checkCondition(Condition condition)
{
    if (record_.condition == condition)
        return;
    clickCondition(condition);
}

void TaskEditor::clickAction(Action action)
{
    ChangeScope scope(*this);
    record_.action = action;
    runActionRules(action);
}

void TaskEditor::clickCondition(Condition condition)
{
    ChangeScope scope(*this);
    record_.condition = condition;
    runConditionRules(condition);
}

void TaskEditor::runActionRules(Action action)
{
    const ActionTraits& traits = traitsOf(action);

    state_.actionPanel = traits.panel;
    // The hosts change only for actions that use these inputs; the others leave them where they
    // were.
    if (action == Action::ShowText)
        state_.messageHost = ActionPanel::p_akcja_tekst;
    if (action == Action::PlaySound)
        state_.soundHost = ActionPanel::p_akcja_dzwiek;
    if (action == Action::TextAndSound) {
        state_.messageHost = ActionPanel::p_akcja_tekst_plus_dzwiek;
        state_.soundHost = ActionPanel::p_akcja_tekst_plus_dzwiek;
    }

    if (traits.conditionsAllowed) {
        // All are enabled first; enableCyclic and enableIdleRepeating below then set the two
        // repeating conditions by the action's traits.
        state_.conditionEnabled.fill(true);
        runConditionRules(record_.condition);
    } else {
        state_.conditionEnabled.fill(false);
        // Read before hideConditionInputs, which resets the flag.
        const bool keepWatchPanel = action == Action::ScreensaverOff
            && record_.condition == Condition::AfterProgramEnds && state_.shown.watchPanel;
        hideConditionInputs();
        state_.shown.watchPanel = keepWatchPanel;
    }

    updateQuietOption();

    // A sound that repeats, or screenshots collected over time, cannot go
    // together with quitting after the first run.
    if (action == Action::PlaySound) {
        // When both boxes are checked the repeat wins: CheckBox1Click unchecks CheckBox3, so
        // CheckBox3Click finds nothing left to do.
        CheckBox1Click();
        CheckBox3Click();
    }
    if (action == Action::Screenshot)
        CheckBox3Click();

    // These may move the condition to AtTime and run its rules, so they precede the updates below,
    // which read the condition.
    enableCyclic(traits.repeatingConditions);
    enableIdleRepeating(traits.repeatingConditions);

    updateEndAfterRunOption();
    // Each call returns at once unless its condition is the chosen one, so at most one takes
    // effect. They follow updateEndAfterRunOption so that ShowOppositeEndAfterRun can override the
    // visibility set there.
    updateRepeatOption(Condition::CpuUsage);
    updateRepeatOption(Condition::AfterProgramEnds);
    updateRepeatOption(Condition::NetUsage);

    switch (action) {
    case Action::ShowText:
    case Action::TextAndSound: record_.message.hint = record_.message.text; break;
    case Action::PlaySound: record_.soundFile.hint = record_.soundFile.text; break;
    case Action::RunProgram:
        record_.program.hint = record_.program.text;
        record_.programParameters.hint = hintOrFallback(record_.programParameters.text, "001633");
        break;
    case Action::CloseProgram: record_.closeTarget.hint = record_.closeTarget.text; break;
    default: break;
    }

    updateDailyRepeat();
    record_.preActionScreenshot.visible = traits.preActionScreenshot;

    // A non-empty cursorPositionReason keeps the timer off even for MouseClick.
    state_.timer_mouse = action == Action::MouseClick && state_.cursorPositionReason.isEmpty();
    if (action == Action::MouseClick)
        applyMousePointOption();
}

// Inputs of a condition appear only while the action lets the user choose
// conditions at all; otherwise a rule that falls back to AtTime would bring
// up a picker next to disabled radio buttons. ScreensaverOff keeps the
// watched-program panel, which it leaves up when it is chosen.
bool TaskEditor::conditionInputsMayShow(Condition condition) const
{
    if (traitsOf(record_.action).conditionsAllowed)
        return true;
    return record_.action == Action::ScreensaverOff && condition == Condition::AfterProgramEnds;
}

void TaskEditor::runConditionRules(Condition condition)
{
    const bool show = conditionInputsMayShow(condition);
    // The timer follows the condition even if its panel may not be shown.
    state_.Timer_cpu = condition == Condition::CpuUsage;
    // Everything is hidden first, so the branches below only have to turn on the inputs of one
    // condition.
    hideConditionInputs();

    if (isTimeCondition(condition)) {
        if (show)
            showTimeInputs(condition);
        updateEndAfterRunOption();
        updateDailyRepeat();
        return;
    }

    switch (condition) {
    case Condition::CpuUsage:
        state_.shown.cpuPanel = show;
        // The repeat box is settled first because updateEndAfterRunOption reads it. If the action
        // unchecks cpuRepeat here, CheckBox3 can keep its check; in the other order a repeat about
        // to be removed could still clear it.
        updateRepeatOption(condition);
        updateEndAfterRunOption();
        break;
    case Condition::NetUsage:
        state_.shown.netPanel = show;
        updateRepeatOption(condition);
        updateEndAfterRunOption();
        break;
    case Condition::AfterProgramEnds:
        state_.shown.watchPanel = show;
        updateRepeatOption(condition);
        updateEndAfterRunOption();
        // This must follow updateEndAfterRunOption, which has just set the same flag.
        if (record_.action == Action::ShutDown || record_.action == Action::Restart)
            record_.endAfterRun.visible = false;
        // Only a field with neither text nor entries is filled, so a name loaded with a task or
        // typed in is kept.
        if (record_.watchedProgram.items.isEmpty() && record_.watchedProgram.text.isEmpty()) {
            if (record_.watchBy == WatchBy::FileName)
                RadioButton23Click();
            else
                fillWatchedPrograms(windowTitles());
        }
        // Repeating and ending after the first run exclude each other; here the repeat gives way.
        if (record_.watchRepeat.inForce() && record_.endAfterRun.inForce())
            setChecked(Check::CheckBox18, false);
        break;
    default:
        break;
    }
    updateDailyRepeat();
}

void TaskEditor::hideConditionInputs()
{
    // Picker visibility is kept in the record and not in shown, so the reset does not reach it and
    // the loop is needed.
    state_.shown = ConditionInputs{};
    for (auto p : {Picker::dt_ogodzinie, Picker::dt_zaokreslony, Picker::dt_cyklicznie,
                   Picker::dt_bezczynnosc, Picker::dt_po_bezczynnosci})
        picker(p).visible = false;
}

void TaskEditor::showTimeInputs(Condition condition)
{
    ConditionInputs& shown = state_.shown;
    shown.panel_czasow = true;
    // Relies on hideConditionInputs having run, since no other picker is switched off here.
    // Cyclic, for example, shows dt_cyklicznie and sel_cyklicznie without SpeedButton16; AfterIdle
    // shows its picker but none of the four sel_ controls.
    picker(pickerOf(condition)).visible = true;
    shown.sel_ogodzinie = condition == Condition::AtTime;
    shown.sel_zaokreslony = condition == Condition::AfterDelay;
    shown.sel_cyklicznie = condition == Condition::Cyclic;
    shown.sel_bezczynnosc = condition == Condition::IdleRepeating;
    shown.SpeedButton9 = true;
    // "Now" is a clock time; as a delay or period it would mean the current hour count.
    shown.SpeedButton16 = condition == Condition::AtTime;
    shown.SpeedButton27 = true;
}

// --- Rules ---------------------------------------------------------------------

void TaskEditor::enableCyclic(bool enabled)
{
    state_.conditionEnabled[static_cast<int>(Condition::Cyclic)] = enabled;
    state_.sel_cyklicznieEnabled = enabled;
    state_.txt1_cyklicznieEnabled = enabled;
    record_.cyclicValue.enabled = enabled;
    // An action without repeating conditions cannot keep Cyclic: the choice falls back to AtTime,
    // and checkCondition runs its rules because the value differs.
    if (!enabled && record_.condition == Condition::Cyclic)
        checkCondition(Condition::AtTime);
}

void TaskEditor::enableIdleRepeating(bool enabled)
{
    state_.conditionEnabled[static_cast<int>(Condition::IdleRepeating)] = enabled;
    state_.sel_bezczynnoscEnabled = enabled;
    record_.idleRepeatTime.enabled = enabled;
    if (!enabled && record_.condition == Condition::IdleRepeating)
        checkCondition(Condition::AtTime);
}

void TaskEditor::updateQuietOption()
{
    ChangeScope scope(*this);
    record_.quiet.visible = traitsOf(record_.action).quietOption;
}

bool TaskEditor::endAfterRunVisible() const
{
    const Action a = record_.action;
    const Condition c = record_.condition;
    if (!traitsOf(a).endAfterRunOption)
        return false;
    if (c == Condition::IdleRepeating || c == Condition::Cyclic)
        return false;
    // For CpuUsage under Standby a checked repeat hides this box, where updateEndAfterRunOption
    // unchecks it for other actions.
    if (a == Action::Standby && c == Condition::CpuUsage)
        return !record_.cpuRepeat.checked;
    return true;
}

void TaskEditor::reapplyEndAfterRunVisibility()
{
    ChangeScope scope(*this);
    // Unlike updateEndAfterRunOption, this leaves the check itself alone.
    record_.endAfterRun.visible = endAfterRunVisible();
}

void TaskEditor::updateEndAfterRunOption()
{
    record_.endAfterRun.visible = endAfterRunVisible();

    const Action a = record_.action;
    const Condition c = record_.condition;
    if (!traitsOf(a).endAfterRunOption || c == Condition::IdleRepeating || c == Condition::Cyclic)
        return;
    // A checked repeat contradicts ending after one run, so it clears CheckBox3. With CpuUsage and
    // cpuRepeat checked, Standby gives false, since its box is hidden instead, and the other
    // actions that got this far give true.
    const bool clear = (c == Condition::CpuUsage && a != Action::Standby && record_.cpuRepeat.checked)
        || (c == Condition::NetUsage && record_.netRepeat.checked)
        || (c == Condition::AfterProgramEnds && a == Action::Standby && record_.watchRepeat.checked);
    if (clear)
        setChecked(Check::CheckBox3, false);
}

void TaskEditor::updateRepeatOption(Condition condition)
{
    if (record_.condition != condition)
        return;
    const Check box = repeatBoxOf(condition);
    Flag& repeat = repeatOf(condition);
    switch (traitsOf(record_.action).monitorRepeat) {
    case MonitorRepeat::UncheckAndHide:
        // Unchecked through setChecked, so that the box's click handler runs; Hide below leaves
        // the check as it is.
        setChecked(box, false);
        repeat.visible = false;
        break;
    case MonitorRepeat::Hide:
        repeat.visible = false;
        break;
    case MonitorRepeat::Show:
        repeat.visible = true;
        break;
    case MonitorRepeat::ShowOppositeEndAfterRun:
        repeat.visible = true;
        record_.endAfterRun.visible = true;
        // A checked repeat unchecks CheckBox3 and an unchecked one checks it, so exactly one of
        // the two is set.
        setChecked(Check::CheckBox3, !repeat.checked);
        break;
    case MonitorRepeat::ShowClearedInOneFile:
        repeat.visible = true;
        if (record_.screenshotOneFile.checked)
            setChecked(box, false);
        break;
    case MonitorRepeat::Unchanged:
        break;
    }
}

void TaskEditor::updateDailyRepeat()
{
    record_.dailyRepeat.visible =
        record_.condition == Condition::AtTime && traitsOf(record_.action).dailyRepeat;
}

void TaskEditor::applyMousePointOption()
{
    const bool fixedPoint = record_.mouseFixedPoint.checked;
    record_.mouseX.enabled = fixedPoint;
    record_.mouseY.enabled = fixedPoint;
    // The coordinates can be edited whenever the option is on; the button also needs an empty
    // cursorPositionReason.
    state_.SpeedButton26Enabled = fixedPoint && state_.cursorPositionReason.isEmpty();
}

// --- Refusals --------------------------------------------------------------------

void TaskEditor::refuse(QList<Refusal> refusals)
{
    {
        ChangeScope scope(*this, Edit::No);
        state_.refusals = std::move(refusals);
    }
    // Emitted after the scope has closed, with the new list in place. An empty list clears the old
    // refusals without this signal.
    if (!state_.refusals.isEmpty())
        Q_EMIT refused();
}

// --- Check boxes -----------------------------------------------------------------

void TaskEditor::setChecked(Check box, bool checked)
{
    Flag& f = flag(box);
    // This check keeps handlers that uncheck each other's boxes from calling on without end, since
    // a box already in the wanted state runs nothing.
    if (f.checked == checked)
        return;
    ChangeScope scope(*this);
    // Stored first, because the handlers read the flag.
    f.checked = checked;
    runClick(box);
}

void TaskEditor::runClick(Check box)
{
    switch (box) {
    case Check::CheckBox1: CheckBox1Click(); break;
    case Check::CheckBox3: CheckBox3Click(); break;
    case Check::CheckBox5: CheckBox5Click(); break;
    case Check::CheckBox6: CheckBox6Click(); break;
    case Check::CheckBox10: CheckBox10Click(); break;
    case Check::CheckBox12: CheckBox12Click(); break;
    case Check::CheckBox17: CheckBox17Click(); break;
    case Check::CheckBox18: CheckBox18Click(); break;
    case Check::CheckBox20: CheckBox20Click(); break;
    default: break;  // the other boxes only hold their state
    }
}

void TaskEditor::CheckBox1Click()
{
    ChangeScope scope(*this);
    if (record_.repeatSound.checked)
        setChecked(Check::CheckBox3, false);
}

void TaskEditor::CheckBox3Click()
{
    ChangeScope scope(*this);
    // Only checking has consequences here; unchecking leaves the other boxes alone, so handlers
    // that clear this box start no further changes.
    if (!record_.endAfterRun.checked)
        return;
    if (isMonitorCondition(record_.condition))
        setChecked(repeatBoxOf(record_.condition), false);
    if (record_.action == Action::PlaySound)
        setChecked(Check::CheckBox1, false);
    // A hidden CheckBox3 has no say over the daily repeat, just as CheckBox17Click ignores a
    // hidden CheckBox17.
    if (record_.endAfterRun.visible)
        setChecked(Check::CheckBox17, false);
}

void TaskEditor::monitorRepeatClick(Check box)
{
    ChangeScope scope(*this);
    if (flag(box).checked)
        setChecked(Check::CheckBox3, false);
    // Shown whatever the action; updateEndAfterRunOption or reapplyEndAfterRunVisibility sets it
    // by the rules again.
    record_.endAfterRun.visible = true;
}

void TaskEditor::CheckBox17Click()
{
    ChangeScope scope(*this);
    if (record_.dailyRepeat.checked && record_.dailyRepeat.visible)
        setChecked(Check::CheckBox3, false);
}

void TaskEditor::CheckBox5Click()
{
    ChangeScope scope(*this);
    if (record_.passwordOn.checked)
        return;
    // The field is emptied below, so a highlight from a failed check would no longer mean
    // anything.
    record_.password.invalid = false;
    setText(Text::MaskEdit1, QString());
}

void TaskEditor::CheckBox10Click()
{
    ChangeScope scope(*this);
    setText(Text::ComboBox7, QString());
    record_.screenshotPath.hint.clear();
    // Sent last, once text and hint are empty: Histories answers by filling ComboBox7 with the
    // entries of the new mode's file.
    Q_EMIT screenshotModeChanged(record_.screenshotOneFile.checked);
}

void TaskEditor::CheckBox12Click()
{
    ChangeScope scope(*this);
    applyMousePointOption();
}

// --- Keys ------------------------------------------------------------------------

bool TaskEditor::enterPressedIn(const QString& controlName)
{
    if (!enterActivatesIn(controlName))
        return false;
    Q_EMIT activationRequested();
    return true;
}

// --- Lookups ---------------------------------------------------------------------

Flag& TaskEditor::flag(Check box)
{
    switch (box) {
    case Check::CheckBox1: return record_.repeatSound;
    case Check::CheckBox2: return record_.hiddenOption;
    case Check::CheckBox3: return record_.endAfterRun;
    case Check::CheckBox4: return record_.preActionScreenshot;
    case Check::CheckBox5: return record_.passwordOn;
    case Check::CheckBox6: return record_.cpuRepeat;
    case Check::CheckBox7: return record_.bringToFront;
    case Check::CheckBox8: return record_.quiet;
    case Check::CheckBox9: return record_.stopwatchStartPaused;
    case Check::CheckBox10: return record_.screenshotOneFile;
    case Check::CheckBox11: return record_.shutdownNoForce;
    case Check::CheckBox12: return record_.mouseFixedPoint;
    case Check::CheckBox13: return record_.logoffNoForce;
    case Check::CheckBox14: return record_.shutdownHiddenOption;
    case Check::CheckBox15: return record_.restartNoForce;
    case Check::CheckBox16: return record_.closeGracefully;
    case Check::CheckBox17: return record_.dailyRepeat;
    case Check::CheckBox18: return record_.watchRepeat;
    case Check::CheckBox20: return record_.netRepeat;
    }
    // Reached only by a value outside the cases; a reference has to be returned even then.
    return record_.hiddenOption;
}

TimePicker& TaskEditor::picker(Picker p)
{
    switch (p) {
    case Picker::dt_ogodzinie: return record_.atTime;
    case Picker::dt_zaokreslony: return record_.delay;
    case Picker::dt_cyklicznie: return record_.cyclicPeriod;
    case Picker::dt_bezczynnosc: return record_.idleRepeatTime;
    case Picker::dt_po_bezczynnosci: return record_.afterIdleTime;
    }
    return record_.atTime;
}

Check TaskEditor::repeatBoxOf(Condition condition)
{
    switch (condition) {
    case Condition::AfterProgramEnds: return Check::CheckBox18;
    case Condition::NetUsage: return Check::CheckBox20;
    // Time conditions would land here along with CpuUsage, so CheckBox3Click asks
    // isMonitorCondition first.
    default: return Check::CheckBox6;
    }
}

Flag& TaskEditor::repeatOf(Condition condition)
{
    return flag(repeatBoxOf(condition));
}

}  // namespace zt::task
