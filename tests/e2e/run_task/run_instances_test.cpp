// Tasks running in other instances of the program, reached from the command
// line (without a display) and from the bar of a new start's main window,
// over the private session bus.
#include "tests/e2e/run_task/run_expect.h"

#include <QThread>
#include <gtest/gtest.h>

using namespace zt::test::run;
using zt::test::waitUntil;

namespace {

// Long enough that nothing fires while the test runs.
constexpr int kRunSeconds = 900;

QStringList listedPids(RunHarness& h)
{
    QStringList pids;
    const RunHarness::Finished list = h.runToEnd({QStringLiteral("--list")});
    for (const QString& line : list.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        pids << line.section(QLatin1Char(' '), 0, 0);
    return pids;
}

}  // namespace

TEST(RunInstances, ListCancelAndTheBarOfANewStartReachTheRunningTasks)
{
    RunHarness h;
    // An open task in the hidden mode, and one protected by a password.
    SchemeLines open = shutDownAfter(kRunSeconds, false);
    setLine(open, "000020", QStringLiteral("3"));
    h.writeScheme(QStringLiteral("open"), open);
    SchemeLines locked = shutDownAfter(kRunSeconds, false);
    addPassword(locked, QStringLiteral("Secret"));
    h.writeScheme(QStringLiteral("locked"), locked);

    EXPECT_EQ(h.runToEnd({QStringLiteral("--list")}).status, 1) << "nothing runs yet";

    h.start(QStringLiteral("open"));
    QProcess& second = h.startAnother({QStringLiteral("locked")});
    const QString openPid = QString::number(h.pid());
    const QString lockedPid = QString::number(second.processId());
    ASSERT_TRUE(waitUntil([&] { return listedPids(h).size() == 2; })) << "both instances offer their task";

    const RunHarness::Finished list = h.runToEnd({QStringLiteral("--list")});
    EXPECT_EQ(list.status, 0) << list.err.toStdString();
    const QStringList lines = list.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2) << list.out.toStdString();
    for (const QString& line : lines) {
        const QStringList f = line.split(QStringLiteral("  "));
        ASSERT_GE(f.size(), 5) << line.toStdString();
        EXPECT_TRUE(f[0] == openPid || f[0] == lockedPid) << line.toStdString();
        EXPECT_EQ(f[1], QStringLiteral("shutdown"));
        EXPECT_EQ(f[2], QStringLiteral("after-delay"));
        EXPECT_TRUE(QDateTime::fromString(f[3], Qt::ISODate).isValid()) << line.toStdString();
        EXPECT_TRUE(f[4].startsWith(QStringLiteral("0:1"))) << line.toStdString();  // about 15 minutes left
        EXPECT_EQ(line.endsWith(QStringLiteral("password")), f[0] == lockedPid) << line.toStdString();
    }

    // Without a process id, several tasks are too many to choose from.
    const RunHarness::Finished ambiguous = h.runToEnd({QStringLiteral("--cancel")});
    EXPECT_EQ(ambiguous.status, 2);
    EXPECT_TRUE(ambiguous.err.contains(openPid) && ambiguous.err.contains(lockedPid)) << ambiguous.err.toStdString();
    EXPECT_EQ(h.runToEnd({QStringLiteral("--cancel"), QStringLiteral("1")}).status, 1) << "no such task";
    EXPECT_EQ(h.runToEnd({QStringLiteral("--cancel"), QStringLiteral("x")}).status, 2);

    // A new start without a scheme lists both in its main window, above the editor.
    QProcess& editor = h.startAnother({});
    Window editorWindow = 0;
    ASSERT_TRUE(waitUntil([&] { return (editorWindow = h.view.findOf(editor.processId(), kMainTitle)) != 0; }));
    const auto heightOf = [&](Window w) { return h.view.geometry(w).height(); };
    const int first = heightOf(editorWindow);
    // The bar comes with the bus's answer (which may have come already).
    waitUntil([&] { return heightOf(editorWindow) != first; }, std::chrono::seconds(3));
    const int heightWithBoth = heightOf(editorWindow);

    // The protected task asks for its password on its own screen and keeps counting.
    const RunHarness::Finished asked = h.runToEnd({QStringLiteral("--cancel"), lockedPid});
    EXPECT_EQ(asked.status, 3) << asked.out.toStdString() << asked.err.toStdString();
    EXPECT_TRUE(asked.out.contains(QStringLiteral("password"))) << asked.out.toStdString();
    EXPECT_TRUE(waitUntil([&] { return h.view.findOf(second.processId(), kPromptTitle) != 0; }))
        << "the prompt is on screen";
    EXPECT_TRUE(listedPids(h).contains(lockedPid)) << "the run goes on";

    // The open one ends at once; its instance returns to the editor.
    const RunHarness::Finished cancelled = h.runToEnd({QStringLiteral("--cancel"), openPid});
    EXPECT_EQ(cancelled.status, 0) << cancelled.err.toStdString();
    EXPECT_TRUE(waitUntil([&] { return listedPids(h) == QStringList{lockedPid}; }));
    EXPECT_NE(waitForWindow(h, kMainTitle), 0u);

    // The bar follows: one row fewer, as in a start that only ever saw one.
    QProcess& later = h.startAnother({});
    Window laterWindow = 0;
    ASSERT_TRUE(waitUntil([&] { return (laterWindow = h.view.findOf(later.processId(), kMainTitle)) != 0; }));
    EXPECT_TRUE(waitUntil(
        [&] {
            const int now = heightOf(editorWindow);
            return now < heightWithBoth && now == heightOf(laterWindow);
        },
        std::chrono::seconds(15)))
        << "the bar drops the cancelled task: " << heightWithBoth << " " << heightOf(editorWindow) << " "
        << heightOf(laterWindow);
    EXPECT_TRUE(h.logindCalls().isEmpty());
}

TEST(RunInstances, ATaskFromTheCommandLineRunsAsTheEditorWouldStartItOrSaysWhyNot)
{
    RunHarness h;
    const auto windowsBefore = h.view.clients();
    // Refused by the activation's own check: its reason on the terminal, no window.
    const RunHarness::Finished tooSoon = h.runToEnd({QStringLiteral("--shutdown"), QStringLiteral("--in"), QStringLiteral("1s")}, true);
    EXPECT_EQ(tooSoon.status, 2);
    EXPECT_TRUE(tooSoon.err.contains(QStringLiteral("The action is due in less than 2 seconds."))) << tooSoon.err.toStdString();
    EXPECT_EQ(h.view.clients(), windowsBefore);
    // Refused by the options, before anything else.
    const RunHarness::Finished wrong = h.runToEnd({QStringLiteral("--suspend"), QStringLiteral("--force"), QStringLiteral("--in"), QStringLiteral("5m")});
    EXPECT_EQ(wrong.status, 2);
    EXPECT_TRUE(wrong.err.contains(QStringLiteral("--force applies to"))) << wrong.err.toStdString();
    // The password is only ever read from a terminal.
    const RunHarness::Finished noTerminal = h.runToEnd(
        {QStringLiteral("--shutdown"), QStringLiteral("--in"), QStringLiteral("5m"), QStringLiteral("--password-prompt")}, true,
        QStringLiteral("/usr/bin/setsid"));
    EXPECT_EQ(noTerminal.status, 2);
    EXPECT_TRUE(noTerminal.err.contains(QStringLiteral("needs a terminal"))) << noTerminal.err.toStdString();

    // A hidden shut-down in 20 minutes: found, and cancelled, from the command line.
    QProcess& quick = h.startAnother({QStringLiteral("--shutdown"), QStringLiteral("--force"), QStringLiteral("--in"),
                                      QStringLiteral("20m"), QStringLiteral("--mode"), QStringLiteral("hidden")});
    RunHarness::Finished list;
    ASSERT_TRUE(waitUntil([&] { return (list = h.runToEnd({QStringLiteral("--list")})).status == 0; }));
    const QStringList f = list.out.trimmed().split(QStringLiteral("  "));
    ASSERT_GE(f.size(), 5) << list.out.toStdString();
    EXPECT_EQ(f[0], QString::number(quick.processId()));
    EXPECT_EQ(f[1], QStringLiteral("shutdown"));
    EXPECT_EQ(f[2], QStringLiteral("after-delay"));
    EXPECT_TRUE(f[4].startsWith(QStringLiteral("0:19:")) || f[4] == QStringLiteral("0:20:00")) << f[4].toStdString();
    EXPECT_TRUE(h.view.windowsOf(quick.processId()).empty()) << "hidden: no window at all";

    const RunHarness::Finished cancelled = h.runToEnd({QStringLiteral("--cancel")});
    EXPECT_EQ(cancelled.status, 0) << cancelled.err.toStdString();
    EXPECT_TRUE(waitUntil([&] { return h.runToEnd({QStringLiteral("--list")}).status == 1; }));
    EXPECT_TRUE(waitUntil([&] { return h.view.findOf(quick.processId(), kMainTitle) != 0; }))
        << "the abort brings the editor back";
    EXPECT_TRUE(h.logindCalls().isEmpty());
}
