// The first argument: --help and --version print, "--" ends the options, and
// everything else, also what looks like an option, names a scheme.
#include "app/command_line.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using zt::app::CommandLine;
using zt::app::parseCommandLine;
using Request = CommandLine::Request;

// Puts a program path in front, as in a real argument list, so the first real argument has index
// 1. Strings are read as UTF-8, which the scheme name with Polish letters needs.
QStringList args(std::initializer_list<const char*> rest)
{
    QStringList list{QStringLiteral("/usr/bin/zentor-timer")};
    for (const char* a : rest)
        list.append(QString::fromUtf8(a));
    return list;
}

TEST(CommandLine, FirstArgumentDecides)
{
    struct Case {
        // Refers to the strings in the braces without owning them. Their array lives as long as
        // the local table, so a Case must not be copied out of this test.
        std::initializer_list<const char*> arguments;
        Request request;
        const char* scheme;
        // Position of the scheme in the whole list, program included, or -1 if there is none.
        // After a leading -- it is 2, because the -- itself still counts.
        int index;
    };
    const Case cases[] = {
        {{}, Request::Run, "", -1},
        {{"--help"}, Request::ShowHelp, "", -1},
        {{"-h"}, Request::ShowHelp, "", -1},
        {{"--version"}, Request::ShowVersion, "", -1},
        {{"-v"}, Request::ShowVersion, "", -1},
        {{"--help", "Night"}, Request::ShowHelp, "", -1},
        {{"Night"}, Request::Run, "Night", 1},
        {{"/home/anna/Schema/Night.sch"}, Request::Run, "/home/anna/Schema/Night.sch", 1},
        // only the first argument counts
        {{"Night", "--help"}, Request::Run, "Night", 1},
        // "--" ends the options
        {{"--", "--x.sch"}, Request::Run, "--x.sch", 2},
        {{"--", "--help"}, Request::Run, "--help", 2},
        {{"--"}, Request::Run, "", -1},
        // what only looks like an option is a scheme
        {{"--x.sch"}, Request::Run, "--x.sch", 1},
        {{"-reverse"}, Request::Run, "-reverse", 1},
        {{"-hv"}, Request::Run, "-hv", 1},
        {{"--version=2"}, Request::Run, "--version=2", 1},
        {{"-"}, Request::Run, "-", 1},
        {{"Zażółć gęślą.sch"}, Request::Run, "Zażółć gęślą.sch", 1},
    };
    for (const Case& c : cases) {
        const QStringList list = args(c.arguments);
        const CommandLine line = parseCommandLine(list);
        EXPECT_EQ(line.request, c.request) << list.join(u' ').toStdString();
        EXPECT_EQ(line.schemeArgument, QString::fromUtf8(c.scheme)) << list.join(u' ').toStdString();
        EXPECT_EQ(line.schemeIndex, c.index) << list.join(u' ').toStdString();
    }
}

TEST(CommandLine, RequestsToRunningTasks)
{
    struct Case {
        std::initializer_list<const char*> arguments;
        Request request;
        const char* target;
    };
    // The target is optional: without one it stays empty and the request is still valid. A given
    // target must be a positive number, or all, which --cancel accepts and --show does not.
    // Surplus arguments make the request invalid.
    const Case cases[] = {
        {{"--list"}, Request::ListRuns, ""},
        {{"--cancel"}, Request::CancelRun, ""},
        {{"--cancel", "4711"}, Request::CancelRun, "4711"},
        {{"--cancel", "all"}, Request::CancelRun, "all"},
        {{"--show"}, Request::ShowRun, ""},
        {{"--show", "4711"}, Request::ShowRun, "4711"},
        {{"--show", "all"}, Request::Invalid, ""},
        {{"--cancel", "0"}, Request::Invalid, ""},
        {{"--cancel", "-5"}, Request::Invalid, ""},
        {{"--cancel", "Night"}, Request::Invalid, ""},
        {{"--cancel", "1", "2"}, Request::Invalid, ""},
        {{"--list", "x"}, Request::Invalid, ""},
        // a scheme called so is still reachable
        {{"--", "--list"}, Request::Run, ""},
        {{"Night", "--list"}, Request::Run, ""},
    };
    for (const Case& c : cases) {
        const QStringList list = args(c.arguments);
        const CommandLine line = parseCommandLine(list);
        EXPECT_EQ(line.request, c.request) << list.join(u' ').toStdString();
        EXPECT_EQ(line.target, QString::fromUtf8(c.target)) << list.join(u' ').toStdString();
        // An error text is present exactly when the request is Invalid, so callers can rely on
        // having something to print.
        EXPECT_EQ(line.error.isEmpty(), c.request != Request::Invalid) << list.join(u' ').toStdString();
    }
}

TEST(CommandLine, QuickTasks)
{
    using A = zt::app::QuickTask::Action;
    using W = zt::app::QuickTask::When;
    struct Valid {
        std::initializer_list<const char*> arguments;
        A action;
        bool force;
        W when;
        // A duration is held as a time of day counted from midnight: 90s is 0:01:30 and 1h30m is
        // 1:30. This form cannot hold 24 hours, which is why 24h is among the refused cases below.
        QTime time;
        // Stays -1 when --mode is not given; tray gives 2 and hidden gives 3.
        int mode;
        bool password;
    };
    // Options may come in any order after the action: --force is accepted before and after --in,
    // and --mode before it. A number without a unit means minutes, so 45 becomes 0:45. An hour of
    // one digit is accepted in a clock time.
    const Valid valid[] = {
        {{"--shutdown", "--in", "30m"}, A::ShutDown, false, W::In, QTime(0, 30), -1, false},
        {{"--shutdown", "--force", "--in", "90s"}, A::ShutDown, true, W::In, QTime(0, 1, 30), -1, false},
        {{"--restart", "--in", "1h30m"}, A::Restart, false, W::In, QTime(1, 30), -1, false},
        {{"--logout", "--in", "2h", "--force"}, A::LogOut, true, W::In, QTime(2, 0), -1, false},
        {{"--suspend", "--in", "45"}, A::Suspend, false, W::In, QTime(0, 45), -1, false},
        {{"--hibernate", "--in", "1h2m3s"}, A::Hibernate, false, W::In, QTime(1, 2, 3), -1, false},
        {{"--lock", "--idle", "10m"}, A::Lock, false, W::Idle, QTime(0, 10), -1, false},
        {{"--shutdown", "--at", "23:00"}, A::ShutDown, false, W::At, QTime(23, 0), -1, false},
        {{"--shutdown", "--at", "7:05:30", "--mode", "hidden"}, A::ShutDown, false, W::At, QTime(7, 5, 30), 3, false},
        {{"--restart", "--mode", "tray", "--in", "5m", "--password-prompt"}, A::Restart, false, W::In, QTime(0, 5), 2,
         true},
        {{"--shutdown", "--in", "0"}, A::ShutDown, false, W::In, QTime(0, 0), -1, false},  // the editor refuses it
    };
    for (const Valid& c : valid) {
        const QStringList list = args(c.arguments);
        const CommandLine line = parseCommandLine(list);
        const std::string name = list.join(u' ').toStdString();
        // The fields below mean something only for a quick task, so a refused list ends the test
        // here and prints the parser's error.
        ASSERT_EQ(line.request, Request::QuickTask) << name << " " << line.error.toStdString();
        EXPECT_EQ(line.quickTask.action, c.action) << name;
        EXPECT_EQ(line.quickTask.force, c.force) << name;
        EXPECT_EQ(line.quickTask.when, c.when) << name;
        EXPECT_EQ(line.quickTask.time, c.time) << name;
        EXPECT_EQ(line.quickTask.windowMode, c.mode) << name;
        EXPECT_EQ(line.quickTask.passwordPrompt, c.password) << name;
    }

    struct Refused {
        std::initializer_list<const char*> arguments;
        // Part of the expected message, since it is searched for with contains; several entries
        // give just its beginning.
        const char* error;
    };
    // The message has to name the real cause. A duration needs digits, a known unit and no spaces
    // or sign, and must stay under 24 hours. Two times together are refused even if each is valid.
    // A 30m without --in counts as an unknown option, not as a time.
    const Refused refused[] = {
        {{"--shutdown"}, "say when: --in DURATION, --at HH:MM[:SS] or --idle DURATION"},
        {{"--shutdown", "--in"}, "--in needs a value"},
        {{"--shutdown", "--in", "30x"}, "--in takes a duration such as 90s, 30m, 1h30m or 2h"},
        {{"--shutdown", "--in", "m"}, "--in takes a duration"},
        {{"--shutdown", "--in", "24h"}, "under 24 hours, not 24h"},
        {{"--shutdown", "--in", "-5"}, "--in takes a duration"},
        {{"--shutdown", "--idle", "1h 5m"}, "--idle takes a duration"},
        {{"--shutdown", "--at", "24:00"}, "--at takes a clock time HH:MM or HH:MM:SS, not 24:00"},
        {{"--shutdown", "--at", "7"}, "--at takes a clock time"},
        {{"--shutdown", "--in", "5m", "--at", "23:00"}, "give only one of --in, --at and --idle"},
        {{"--shutdown", "--in", "5m", "--mode", "fullscreen"}, "--mode is countdown, minimized, tray or hidden"},
        {{"--suspend", "--force", "--in", "5m"}, "--force applies to --shutdown, --restart and --logout only"},
        {{"--lock", "--in", "5m", "--password", "x"}, "unknown option: --password"},
        {{"--shutdown", "30m"}, "unknown option: 30m"},
    };
    for (const Refused& c : refused) {
        const QStringList list = args(c.arguments);
        const CommandLine line = parseCommandLine(list);
        EXPECT_EQ(line.request, Request::Invalid) << list.join(u' ').toStdString();
        EXPECT_TRUE(line.error.contains(QString::fromUtf8(c.error)))
            << list.join(u' ').toStdString() << ": " << line.error.toStdString();
    }
}

TEST(CommandLine, HelpNamesTheProgramAndEveryOption)
{
    const QString help = zt::app::helpText(QStringLiteral("zentor-timer"));
    // The usage lines must open the text word for word, with the program name taken from the
    // argument. The parts checked after them may stand anywhere in the help.
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: zentor-timer [options] [--] [scheme]\n"
                                               "       zentor-timer --list | --cancel [PID|all] | --show [PID]\n"
                                               "       zentor-timer --shutdown|")))
        << help.toStdString();
    for (const char* part : {"-h, --help", "-v, --version", "scheme", "Put -- before a scheme", "--list",
                             "--cancel [PID|all]", "--show [PID]", "Exit status:", "3  the task asks for its password",
                             "--shutdown|--restart|--logout|--suspend|--hibernate|--lock [--force]",
                             "--password-prompt", "--idle DURATION"})
        EXPECT_TRUE(help.contains(QLatin1String(part))) << part;
    // The macro must be a string literal, because it is joined to the text before it at compile
    // time.
    EXPECT_EQ(zt::app::versionText(), QStringLiteral("Zentor Timer " ZT_VERSION_TEXT));
}

TEST(CommandLine, TheSchemeIsTakenOutOfReachOfTheToolkit)
{
    // -style is an option that QApplication would take for itself, so a scheme of that name would
    // be lost if it stayed in argv. The strings are modifiable objects because argv holds char
    // pointers, and they must outlive it.
    std::string program = "zentor-timer", scheme = "-style";
    // As in main, a null pointer closes the array and is not counted in argc.
    std::vector<char*> argv{program.data(), scheme.data(), nullptr};
    int argc = 2;
    EXPECT_EQ(zt::app::takeSchemeArgument(argc, argv.data()), QStringLiteral("-style"));
    // Taking the scheme out lowers argc through the reference and leaves argv[1] null, so the
    // shortened list is properly ended again.
    EXPECT_EQ(argc, 1);
    EXPECT_EQ(argv[1], nullptr);

    // With the program name alone there is nothing to take: the result is empty and the count
    // stays at 1.
    int none = 1;
    EXPECT_EQ(zt::app::takeSchemeArgument(none, argv.data()), QString());
    EXPECT_EQ(none, 1);
}

}  // namespace
