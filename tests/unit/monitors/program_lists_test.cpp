// What is running: the lists offered to the user and the watched-program test.
#include "engine/monitors/program_lists.h"
#include "platform/fake/fakes.h"

#include <gtest/gtest.h>

namespace {

using namespace zt::engine;
using zt::task::WatchBy;

// Decodes UTF-8 because some of the titles hold letters outside ASCII.
QStringList list(std::initializer_list<const char*> items)
{
    QStringList result;
    for (const char* s : items)
        result.append(QString::fromUtf8(s));
    return result;
}

TEST(ProgramLists, SortedUniqueIgnoringCaseWithBlankProcessNamesLeftOut)
{
    zt::fake::FakeWindows windows;
    windows.titlesOverride = list({"b", "Zeta", "", "alpha", "B", "Ærø – Ω"});
    // "b" and "B" count as one title and the first spelling stays. The empty title is kept, unlike
    // an empty process name.
    EXPECT_EQ(listWindowTitles(windows), list({"", "alpha", "b", "Zeta", "Ærø – Ω"}));
    windows.titlesOverride.reset();
    windows.windows.clear();
    EXPECT_TRUE(listWindowTitles(windows).isEmpty());

    zt::fake::FakeProcesses processes;
    processes.processes = {{1, QStringLiteral("/usr/bin/editor")}, {2, QStringLiteral("/opt/x/Editor")},
                           {3, QStringLiteral("/usr/lib/")},      {4, QStringLiteral("/usr/bin/  ")},
                           {5, QStringLiteral("bash")},           {6, QStringLiteral("/usr/bin/a b")}};
    // Only the part after the last slash counts. "editor" and "Editor" merge into the first
    // spelling, and the paths ending in a slash or in blanks leave no name and drop out. A blank
    // inside a name is kept, and a path without a slash is taken whole.
    EXPECT_EQ(listProcessNames(processes), list({"a b", "bash", "editor"}));
}

TEST(WatchedProgramRunning, MatchesTheWholeTextIgnoringCase)
{
    zt::fake::FakeWindows windows;
    windows.windows = {{11, QStringLiteral("Untitled - Editor")}, {12, QStringLiteral("Mail")}};
    zt::fake::FakeProcesses processes;
    processes.processes = {{1, QStringLiteral("/usr/bin/editor.exe")}};

    // A file name is compared without its directory but with its extension, so neither "editor"
    // nor the full path matches. A title must match as a whole: "Editor" is only a part of
    // "Untitled - Editor". With WatchBy::None the program counts as running, whatever the name.
    struct Case {
        const char* name;
        WatchBy by;
        bool running;
    } cases[] = {
        {"EDITOR.EXE", WatchBy::FileName, true},   {"editor", WatchBy::FileName, false},
        {"/usr/bin/editor.exe", WatchBy::FileName, false},
        {"Editor", WatchBy::Title, false},         {"untitled - EDITOR", WatchBy::Title, true},
        {"mail", WatchBy::Title, true},            {"nothing", WatchBy::None, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(watchedProgramRunning(QString::fromUtf8(c.name), c.by, windows, processes), c.running);
    }

    // Without a window system nothing can be said about titles: not "ended".
    struct Unavailable : zt::fake::FakeWindows {
        // No value means the titles cannot be read; an empty list would mean that no window is
        // open and the program has ended.
        std::optional<QStringList> windowTitles() override { return std::nullopt; }
    } unavailable;
    EXPECT_TRUE(watchedProgramRunning(QStringLiteral("Mail"), WatchBy::Title, unavailable, processes));
}

}  // namespace
