// Every action against the editor's rules: what it allows and which extra
// options it offers.
#include "editor_fixture.h"

namespace zt::task::test {
namespace {

// NotRepeating leaves out Cyclic and IdleRepeating; None expects every condition to be disabled.
enum class Allowed { All, NotRepeating, None };
// What becomes of a monitor condition's repeat box that was checked under ShowText once the row's
// action is chosen. Hidden says nothing about the checked state, while HiddenUnchecked also
// requires it to be cleared.
enum class RepeatAfter { Shown, HiddenUnchecked, Hidden, Unchanged, ShownOppositeEndAfterRun };

// The bool fields are expected visibilities under AtTime, not checked states. Only repeat is about
// the monitor conditions, which the second half of the test goes through.
struct Row {
    Action action;
    ActionPanel panel;
    Allowed conditions;
    bool quiet;
    bool preActionShot;
    bool endAfterRunWithAtTime;
    bool dailyRepeat;
    RepeatAfter repeat;
};

using P = ActionPanel;
// The ShutDown row, for example, reads: its own panel, no repeating conditions, quiet hidden,
// pre-action screenshot offered, end-after-run and daily repeat hidden, and a monitor repeat that
// is both hidden and cleared.
const Row kRows[] = {
    {Action::ShutDown, P::p_akcja_wylacz_komputer, Allowed::NotRepeating, false, true, false, false, RepeatAfter::HiddenUnchecked},
    {Action::LogOff, P::p_akcja_wyloguj, Allowed::NotRepeating, false, true, false, false, RepeatAfter::HiddenUnchecked},
    {Action::Restart, P::p_akcja_uruchom_ponownie, Allowed::NotRepeating, false, true, false, false, RepeatAfter::HiddenUnchecked},
    {Action::Standby, P::None, Allowed::All, false, true, true, true, RepeatAfter::Shown},
    {Action::Hibernate, P::None, Allowed::All, false, true, true, true, RepeatAfter::Shown},
    {Action::ShowText, P::p_akcja_tekst, Allowed::All, false, true, true, true, RepeatAfter::Shown},
    {Action::TextAndSound, P::p_akcja_tekst_plus_dzwiek, Allowed::All, false, true, true, true, RepeatAfter::Shown},
    {Action::KeyPress, P::p_akcja_keypress, Allowed::All, false, true, true, true, RepeatAfter::Shown},
    {Action::MouseClick, P::p_akcja_mysz, Allowed::All, false, true, true, true, RepeatAfter::Shown},
    {Action::PlaySound, P::p_akcja_dzwiek, Allowed::All, true, true, true, true, RepeatAfter::Shown},
    {Action::RunProgram, P::p_akcja_program, Allowed::All, true, true, true, true, RepeatAfter::Shown},
    {Action::CloseProgram, P::p_akcja_zakoncz_app, Allowed::All, true, true, true, true, RepeatAfter::Shown},
    {Action::LockComputer, P::None, Allowed::All, false, true, true, true, RepeatAfter::ShownOppositeEndAfterRun},
    {Action::Screenshot, P::p_akcja_screenshot, Allowed::All, false, false, true, true, RepeatAfter::Shown},
    {Action::ScreensaverOff, P::p_akcja_wylacz_wygaszacz, Allowed::None, false, false, false, false, RepeatAfter::Hidden},
    {Action::Stopwatch, P::p_akcja_stoper, Allowed::None, false, false, false, false, RepeatAfter::Unchanged},
};

// Meant for the three monitor conditions only: whatever is neither CpuUsage nor AfterProgramEnds
// gets the NetUsage box. It must stay in step with repeatFlag(), since the test clicks the box
// from here and reads the flag from there.
Check repeatBox(Condition c)
{
    return c == Condition::CpuUsage ? Check::CheckBox6 : c == Condition::AfterProgramEnds ? Check::CheckBox18 : Check::CheckBox20;
}

const Flag& repeatFlag(const TaskRecord& r, Condition c)
{
    return c == Condition::CpuUsage ? r.cpuRepeat : c == Condition::AfterProgramEnds ? r.watchRepeat : r.netRepeat;
}

TEST_F(EditorTest, EveryActionFollowsTheSummaryOfTheRules)
{
    // An action added without a row stops the test here, before the loop could pass without
    // covering it.
    ASSERT_EQ(std::size(kRows), std::size_t(kActionCount));
    for (const Row& row : kRows) {
        SCOPED_TRACE(actionCode(row.action).toStdString());

        // With AtTime (the default condition).
        makeEditor();
        // ShutDown is already selected by default, and checking a selected action runs nothing.
        // Going through ShowText first makes the ShutDown row a real change too.
        editor->checkAction(Action::ShowText);
        editor->checkAction(row.action);
        EXPECT_EQ(st().actionPanel, row.panel);
        for (int c = 0; c < kConditionCount; ++c) {
            const auto cond = static_cast<Condition>(c);
            const bool repeating = cond == Condition::Cyclic || cond == Condition::IdleRepeating;
            // For ShutDown and Cyclic, conditions is NotRepeating and repeating is true, so
            // expected is false; for ShutDown and AfterDelay repeating is false and expected is
            // true.
            const bool expected = row.conditions == Allowed::All
                || (row.conditions == Allowed::NotRepeating && !repeating);
            EXPECT_EQ(st().isConditionEnabled(cond), expected) << c;
        }
        EXPECT_EQ(rec().quiet.visible, row.quiet);
        EXPECT_EQ(rec().preActionScreenshot.visible, row.preActionShot);
        EXPECT_EQ(rec().endAfterRun.visible, row.endAfterRunWithAtTime);
        EXPECT_EQ(rec().dailyRepeat.visible, row.dailyRepeat);
        EXPECT_EQ(st().timer_mouse, row.action == Action::MouseClick);

        // The repeating conditions never leave the end-after-run option on screen.
        if (row.conditions == Allowed::All) {
            for (Condition c : {Condition::IdleRepeating, Condition::Cyclic}) {
                editor->checkCondition(c);
                EXPECT_FALSE(rec().endAfterRun.visible);
                EXPECT_FALSE(rec().dailyRepeat.visible);
            }
        }

        // Each monitor condition, with its repeat option checked under an action that keeps it.
        for (Condition cond : {Condition::CpuUsage, Condition::AfterProgramEnds, Condition::NetUsage}) {
            SCOPED_TRACE(conditionCode(cond).toStdString());
            // A new editor for each condition keeps the repeat checked in one pass from affecting
            // the next.
            makeEditor();
            editor->checkAction(Action::ShowText);
            editor->checkCondition(cond);
            // Checked while ShowText still allows it, so that any later change to the flag comes
            // from choosing the row's action.
            editor->setChecked(repeatBox(cond), true);
            editor->checkAction(row.action);
            const Flag& repeat = repeatFlag(rec(), cond);
            switch (row.repeat) {
            case RepeatAfter::Shown:
                EXPECT_TRUE(repeat.visible);
                EXPECT_TRUE(repeat.checked);
                break;
            case RepeatAfter::HiddenUnchecked:
                EXPECT_FALSE(repeat.visible);
                EXPECT_FALSE(repeat.checked);
                EXPECT_FALSE(rec().endAfterRun.visible);
                break;
            case RepeatAfter::Hidden:
                EXPECT_FALSE(repeat.visible);
                EXPECT_FALSE(rec().endAfterRun.visible);
                break;
            case RepeatAfter::Unchanged:
                EXPECT_TRUE(repeat.visible);
                EXPECT_TRUE(repeat.checked);
                break;
            // End-after-run stays on offer but must be unchecked, because the repeat is checked
            // and the two are opposites under this action.
            case RepeatAfter::ShownOppositeEndAfterRun:
                EXPECT_TRUE(repeat.visible);
                EXPECT_TRUE(repeat.checked);
                EXPECT_TRUE(rec().endAfterRun.visible);
                EXPECT_FALSE(rec().endAfterRun.checked);
                break;
            }
            // Daily repeat goes with a clock time, so no action may show it under a monitor
            // condition.
            EXPECT_FALSE(rec().dailyRepeat.visible);
        }
    }
}

}  // namespace
}  // namespace zt::task::test
