/*
 * Checks how a program is started and how one is closed, by window title or by file name, using
 * fakes for the shell, windows, clock and processes. The fakes note their calls, and a fake window
 * that accepts a close request leaves the list, so CloseByTitle sees fewer windows in each round.
 * ScriptedProcesses adds a result per process id, which shows whose result is returned. The last
 * test goes through CloseProgramAction, which picks one of the two ways of closing.
 */
#include "actions/program_actions.h"
#include "platform/fake/fakes.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include "qt_printers.h"

namespace zt::actions {
namespace {

TEST(RunProgramAction, WorkingFolderAndShowMode)
{
    struct Case {
        QString program;
        bool toFront;
        QString call;
    };
    // The working folder is the program's path up to and including its last slash:
    // "/usr/bin/gedit" gives "/usr/bin/", "/report.pdf" gives "/", and a bare name gives an empty
    // folder. Without toFront the program starts minimized.
    const Case cases[] = {
        {QStringLiteral("/usr/bin/gedit"), true, QStringLiteral("open [/usr/bin/gedit] [-s a.txt] [/usr/bin/] normal")},
        {QStringLiteral("gedit"), false, QStringLiteral("open [gedit] [-s a.txt] [] minimized")},
        {QStringLiteral("/report.pdf"), true, QStringLiteral("open [/report.pdf] [-s a.txt] [/] normal")},
    };
    for (const auto& c : cases) {
        fake::FakeShell shell;
        EXPECT_TRUE(RunProgramAction(shell, c.program, QStringLiteral("-s a.txt"), c.toFront));
        EXPECT_EQ(shell.calls, QStringList{c.call});
    }
    fake::FakeShell failing;
    failing.result = false;
    failing.failure = QStringLiteral("No such file or directory");
    // The outcome converts to bool and carries the shell's own reason on failure.
    const auto outcome = RunProgramAction(failing, QStringLiteral("/nowhere/missing"), QString(), true);
    EXPECT_FALSE(outcome);
    EXPECT_EQ(outcome.reason, QStringLiteral("No such file or directory"));
}

class CloseByTitleTest : public ::testing::Test {
protected:
    fake::FakeWindows windows;
    fake::FakeClock clock;
    // Ids count on from the current list size: three windows get 100 to 102, the next 103. Add
    // windows before closing any, as a shorter list would hand out an id that is still in use.
    void addWindows(int count, const QString& title)
    {
        for (int i = 0; i < count; ++i)
            windows.windows.push_back({platform::WindowId(100 + windows.windows.size()), title});
    }
};

TEST_F(CloseByTitleTest, ClosesEveryWindowOfTheTitleOneAfterAnother)
{
    addWindows(3, QStringLiteral("Notes"));
    addWindows(1, QStringLiteral("Other"));
    // The title matches whatever its case. Each request is followed by a sleep of 100 ms, the last
    // one included, and running out of matches after that still counts as success.
    EXPECT_TRUE(CloseByTitle(windows, clock, QStringLiteral("NOTES"), true));
    EXPECT_EQ(windows.calls, (QStringList{QStringLiteral("closePolitely 100"), QStringLiteral("closePolitely 101"),
                                          QStringLiteral("closePolitely 102")}));
    EXPECT_EQ(clock.sleeps, (std::vector<int>{100, 100, 100}));
    EXPECT_EQ(windows.windows.size(), 1u);
}

TEST_F(CloseByTitleTest, AWindowThatIgnoresTheRequestEndsTheLoopButCountsAsSent)
{
    addWindows(3, QStringLiteral("Notes"));
    // Window 100 stays open, so the loop gives up after one request and never reaches 101 and 102.
    // The result is true because a request was sent, not because a window closed.
    windows.windows[0].closesOnPoliteRequest = false;
    EXPECT_TRUE(CloseByTitle(windows, clock, QStringLiteral("Notes"), true));
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("closePolitely 100")});
}

TEST_F(CloseByTitleTest, NotGracefulClosesAbruptly)
{
    addWindows(1, QStringLiteral("Notes"));
    EXPECT_TRUE(CloseByTitle(windows, clock, QStringLiteral("Notes"), false));
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("closeAbruptly 100")});
}

TEST_F(CloseByTitleTest, AtMostTenRounds)
{
    addWindows(12, QStringLiteral("Notes"));
    // Ten of the twelve windows are closed and the result is still true, so true does not promise
    // that none is left.
    EXPECT_TRUE(CloseByTitle(windows, clock, QStringLiteral("Notes"), true));
    EXPECT_EQ(windows.calls.size(), 10);
    EXPECT_EQ(windows.windows.size(), 2u);
}

TEST_F(CloseByTitleTest, NoMatchingWindowAndEmptyTitleSendNothing)
{
    // A window without a title is in the list, so this shows that an empty title is turned down
    // and not matched with it.
    addWindows(1, QString());
    addWindows(1, QStringLiteral("Notes"));
    EXPECT_FALSE(CloseByTitle(windows, clock, QStringLiteral("Nothing"), true));
    EXPECT_FALSE(CloseByTitle(windows, clock, QString(), true));
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_TRUE(clock.sleeps.empty());
}

// Answers each termination from a table, to tell the last outcome from the others.
class ScriptedProcesses : public fake::FakeProcesses {
public:
    std::map<std::int64_t, bool> outcome;
    // The base call is made for its log and its result is dropped. An id missing from the table
    // succeeds; count comes first because operator[] would add the id with false.
    bool terminate(std::int64_t pid) override
    {
        FakeProcesses::terminate(pid);
        return outcome.count(pid) ? outcome[pid] : true;
    }
};

TEST(TerminateByFileName, MatchesFileNameOrWholePathIgnoringAsciiCase)
{
    ScriptedProcesses processes;
    // Entries 11 and 12 match "GEDIT" by the part after the last slash, while 14 is a longer name
    // and must not. The last entry has a matching name but the test's own process id, and must be
    // left alone.
    processes.processes = {{11, QStringLiteral("/usr/bin/gedit")},
                           {12, QStringLiteral("/opt/x/GEdit")},
                           {13, QStringLiteral("/usr/bin/other")},
                           {14, QStringLiteral("/usr/bin/gedit-helper")},
                           {15, QStringLiteral("/opt/\u00e4pp")},
                           {QCoreApplication::applicationPid(), QStringLiteral("/tmp/gedit")}};

    EXPECT_TRUE(TerminateByFileName(processes, QStringLiteral("GEDIT")));
    EXPECT_EQ(processes.calls, (QStringList{QStringLiteral("terminate 11"), QStringLiteral("terminate 12")}));

    processes.calls.clear();
    EXPECT_TRUE(TerminateByFileName(processes, QStringLiteral("/USR/BIN/OTHER")));
    EXPECT_EQ(processes.calls, QStringList{QStringLiteral("terminate 13")});

    processes.calls.clear();
    // Case is ignored for ASCII letters only, so the capital umlaut does not match the small one
    // in entry 15.
    EXPECT_FALSE(TerminateByFileName(processes, QStringLiteral("\u00c4PP")));
    EXPECT_FALSE(TerminateByFileName(processes, QString()));
    EXPECT_FALSE(TerminateByFileName(processes, QStringLiteral("missing")));
    EXPECT_TRUE(processes.calls.isEmpty());
}

TEST(TerminateByFileName, ResultOfTheLastTermination)
{
    ScriptedProcesses processes;
    processes.processes = {{11, QStringLiteral("/a/job")}, {12, QStringLiteral("/b/job")}};
    // Both jobs are terminated in each run, even after a failure, and the second one decides the
    // result. The log is not cleared in between, so two runs of two make four calls.
    processes.outcome = {{11, true}, {12, false}};
    EXPECT_FALSE(TerminateByFileName(processes, QStringLiteral("job")));
    processes.outcome = {{11, false}, {12, true}};
    EXPECT_TRUE(TerminateByFileName(processes, QStringLiteral("job")));
    EXPECT_EQ(processes.calls.size(), 4);
}

TEST(CloseProgramAction, ByModeAndNone)
{
    fake::FakeWindows windows;
    fake::FakeClock clock;
    ScriptedProcesses processes;
    // The window and the process share the name "job", so only the mode decides which of them is
    // touched.
    windows.windows.push_back({7, QStringLiteral("job")});
    processes.processes = {{11, QStringLiteral("/a/job")}};

    EXPECT_TRUE(CloseProgramAction(windows, clock, processes, task::CloseBy::FileName, QStringLiteral("job"), true));
    EXPECT_TRUE(windows.calls.isEmpty());
    EXPECT_FALSE(CloseProgramAction(windows, clock, processes, task::CloseBy::None, QStringLiteral("job"), true));
    EXPECT_TRUE(CloseProgramAction(windows, clock, processes, task::CloseBy::Title, QStringLiteral("job"), false));
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("closeAbruptly 7")});
    // The single termination comes from the FileName call; the None and Title calls added no
    // other.
    EXPECT_EQ(processes.calls.size(), 1);
}

}  // namespace
}  // namespace zt::actions
