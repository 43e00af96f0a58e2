/*
 * Checks the texts that a result window shows for a started or closed program, and the ordered
 * list of steps that follows when such a window is finished. Both are plain values built from
 * arguments, so no window, timer or player is needed. ResultWindowFinish is called in two forms:
 * one takes a ready flag saying whether the task continues, the other takes the condition and
 * repeat options, and must agree with conditionRepeats. Step lists are compared as whole vectors,
 * so the order counts as much as the content.
 */
#include "actions/result_window.h"

#include <gtest/gtest.h>
#include "qt_printers.h"

namespace zt::actions {
namespace {

using task::Condition;
using S = FinishStep;
using Kind = ResultWindowKind;

TEST(ProgramResultTexts, StartedAndClosedWindows)
{
    const i18n::Catalogue catalogue;  // empty: every text shows as "[id]"
    const QString time = QStringLiteral("11:30:00 PM");

    // The program is given by its full path, but label2 shows the file name alone: /usr/bin/gedit
    // becomes gedit.
    const auto started = programStartedTexts(catalogue, QStringLiteral("/usr/bin/gedit"), time, true);
    EXPECT_EQ(started.caption, QStringLiteral("(11:30:00 PM) [000800]"));
    EXPECT_EQ(started.label1.text, QStringLiteral("[000801]"));
    EXPECT_FALSE(started.label1.red || started.label1.bold);
    EXPECT_EQ(started.label2, QStringLiteral("gedit"));
    EXPECT_EQ(started.label3, time);
    EXPECT_EQ(started.finishCaption, QStringLiteral("[000803]"));
    EXPECT_EQ(started.abortHint, QStringLiteral("[000602]"));

    // On failure the reason goes on a second line of label2, below the program name, and label1
    // turns red and bold together.
    const auto notStarted =
        programStartedTexts(catalogue, QStringLiteral("gedit"), time, false, QStringLiteral("Permission denied"));
    EXPECT_EQ(notStarted.caption, QStringLiteral("(11:30:00 PM) [002101]"));
    EXPECT_EQ(notStarted.label1.text, QStringLiteral("[000802]"));
    EXPECT_EQ(notStarted.label2, QStringLiteral("gedit\nPermission denied"));
    EXPECT_TRUE(notStarted.label1.red && notStarted.label1.bold);

    // This text is a window title, not a path, and is shown unchanged. Unlike the started case,
    // the caption carries no time and repeats the id of label1.
    const auto closed = programClosedTexts(catalogue, QStringLiteral("Notes - Editor"), time, true);
    EXPECT_EQ(closed.caption, QStringLiteral("[000804]"));
    EXPECT_EQ(closed.label1.text, QStringLiteral("[000804]"));
    EXPECT_EQ(closed.label2, QStringLiteral("Notes - Editor"));
    const auto notClosed = programClosedTexts(catalogue, QStringLiteral("x"), time, false);
    EXPECT_EQ(notClosed.label1.text, QStringLiteral("[000805]"));
    EXPECT_TRUE(notClosed.label1.red && notClosed.label1.bold);
}

TEST(ResultWindowFinish, WhichConditionsKeepTheTaskArmed)
{
    struct Case {
        Condition condition;
        RepeatOptions repeat;
        bool continues;
    };
    const RepeatOptions none;
    const RepeatOptions all{true, true, true, true};
    // IdleRepeating and Cyclic continue without an option. AfterDelay and AfterIdle stop even with
    // all four options set. The others obey their own option: CpuUsage with the daily, watch and
    // net options set, but not cpuRepeat, still stops.
    const Case cases[] = {
        {Condition::IdleRepeating, none, true},  {Condition::Cyclic, none, true},
        {Condition::AtTime, none, false},        {Condition::AtTime, {.dailyRepeat = true}, true},
        {Condition::AfterDelay, all, false},     {Condition::AfterIdle, all, false},
        {Condition::CpuUsage, {.cpuRepeat = true}, true},
        {Condition::CpuUsage, {.dailyRepeat = true, .watchRepeat = true, .netRepeat = true}, false},
        {Condition::AfterProgramEnds, {.watchRepeat = true}, true},
        {Condition::AfterProgramEnds, none, false},
        {Condition::NetUsage, {.netRepeat = true}, true},
        {Condition::NetUsage, none, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(conditionRepeats(c.condition, c.repeat), c.continues) << int(c.condition);
        // A continuing task ends its list with HideResultWindow, while a one-shot ProgramStarted
        // list ends with BringApplicationToFront, so the last step tells which branch was taken.
        const auto steps = ResultWindowFinish(Kind::ProgramStarted, false, c.condition, c.repeat);
        EXPECT_EQ(steps.back() == S::HideResultWindow, c.continues) << int(c.condition);
    }
}

TEST(ResultWindowFinish, StepsByWindowAndOutcome)
{
    struct Case {
        const char* name;
        Kind kind;
        bool endAfterRun;
        bool continues;
        std::vector<S> steps;
    };
    // Shared by both one-shot cases below, which differ in what comes before and after it. Here
    // HideCountdown precedes HideResultWindow; the end-after-run lists that hide both use the
    // opposite order.
    const std::vector<S> endTaskTail{S::RestoreApplication,  S::EndOfRunCleanup,         S::Disarm,
                                     S::StopTriggerTimer,    S::EnableMainWindow,        S::HidePasswordPrompt,
                                     S::HideCountdown,       S::RestoreApplicationTitle, S::RestoreTaskbarButton,
                                     S::HideTrayIcon,        S::HideResultWindow,        S::ShowMainWindow};
    // The first list is taken by value, so appending to it leaves endTaskTail intact for its
    // second use.
    auto join = [](std::vector<S> a, const std::vector<S>& b) {
        a.insert(a.end(), b.begin(), b.end());
        return a;
    };
    // Sound and message windows stop the player right after EnableCountdown; program windows have
    // no such step. With endAfterRun set, each list closes with EndOfRunCleanup and then Quit,
    // even when the task would continue.
    const Case cases[] = {
        {"sound, end after run", Kind::Sound, true, true,
         {S::EnableCountdown, S::StopActionPlayerAsync, S::EndOfRunCleanup, S::Quit}},
        {"message, end after run", Kind::Message, true, false,
         {S::EnableCountdown, S::StopActionPlayerAsync, S::Disarm, S::HideResultWindow, S::HideCountdown,
          S::EndOfRunCleanup, S::Quit}},
        {"program closed, end after run", Kind::ProgramClosed, true, false,
         {S::EnableCountdown, S::HideResultWindow, S::HideCountdown, S::HideMainWindow, S::EndOfRunCleanup,
          S::Quit}},
        {"sound, repeating", Kind::Sound, false, true,
         {S::EnableCountdown, S::StopActionPlayerAsync, S::HideResultWindow}},
        {"program started, repeating", Kind::ProgramStarted, false, true, {S::EnableCountdown, S::HideResultWindow}},
        {"sound, one-shot", Kind::Sound, false, false,
         join(join({S::EnableCountdown, S::StopActionPlayerAsync}, endTaskTail),
              {S::MainWindowNotTopmost, S::ActiveIcon, S::BringApplicationToFront})},
        {"program started, one-shot", Kind::ProgramStarted, false, false,
         join(join({S::EnableCountdown}, endTaskTail), {S::ActiveIcon, S::BringApplicationToFront})},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ResultWindowFinish(c.kind, c.endAfterRun, c.continues), c.steps) << c.name;
}

}  // namespace
}  // namespace zt::actions
