// Starting programs and opening documents for real: a probe program written to
// a temporary folder, and a stand-in xdg-open first on PATH that records what it
// was asked to open.
#include "platform/fake/fakes.h"
#include "platform/linux/shell_linux.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <gtest/gtest.h>

#include <optional>

// Readable failure messages.
void PrintTo(const QString& text, std::ostream* out)
{
    *out << '"' << text.toStdString() << '"';
}

using zt::platform::OpenCheck;
using zt::platform::OpenProblem;
using zt::platform::ShowMode;
using zt::platform::linux_impl::LinuxShell;

namespace {

// Sets environment variables for one test and restores them afterwards.
class ScopedEnv {
public:
    // Restores in reverse order, because a name may be saved more than once. If the fixture
    // changes PATH and a test changes it again, the fixture's value comes back first and the
    // original value last; going forwards would leave the fixture's value behind.
    ~ScopedEnv()
    {
        for (auto it = saved_.rbegin(); it != saved_.rend(); ++it) {
            if (it->second)
                qputenv(it->first.constData(), *it->second);
            else
                qunsetenv(it->first.constData());
        }
    }
    void set(const char* name, const QString& value)
    {
        // Must run before the variable is written, or the new value would be saved as the old one.
        remember(name);
        qputenv(name, value.toLocal8Bit());
    }
    void unset(const char* name)
    {
        remember(name);
        qunsetenv(name);
    }

private:
    // Appends an entry on each call, even for a name already saved. The destructor relies on this
    // full list in order of change.
    void remember(const char* name)
    {
        // A variable that is not set is kept as nullopt, since qgetenv returns an empty array for
        // both an unset and an empty variable and the destructor has to tell them apart.
        saved_.emplace_back(name, qEnvironmentVariableIsSet(name) ? std::optional(qgetenv(name)) : std::nullopt);
    }
    std::vector<std::pair<QByteArray, std::optional<QByteArray>>> saved_;
};

void writeScript(const QString& path, const QByteArray& body)
{
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("#!/bin/sh\n" + body);
    file.close();
    // A new file has no execute permission by default, and without it the script could not be
    // started as a program.
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
}

// Waits (with a time-out) for a file that a detached child writes last.
QStringList waitForLines(const QString& path)
{
    QDeadlineTimer deadline(10000);
    // Existence is enough as a sign of completion, because the scripts write to a ".tmp" file and
    // rename it with mv as their last step. A reader therefore never meets a half-written file.
    while (!QFile::exists(path) && !deadline.hasExpired())
        QThread::msleep(20);
    QFile file(path);
    // On a time-out the marker line is returned instead of an empty list, so a comparison fails
    // with a readable text and callers may still use last() and removeLast().
    if (!file.open(QIODevice::ReadOnly))
        return {QStringLiteral("<nothing written>")};
    // The final newline yields an empty last element: "a\nb\n" splits into "a", "b" and "".
    // Splitting always gives at least one element, so last() is valid even for an empty file.
    QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    if (lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// Runs for the whole time with no early exit, so tests can use it both to let timers fire and to
// show that nothing more happens.
void runEventLoopFor(int ms)
{
    QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents returns as soon as nothing is pending, so the short sleep keeps this loop
        // from spinning.
        QThread::msleep(5);
    }
}

// The order of the members matters, as they are destroyed from the last to the first. The shell
// goes before the windows it points to, then the environment is restored, and the temporary folder
// is removed at the very end.
class ShellTest : public ::testing::Test {
protected:
    ShellTest()
    {
        bin = dir.filePath(QStringLiteral("bin"));
        // The space in the name makes any splitting of the path at blanks show up in the results.
        work = dir.filePath(QStringLiteral("work folder"));
        QDir().mkpath(bin);
        QDir().mkpath(work);
        // The probe writes its arguments one per line, then (as its last act) its folder and pid.
        writeScript(bin + QStringLiteral("/zt-probe"),
                    "for a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + dir.path().toUtf8()
                        + "/args.tmp\"\npwd >> \"" + dir.path().toUtf8() + "/args.tmp\"\necho $$ >> \""
                        + dir.path().toUtf8() + "/args.tmp\"\nmv \"" + dir.path().toUtf8() + "/args.tmp\" \""
                        + dir.path().toUtf8() + "/args\"\n");
        writeScript(bin + QStringLiteral("/xdg-open"),
                    "printf '%s\\n' \"$#\" \"$@\" > \"" + dir.path().toUtf8() + "/opened.tmp\"\nmv \""
                        + dir.path().toUtf8() + "/opened.tmp\" \"" + dir.path().toUtf8() + "/opened\"\n");
        // The probe folder comes first so that its xdg-open hides an installed one. The system
        // folders stay on the path because the scripts call mv and one test falls back to the
        // installed xdg-open.
        env.set("PATH", bin + QStringLiteral(":/usr/bin:/bin"));
    }

    QString probeOutput() const { return dir.filePath(QStringLiteral("args")); }
    QString handlerOutput() const { return dir.filePath(QStringLiteral("opened")); }

    QTemporaryDir dir;
    QString bin;
    QString work;
    ScopedEnv env;
    zt::fake::FakeWindows windows;
    // The 400 ms is half of the 800 ms for which the minimised-start test runs events before it
    // expects the polling to have ended.
    LinuxShell shell{&windows, std::chrono::milliseconds(400)};
};

TEST_F(ShellTest, ProgramGetsItsParametersUninterpretedAndItsWorkingFolder)
{
    struct Case {
        const char* program;  // "<bin>/" is replaced by the probe's folder
        const char* parameters;
        std::vector<const char*> expected;
    };
    // Only double quotes group words: "two words" arrives as one argument, while 'single quoted'
    // arrives as two that keep their quote characters. Variables, backquotes, pipes and the
    // asterisk must arrive as typed, which shows that no shell has read them.
    const Case cases[] = {
        {"<bin>/zt-probe",
         R"(plain "two words" $HOME `id` ;echo x | cat > y && * 'single quoted')",
         {"plain", "two words", "$HOME", "`id`", ";echo", "x", "|", "cat", ">", "y", "&&", "*", "'single",
          "quoted'"}},
        {"zt-probe", "", {}},  // a bare name found on PATH
    };
    for (const Case& c : cases) {
        // Without this, waitForLines would find the previous case's file and return its lines at
        // once.
        QFile::remove(probeOutput());
        const QString program = QString::fromUtf8(c.program).replace(QStringLiteral("<bin>"), bin);
        ASSERT_TRUE(shell.open(program, QString::fromUtf8(c.parameters), work, ShowMode::Normal)) << c.program;
        QStringList expected;
        for (const char* word : c.expected)
            expected << QString::fromUtf8(word);
        // The probe appends the output of pwd after its arguments, so the working folder follows
        // the expected words.
        expected << work;
        QStringList lines = waitForLines(probeOutput());
        lines.removeLast();  // the pid
        EXPECT_EQ(lines, expected) << c.parameters;
    }
    EXPECT_FALSE(QFile::exists(handlerOutput())) << "a program must not go through xdg-open";
}

TEST_F(ShellTest, DocumentsAndAddressesGoToTheDesktopHandler)
{
    // The temporary object creates an empty file and closes it at the end of the statement. The
    // name starts with a dash and holds spaces and a semicolon, which an option parser or a shell
    // would misread.
    QFile(work + QStringLiteral("/-notes; rm x.txt")).open(QIODevice::WriteOnly);
    struct Case {
        const char* file;
        const char* workingFolder;  // "<work>" or ""
        QString expected;           // what xdg-open receives as its one argument
    };
    // A relative name is joined to the working folder before it is passed on. That also means the
    // handler receives a path starting with a slash and not an argument starting with a dash.
    const Case cases[] = {
        {"<work>/-notes; rm x.txt", "", work + QStringLiteral("/-notes; rm x.txt")},
        {"-notes; rm x.txt", "<work>", work + QStringLiteral("/-notes; rm x.txt")},  // relative to the folder
        {"https://example.invalid/a?b=c&d", "", QStringLiteral("https://example.invalid/a?b=c&d")},
        {"<work>", "", work},  // a folder
    };
    for (const Case& c : cases) {
        QFile::remove(handlerOutput());
        const QString file = QString::fromUtf8(c.file).replace(QStringLiteral("<work>"), work);
        const QString folder = QString::fromUtf8(c.workingFolder).replace(QStringLiteral("<work>"), work);
        // The parameters must be dropped for a document: had they been passed on, the count on the
        // first recorded line would no longer be "1".
        ASSERT_TRUE(shell.open(file, QStringLiteral("ignored parameters"), folder, ShowMode::Normal)) << c.file;
        EXPECT_EQ(waitForLines(handlerOutput()), (QStringList{QStringLiteral("1"), c.expected})) << c.file;
    }

    QFile::remove(handlerOutput());
    ASSERT_TRUE(shell.openUrl(QStringLiteral("mailto:someone@example.invalid")));
    EXPECT_EQ(waitForLines(handlerOutput()), (QStringList{QStringLiteral("1"), QStringLiteral("mailto:someone@example.invalid")}));
}

TEST_F(ShellTest, OpeningReportsTheHandlersAnswerLaterWithoutBlocking)
{
    // Waits in the event loop for the one report.
    const auto reported = [this](const QString& target) {
        std::optional<bool> answer;
        int reports = 0;
        shell.openUrl(target, [&](bool opened) {
            answer = opened;
            ++reports;
        });
        QDeadlineTimer deadline(10000);
        // The answer is delivered through the event loop, so events have to be processed here;
        // sleeping alone would never let it arrive.
        while (!answer && !deadline.hasExpired())
            QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // Goes on a little after the first answer, so that a second report would be counted too.
        runEventLoopFor(50);
        EXPECT_EQ(reports, 1) << target.toStdString();
        // Stays nullopt if no report came in time, which equals neither of the expected answers,
        // true and false.
        return answer;
    };
    const QString page = QStringLiteral("https://example.invalid/help");
    EXPECT_EQ(reported(page), std::optional<bool>(true));
    EXPECT_EQ(waitForLines(handlerOutput()), (QStringList{QStringLiteral("1"), page}));

    // No handler for the type: the opener's own failure status.
    writeScript(bin + QStringLiteral("/xdg-open"), "exit 3\n");
    EXPECT_EQ(reported(page), std::optional<bool>(false));
    // A blank target also has to be reported through the callback as a failure, not silently
    // ignored.
    EXPECT_EQ(reported(QStringLiteral("  ")), std::optional<bool>(false));

    // The desktop's own opener on a file that is not there.
    QFile::remove(bin + QStringLiteral("/xdg-open"));
    ASSERT_FALSE(QStandardPaths::findExecutable(QStringLiteral("xdg-open")).isEmpty()) << "xdg-utils is installed";
    EXPECT_EQ(reported(work + QStringLiteral("/Licence-missing.txt")), std::optional<bool>(false));

    // No opener at all.
    env.set("PATH", bin);
    // The path now holds only the probe's folder, whose xdg-open was removed above, so no opener
    // can be found.
    EXPECT_EQ(reported(page), std::optional<bool>(false));
}

TEST_F(ShellTest, NothingToStartIsAFailure)
{
    QFile plain(work + QStringLiteral("/not-executable"));
    ASSERT_TRUE(plain.open(QIODevice::WriteOnly));
    plain.close();
    // In the last case the program exists and may be run; it is the missing working folder that
    // makes the start fail, with the same reason as a missing file.
    const std::pair<QString, QString> cases[] = {
        {QString(), QString()},
        {QStringLiteral("   "), QString()},
        {work + QStringLiteral("/missing.txt"), QString()},
        {QStringLiteral("no-such-program-anywhere"), QString()},
        {bin + QStringLiteral("/zt-probe"), dir.filePath(QStringLiteral("no such folder"))},
    };
    for (const auto& [file, folder] : cases) {
        const auto outcome = shell.open(file, {}, folder, ShowMode::Normal);
        EXPECT_FALSE(outcome) << file.toStdString();
        EXPECT_EQ(outcome.reason, QStringLiteral("No such file or directory")) << file.toStdString();
    }
    // Neither the handler nor the probe may have run for any of the cases, so a failed start does
    // not fall back to xdg-open.
    EXPECT_FALSE(QFile::exists(handlerOutput()));
    EXPECT_FALSE(QFile::exists(probeOutput()));
}

TEST_F(ShellTest, CheckTellsBeforehandWhatOpenWouldFindAndAProgramWithoutPermissionFails)
{
    // A script and a binary that may not be run: the handler would only open
    // them in an editor, so they fail as the system refuses them.
    const QString script = work + QStringLiteral("/backup.sh");
    writeScript(script, "exit 0\n");
    // writeScript has just made the file executable, so that permission is taken away again.
    QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner);
    const QString binary = work + QStringLiteral("/tool");
    ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/true"), binary));
    // QFile::copy carries over the permissions of /bin/true, including the right to run it, so
    // they have to be reduced here.
    QFile::setPermissions(binary, QFile::ReadOwner | QFile::WriteOwner);
    QFile notes(work + QStringLiteral("/notes.txt"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.close();

    struct Case {
        QString file;
        QString folder;
        OpenProblem problem;
        const char* reason;
    };
    // The notes file has no execute permission either, yet it is no problem, because it is a
    // document for the handler. The script and the binary are refused instead of being treated as
    // documents.
    const Case cases[] = {
        {bin + QStringLiteral("/zt-probe"), QString(), OpenProblem::None, ""},
        {QStringLiteral("zt-probe"), QString(), OpenProblem::None, ""},
        {work + QStringLiteral("/notes.txt"), QString(), OpenProblem::None, ""},
        {QStringLiteral("https://example.invalid/"), QString(), OpenProblem::None, ""},
        {work + QStringLiteral("/missing"), QString(), OpenProblem::NotFound, "No such file or directory"},
        {QStringLiteral("no-such-program-anywhere"), QString(), OpenProblem::NotFound, "No such file or directory"},
        {script, QString(), OpenProblem::NotExecutable, "Permission denied"},
        {binary, QString(), OpenProblem::NotExecutable, "Permission denied"},
    };
    for (const Case& c : cases) {
        const OpenCheck found = shell.check(c.file, c.folder);
        EXPECT_EQ(found.problem, c.problem) << c.file.toStdString();
        EXPECT_EQ(found.reason, QString::fromLatin1(c.reason)) << c.file.toStdString();
        // For these files open is tried as well, to prove that it gives the same reason as the
        // check made beforehand.
        if (c.problem == OpenProblem::NotExecutable) {
            const auto outcome = shell.open(c.file, {}, c.folder, ShowMode::Normal);
            EXPECT_FALSE(outcome);
            EXPECT_EQ(outcome.reason, QStringLiteral("Permission denied"));
        }
    }
    EXPECT_FALSE(QFile::exists(handlerOutput()));
}

TEST_F(ShellTest, MinimisedStartMinimisesTheStartedProcessFromTheEventLoop)
{
    ASSERT_TRUE(shell.open(bin + QStringLiteral("/zt-probe"), {}, work, ShowMode::MinimizedNoActivate));
    EXPECT_TRUE(windows.calls.isEmpty()) << "open must not wait for the window";
    // The probe writes its own pid as the last line, which gives the number that the shell should
    // hand to the window code.
    const QString pid = waitForLines(probeOutput()).last();
    runEventLoopFor(300);
    // One call is expected, not several: once the window has been minimised the polling ends.
    EXPECT_EQ(windows.calls, QStringList{QStringLiteral("minimizeFirstWindowOf %1 0").arg(pid)});

    // A window that never shows up is given up on.
    windows.calls.clear();
    // The fake now answers that no window was minimised, so the shell has to keep trying until its
    // time is up.
    windows.minimizeResult = false;
    QFile::remove(probeOutput());
    ASSERT_TRUE(shell.open(bin + QStringLiteral("/zt-probe"), {}, work, ShowMode::MinimizedNoActivate));
    runEventLoopFor(800);
    const auto polls = windows.calls.size();
    // At least two calls prove that it tried again; the unchanged count after another 300 ms
    // proves that it stopped.
    EXPECT_GE(polls, 2);
    runEventLoopFor(300);
    EXPECT_EQ(windows.calls.size(), polls);

    windows.calls.clear();
    // A normal start must never reach the window code, even after the event loop has had time to
    // run.
    ASSERT_TRUE(shell.open(bin + QStringLiteral("/zt-probe"), {}, work, ShowMode::Normal));
    runEventLoopFor(300);
    EXPECT_TRUE(windows.calls.isEmpty());
}

TEST_F(ShellTest, DesktopAndAutostartFoldersFollowTheXdgSettings)
{
    const QString home = dir.filePath(QStringLiteral("home"));
    const QString config = dir.filePath(QStringLiteral("config"));
    // Only the config folder is created, as a file is copied into it below. The home folder is
    // never made, so the desktop path is worked out without needing to exist.
    QDir().mkpath(config);
    env.set("HOME", home);
    env.set("XDG_CONFIG_HOME", config);
    EXPECT_EQ(shell.desktopFolder(), home + QStringLiteral("/Desktop"));
    EXPECT_EQ(shell.autostartFolder(), config + QStringLiteral("/autostart"));

    ASSERT_TRUE(QFile::copy(QStringLiteral(ZT_FIXTURES_DIR "/shell/user-dirs.dirs"),
                            config + QStringLiteral("/user-dirs.dirs")));
    // The same shell object gives a new answer once the settings file appears, so the first answer
    // must not be cached.
    EXPECT_EQ(shell.desktopFolder(), home + QStringLiteral("/Escritorio"));

    env.unset("XDG_CONFIG_HOME");
    // With the variable unset, the folder falls back to .config under HOME.
    EXPECT_EQ(shell.autostartFolder(), home + QStringLiteral("/.config/autostart"));
}

}  // namespace

int main(int argc, char** argv)
{
    // The application object has to exist before the tests run, since they process events.
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
