// The editor's selection rules, exclusions, toolkit behaviour and keys.
#include "editor_fixture.h"

namespace zt::task::test {
namespace {

TEST(TaskCodes, RoundTripAndRejectUnknownCodes)
{
    for (int i = 0; i < kActionCount; ++i) {
        const auto a = static_cast<Action>(i);
        // The start value differs from every action but Stopwatch itself, so a lookup that
        // returned true without writing its result would fail the comparison below.
        Action back = Action::Stopwatch;
        ASSERT_TRUE(actionFromCode(actionCode(a), &back));
        EXPECT_EQ(back, a);
    }
    for (int i = 0; i < kConditionCount; ++i) {
        const auto c = static_cast<Condition>(i);
        Condition back = Condition::NetUsage;
        ASSERT_TRUE(conditionFromCode(conditionCode(c), &back));
        EXPECT_EQ(back, c);
    }
    // The round trip alone would also pass if codes were swapped consistently. These literals pin
    // a few of them to fixed values.
    EXPECT_EQ(actionCode(Action::Restart), QStringLiteral("3"));
    EXPECT_EQ(actionCode(Action::TextAndSound), QStringLiteral("19"));
    EXPECT_EQ(conditionCode(Condition::AfterIdle), QStringLiteral("44"));
    Action a = Action::ShutDown;
    Condition c = Condition::AtTime;
    // Matching is exact: a leading space or a leading zero makes an otherwise valid code unknown,
    // and so does a number that lies between or beyond the used ones.
    for (const char* bad : {"7", "", " 1", "01", "20"})
        EXPECT_FALSE(actionFromCode(QLatin1String(bad), &a)) << bad;
    EXPECT_FALSE(conditionFromCode(QStringLiteral("8"), &c));
    // A failed lookup leaves the output argument as it was, so callers can preset a fallback.
    EXPECT_EQ(a, Action::ShutDown);
    EXPECT_EQ(c, Condition::AtTime);
}

TEST_F(EditorTest, DefaultStateIsShutDownAtTheStartTime)
{
    EXPECT_EQ(rec().action, Action::ShutDown);
    EXPECT_EQ(rec().condition, Condition::AtTime);
    EXPECT_EQ(rec().atTime.time, kStartTime);
    // The unused pickers start at one millisecond past midnight rather than at exactly 00:00, and
    // stay hidden until their condition is chosen.
    for (const TimePicker* p : {&rec().delay, &rec().cyclicPeriod, &rec().idleRepeatTime, &rec().afterIdleTime}) {
        EXPECT_EQ(p->time, QTime(0, 0, 0, 1));
        EXPECT_FALSE(p->visible);
    }
    EXPECT_TRUE(rec().atTime.visible);
    EXPECT_TRUE(st().shown.panel_czasow);
    EXPECT_TRUE(st().shown.sel_ogodzinie);
    EXPECT_TRUE(st().shown.SpeedButton9 && st().shown.SpeedButton16 && st().shown.SpeedButton27);
    EXPECT_FALSE(st().Timer_cpu);
    EXPECT_TRUE(rec().hiddenOption.checked);
    EXPECT_EQ(rec().windowMode, 0);
    EXPECT_EQ(rec().cyclicValue.text, QStringLiteral("5"));
    EXPECT_EQ(rec().mouseX.text, QStringLiteral("200"));
    EXPECT_EQ(rec().watchInterval.text, QStringLiteral("5"));
    EXPECT_EQ(st().actionPanel, ActionPanel::p_akcja_wylacz_komputer);
    // The default action is ShutDown, which rules out repeating conditions, so Cyclic and its
    // value field are disabled from the start.
    EXPECT_FALSE(st().isConditionEnabled(Condition::Cyclic));
    EXPECT_FALSE(rec().cyclicValue.enabled);
    EXPECT_FALSE(rec().endAfterRun.visible);
    EXPECT_FALSE(rec().mouseX.enabled);

    // Only the middle argument is true, and Standby alone of the three stays enabled. Restart is
    // not covered by this call and keeps its state.
    editor->setPowerActionsAvailable(false, true, false);
    EXPECT_FALSE(st().isActionEnabled(Action::ShutDown));
    EXPECT_TRUE(st().isActionEnabled(Action::Standby));
    EXPECT_FALSE(st().isActionEnabled(Action::Hibernate));
    EXPECT_TRUE(st().isActionEnabled(Action::Restart));
}

TEST_F(EditorTest, WhatTheSessionCannotDoIsDisabledWithItsReasonAndByTitleGivesWayToFileName)
{
    platform::SessionCapabilities session;
    session.session = platform::SessionType::Wayland;
    session.idleTime.mechanism = QStringLiteral("ext-idle-notify-v1");
    session.idleTime.noteId = QStringLiteral("002006");
    session.screenSaverInhibit.mechanism = QStringLiteral("org.freedesktop.ScreenSaver");
    // These three are marked as unavailable with a reason id. The idle time and pointer entries
    // get only a mechanism, and what depends on them, AfterIdle and MouseClick, must stay enabled
    // below.
    for (platform::Capability* c : {&session.windowList, &session.screenCapture, &session.keyboardInput})
        *c = platform::Capability{false, QStringLiteral("0020xx"), {}, {}};
    session.pointerInput.mechanism = QStringLiteral("some-way");

    editor->checkAction(Action::ShowText);
    editor->checkCondition(Condition::AfterProgramEnds);
    // Title has to be selected before the session is applied, otherwise the switch to FileName
    // checked below would not be visible.
    editor->setWatchBy(WatchBy::Title);
    editor->setSessionCapabilities(session);

    EXPECT_FALSE(st().isActionEnabled(Action::Screenshot));
    EXPECT_FALSE(st().isActionEnabled(Action::KeyPress));
    EXPECT_TRUE(st().isActionEnabled(Action::MouseClick));
    EXPECT_TRUE(st().isActionEnabled(Action::ScreensaverOff));
    EXPECT_EQ(st().actionSessionReason[int(Action::Screenshot)], QStringLiteral("0020xx"));
    EXPECT_TRUE(st().isConditionEnabled(Condition::AfterIdle));
    // A note can accompany a condition that remains enabled, so it is kept apart from the reasons
    // for disabling something.
    EXPECT_EQ(st().conditionSessionNote[int(Condition::AfterIdle)], QStringLiteral("002006"));
    EXPECT_EQ(st().preActionScreenshotReason, QStringLiteral("0020xx"));
    EXPECT_EQ(st().byTitleReason, QStringLiteral("0020xx"));
    EXPECT_EQ(rec().watchBy, WatchBy::FileName);
    EXPECT_EQ(rec().closeBy, CloseBy::FileName);
    EXPECT_EQ(rec().watchedProgram.items, processes) << "the list follows the new choice";

    // A stored task that asks for a title still loads as it was; activation refuses it.
    editor->setCloseBy(CloseBy::Title);
    editor->checkAction(Action::CloseProgram);
    EXPECT_EQ(rec().closeBy, CloseBy::Title);
    EXPECT_EQ(editor->sessionRefusalId(), QStringLiteral("0020xx"));
    // Rules that re-enable the radio buttons do not bring a refused one back.
    editor->checkAction(Action::ShutDown);
    EXPECT_FALSE(st().isActionEnabled(Action::Screenshot));
}

TEST_F(EditorTest, ShutDownWhileCyclicIsSelectedFallsBackToAtTime)
{
    // Cyclic is disabled under the default ShutDown, so an action that allows it has to come
    // first.
    editor->checkAction(Action::ShowText);
    editor->checkCondition(Condition::Cyclic);
    ASSERT_TRUE(rec().cyclicPeriod.visible);
    ASSERT_TRUE(rec().cyclicValue.enabled);

    EXPECT_FALSE(st().shown.SpeedButton16) << "setting the time to now is for a clock time only";
    EXPECT_TRUE(st().shown.SpeedButton9 && st().shown.SpeedButton27);

    // The selected condition becomes invalid with this action. The editor moves to AtTime and
    // swaps the pickers, so a disabled condition is not left selected.
    editor->checkAction(Action::ShutDown);
    EXPECT_EQ(rec().condition, Condition::AtTime);
    EXPECT_TRUE(rec().atTime.visible);
    EXPECT_TRUE(st().shown.SpeedButton16);
    EXPECT_FALSE(rec().cyclicPeriod.visible);
    EXPECT_FALSE(st().isConditionEnabled(Condition::Cyclic));
    EXPECT_FALSE(st().isConditionEnabled(Condition::IdleRepeating));
    EXPECT_FALSE(rec().cyclicValue.enabled);
    EXPECT_FALSE(st().txt1_cyklicznieEnabled);
    EXPECT_FALSE(st().sel_cyklicznieEnabled);
    EXPECT_FALSE(st().sel_bezczynnoscEnabled);
    EXPECT_FALSE(rec().idleRepeatTime.enabled);
}

TEST_F(EditorTest, ScreensaverOffHidesConditionsAndShowTextBringsThemBack)
{
    editor->checkAction(Action::ShowText);
    editor->checkCondition(Condition::AfterDelay);
    editor->checkAction(Action::ScreensaverOff);
    for (int c = 0; c < kConditionCount; ++c)
        EXPECT_FALSE(st().isConditionEnabled(static_cast<Condition>(c)));
    EXPECT_FALSE(rec().delay.visible);
    EXPECT_FALSE(st().shown.panel_czasow);
    EXPECT_FALSE(st().shown.SpeedButton9);
    // Only the inputs are hidden; the selected condition is remembered. That is how ShowText can
    // bring back the delay picker below instead of starting again at AtTime.
    EXPECT_EQ(rec().condition, Condition::AfterDelay);

    editor->checkAction(Action::ShowText);
    for (int c = 0; c < kConditionCount; ++c)
        EXPECT_TRUE(st().isConditionEnabled(static_cast<Condition>(c)));
    EXPECT_TRUE(rec().delay.visible);
    EXPECT_TRUE(st().shown.sel_zaokreslony);
    EXPECT_FALSE(st().shown.sel_ogodzinie);
    EXPECT_TRUE(st().shown.panel_czasow);
}

TEST_F(EditorTest, ActionsWithoutConditionsKeepTheirInputsHidden)
{
    // Cyclic falls back to AtTime when ScreensaverOff is chosen; the fallback
    // must not bring up a picker beside disabled radio buttons.
    editor->checkAction(Action::ShowText);
    editor->checkCondition(Condition::Cyclic);
    editor->checkAction(Action::ScreensaverOff);
    EXPECT_EQ(rec().condition, Condition::AtTime);
    EXPECT_FALSE(rec().atTime.visible);
    EXPECT_FALSE(st().shown.panel_czasow);

    // ScreensaverOff leaves the watched-program panel up; Stopwatch does not.
    editor->checkAction(Action::ShowText);
    editor->checkCondition(Condition::AfterProgramEnds);
    editor->checkAction(Action::ScreensaverOff);
    EXPECT_TRUE(st().shown.watchPanel);
    editor->checkAction(Action::Stopwatch);
    EXPECT_FALSE(st().shown.watchPanel);
}

TEST_F(EditorTest, MonitorConditionsShowTheirPanelAndSwitchTheCpuDisplay)
{
    editor->checkAction(Action::ShowText);
    struct Case {
        Condition condition;
        // A pointer to member lets one loop body read a different panel flag for each condition,
        // through st().shown.*c.panel.
        bool ConditionInputs::*panel;
    };
    for (const Case& c : {Case{Condition::CpuUsage, &ConditionInputs::cpuPanel},
                          Case{Condition::AfterProgramEnds, &ConditionInputs::watchPanel},
                          Case{Condition::NetUsage, &ConditionInputs::netPanel}}) {
        editor->checkCondition(c.condition);
        EXPECT_TRUE(st().shown.*c.panel);
        EXPECT_FALSE(st().shown.panel_czasow);
        EXPECT_FALSE(rec().atTime.visible);
        EXPECT_EQ(st().Timer_cpu, c.condition == Condition::CpuUsage);
        // The bools add up as 0 or 1, so a sum of 1 means that the previous panel was hidden when
        // the new one appeared.
        EXPECT_EQ(st().shown.cpuPanel + st().shown.watchPanel + st().shown.netPanel, 1);
    }
    // CpuUsage is selected again so that its timer is running, which makes the next check show
    // that leaving the condition stops it.
    editor->checkCondition(Condition::CpuUsage);
    editor->checkCondition(Condition::AfterIdle);
    EXPECT_FALSE(st().Timer_cpu);
    EXPECT_TRUE(rec().afterIdleTime.visible);
    EXPECT_FALSE(st().shown.sel_bezczynnosc);  // AfterIdle has no preset button
}

TEST_F(EditorTest, WatchedProgramListIsFilledOnceWhenEmpty)
{
    editor->checkAction(Action::ShowText);
    editor->checkCondition(Condition::AfterProgramEnds);
    EXPECT_EQ(rec().watchedProgram.items, titles);
    EXPECT_EQ(rec().watchedProgram.text, QStringLiteral("Calculator"));
    EXPECT_EQ(rec().watchedProgram.hint, QStringLiteral("Calculator"));

    // The service now answers with other names, but returning to the condition keeps the old list
    // because it is not empty.
    titles = {QStringLiteral("Editor")};
    editor->checkCondition(Condition::AtTime);
    editor->checkCondition(Condition::AfterProgramEnds);
    EXPECT_EQ(rec().watchedProgram.text, QStringLiteral("Calculator"));  // not refilled

    // Unlike a return to the condition, changing the way of watching refills the list at once, and
    // its first entry becomes the text.
    editor->setWatchBy(WatchBy::FileName);
    EXPECT_EQ(rec().watchedProgram.items, processes);
    EXPECT_EQ(rec().watchedProgram.text, QStringLiteral("calc"));
    // The button refills from the source currently chosen, so the list must still hold process
    // names and not window titles.
    editor->SpeedButton28Click();
    EXPECT_EQ(rec().watchedProgram.items, processes);
    // This refill picks up the replaced titles, so the list now holds only Editor.
    editor->setWatchBy(WatchBy::Title);
    EXPECT_EQ(rec().watchedProgram.items, titles);
}

TEST_F(EditorTest, LockComputerTiesEndAfterRunToTheMonitorRepeat)
{
    // Chosen through the action.
    editor->checkAction(Action::ShowText);
    editor->checkCondition(Condition::CpuUsage);
    editor->checkAction(Action::LockComputer);
    EXPECT_TRUE(rec().endAfterRun.checked);
    EXPECT_TRUE(rec().endAfterRun.visible);

    editor->setChecked(Check::CheckBox6, true);
    EXPECT_FALSE(rec().endAfterRun.checked);
    EXPECT_TRUE(rec().endAfterRun.visible);
    // Clearing the repeat does not check end-after-run again: the tie works in one direction here.
    editor->setChecked(Check::CheckBox6, false);
    EXPECT_FALSE(rec().endAfterRun.checked);

    // Chosen through the condition.
    editor->checkCondition(Condition::AtTime);
    editor->checkCondition(Condition::CpuUsage);
    EXPECT_TRUE(rec().endAfterRun.checked);
    editor->setChecked(Check::CheckBox6, true);
    editor->checkCondition(Condition::AtTime);
    // Under AtTime this leaves the CPU repeat checked, so both flags are on when CpuUsage is
    // chosen again. The repeat wins and end-after-run is cleared.
    editor->setChecked(Check::CheckBox3, true);
    editor->checkCondition(Condition::CpuUsage);
    EXPECT_FALSE(rec().endAfterRun.checked);
    EXPECT_TRUE(rec().cpuRepeat.checked);
}

TEST_F(EditorTest, ScreenshotInOneFileModeClearsTheMonitorRepeat)
{
    editor->checkAction(Action::ShowText);
    editor->checkCondition(Condition::NetUsage);
    editor->setChecked(Check::CheckBox20, true);
    editor->checkAction(Action::Screenshot);
    EXPECT_TRUE(rec().netRepeat.checked);  // a new file each time: repeats are fine

    // Screenshot is already selected, so another action must come between for its rules to run
    // again, this time with one-file mode on.
    editor->checkAction(Action::ShowText);
    editor->setChecked(Check::CheckBox10, true);
    editor->checkAction(Action::Screenshot);
    EXPECT_FALSE(rec().netRepeat.checked);
    EXPECT_TRUE(rec().netRepeat.visible);
}

TEST_F(EditorTest, StandbyHidesEndAfterRunOnlyWhileTheCpuRepeatIsChecked)
{
    editor->checkAction(Action::Standby);
    editor->checkCondition(Condition::CpuUsage);
    EXPECT_TRUE(rec().endAfterRun.visible);
    // The flag is written straight into the record because clicking the box would also run its
    // exclusions. The condition's handler is then run by hand, so the result comes from that
    // handler alone.
    editor->record().cpuRepeat.checked = true;
    editor->runConditionClick();
    EXPECT_FALSE(rec().endAfterRun.visible);

    // Standby clears the option for a repeating AfterProgramEnds; other actions leave it.
    for (Action a : {Action::Standby, Action::ShowText}) {
        makeEditor();
        editor->checkAction(a);
        editor->checkCondition(Condition::AfterProgramEnds);
        editor->record().endAfterRun.checked = true;
        editor->record().watchRepeat.checked = true;
        // This sets up a state in which the repeat is checked but not shown, again past the click
        // handlers. Reapplying visibility must leave the checked flag alone; only the action's own
        // handler may clear it.
        editor->record().watchRepeat.visible = false;
        editor->reapplyEndAfterRunVisibility();
        EXPECT_TRUE(rec().endAfterRun.checked);  // visibility only
        editor->runActionClick();
        // Expected is false for Standby and true for ShowText, from the same starting state.
        EXPECT_EQ(rec().endAfterRun.checked, a != Action::Standby);
    }
}

TEST_F(EditorTest, EndAfterRunExcludesEveryRepeat)
{
    editor->checkAction(Action::PlaySound);
    ASSERT_TRUE(rec().dailyRepeat.visible);

    // The box clicked last wins: CheckBox17 comes after CheckBox3, so end-after-run is cleared.
    // The next steps repeat this in the other direction and with CheckBox1.
    editor->setChecked(Check::CheckBox3, true);
    editor->setChecked(Check::CheckBox17, true);
    EXPECT_FALSE(rec().endAfterRun.checked);

    editor->setChecked(Check::CheckBox1, true);
    editor->setChecked(Check::CheckBox3, true);
    EXPECT_FALSE(rec().dailyRepeat.checked);
    EXPECT_FALSE(rec().repeatSound.checked);

    editor->setChecked(Check::CheckBox1, true);
    EXPECT_FALSE(rec().endAfterRun.checked);

    // The monitor repeats, both ways; any click on them shows CheckBox3.
    struct Case {
        Condition condition;
        Check repeat;
    };
    for (const Case& c : {Case{Condition::CpuUsage, Check::CheckBox6}, Case{Condition::AfterProgramEnds, Check::CheckBox18},
                          Case{Condition::NetUsage, Check::CheckBox20}}) {
        editor->checkCondition(c.condition);
        editor->setChecked(Check::CheckBox3, true);
        editor->setChecked(c.repeat, true);
        EXPECT_FALSE(rec().endAfterRun.checked);
        editor->setChecked(Check::CheckBox3, true);
        // Hidden directly in the record, so that the following click on the repeat has to show the
        // option again as well as uncheck it.
        editor->record().endAfterRun.visible = false;
        editor->setChecked(c.repeat, true);
        EXPECT_TRUE(rec().endAfterRun.visible);
        EXPECT_FALSE(rec().endAfterRun.checked);
    }

    // Choosing PlaySound applies the exclusions as if the boxes were clicked.
    editor->checkCondition(Condition::AtTime);
    editor->checkAction(Action::ShowText);
    editor->setChecked(Check::CheckBox3, true);
    // A click would have cleared end-after-run already. Writing the flag leaves both options
    // checked, a conflict that choosing PlaySound has to settle in favour of the sound repeat.
    editor->record().repeatSound.checked = true;
    editor->checkAction(Action::PlaySound);
    EXPECT_FALSE(rec().endAfterRun.checked);
    EXPECT_TRUE(rec().repeatSound.checked);
}

TEST_F(EditorTest, ControlsBehaveAsTheToolkitDoes)
{
    int changes = 0;
    QObject::connect(editor.get(), &TaskEditor::changed, editor.get(), [&] { ++changes; });

    editor->checkAction(Action::CloseProgram);
    EXPECT_EQ(changes, 1);
    // The stale hint is a marker: it survives if no handler runs and is cleared if one does.
    editor->record().closeTarget.hint = QStringLiteral("stale");
    editor->checkAction(Action::CloseProgram);  // already checked: nothing runs
    EXPECT_EQ(rec().closeTarget.hint, QStringLiteral("stale"));
    EXPECT_EQ(changes, 1);
    editor->clickAction(Action::CloseProgram);  // an explicit click always runs
    EXPECT_EQ(rec().closeTarget.hint, QString());
    EXPECT_EQ(changes, 2);

    int modeChanges = 0;
    QObject::connect(editor.get(), &TaskEditor::screenshotModeChanged, editor.get(), [&](bool) { ++modeChanges; });
    // The box is already unchecked, so no handler runs and no mode change is announced.
    editor->setChecked(Check::CheckBox10, false);
    EXPECT_EQ(modeChanges, 0);
    editor->setText(Text::ComboBox7, QStringLiteral("/shots/%Y.jpg"));
    // Changing the mode also drops the path and its hint, since the text was entered for the other
    // mode.
    editor->setChecked(Check::CheckBox10, true);
    EXPECT_EQ(modeChanges, 1);
    EXPECT_EQ(rec().screenshotPath.text, QString());
    EXPECT_EQ(rec().screenshotPath.hint, QString());

    // Setting a text runs its change handling once, and not for the same text.
    editor->record().cyclicValue.invalid = true;
    editor->setText(Text::edit_cyklicznie, QStringLiteral("5"));
    EXPECT_TRUE(rec().cyclicValue.invalid);
    editor->setText(Text::edit_cyklicznie, QStringLiteral("7"));
    EXPECT_FALSE(rec().cyclicValue.invalid);

    // Checking a radio of a panel runs only the newly checked button's click.
    editor->setCpuWindowUnit(TimeUnit::Minutes);
    EXPECT_EQ(rec().cpuWindow.hint, QStringLiteral("1-9999"));
    editor->record().cpuWindow.hint.clear();
    editor->setCpuWindowUnit(TimeUnit::Minutes);
    EXPECT_EQ(rec().cpuWindow.hint, QString());
    editor->record().cpuWindow.invalid = true;
    editor->setCpuWindowUnit(TimeUnit::Seconds);
    EXPECT_EQ(rec().cpuWindow.hint, QStringLiteral("10-9999"));
    EXPECT_FALSE(rec().cpuWindow.invalid);
}

TEST_F(EditorTest, EnterActivatesOnceFromTheListedControlsOnly)
{
    int activations = 0;
    QObject::connect(editor.get(), &TaskEditor::activationRequested, editor.get(), [&] { ++activations; });
    // These cover edits, radio buttons, check boxes and pickers. The counter is reset for each
    // name, so a control that activates twice cannot hide behind one that does not activate.
    for (const char* name : {"ComboBox3", "RadioButton1", "rb_cpu_uzycie", "CheckBox20", "MaskEdit1",
                             "dt_po_bezczynnosci", "CheckBox12", "ComboBox5", "RadioButton16"}) {
        activations = 0;
        EXPECT_TRUE(editor->enterPressedIn(QLatin1String(name))) << name;
        EXPECT_EQ(activations, 1) << name;
    }
    activations = 0;
    // For controls outside the list the return value is false, so the caller knows the key was not
    // used. The counter is not reset in this loop, and the check after it covers all the names.
    for (const char* name : {"RadioButton28", "rb_po_programie", "rb_net_usage", "CheckBox7", "CheckBox17",
                             "RadioButton22", "btn_Aktywuj", ""})
        EXPECT_FALSE(editor->enterPressedIn(QLatin1String(name))) << name;
    EXPECT_EQ(activations, 0);
}

}  // namespace
}  // namespace zt::task::test

namespace zt::task::test {

TEST_F(EditorTest, ARefusalLastsUntilTheNextEditOnly)
{
    int refusedSignals = 0;
    // Counts announcements apart from the stored list, because the last step needs to show that no
    // signal was sent.
    QObject::connect(editor.get(), &TaskEditor::refused, [&] { ++refusedSignals; });
    const QList<Refusal> refusals{{QStringLiteral("ComboBox4"), QStringLiteral("002150")}};
    editor->refuse(refusals);
    EXPECT_EQ(st().refusals, refusals);
    EXPECT_EQ(refusedSignals, 1);
    // Pointing at a field, refreshing lists and switching live displays are no edits.
    editor->mouseEnter(Text::ComboBox4);
    editor->refillAdapterList();
    editor->setCpuDisplayRunning(true);
    EXPECT_EQ(st().refusals, refusals);
    // The edit is in a different field from the refused one and still clears the whole list, so
    // refusals are not tracked field by field.
    editor->setTypedText(Text::Edit1, QStringLiteral("7"));
    EXPECT_TRUE(st().refusals.isEmpty());
    editor->refuse({});
    EXPECT_EQ(refusedSignals, 1) << "nothing refused, nothing to announce";
}

}  // namespace zt::task::test
