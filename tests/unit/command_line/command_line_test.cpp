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
        std::initializer_list<const char*> arguments;
        Request request;
        const char* scheme;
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

TEST(CommandLine, HelpNamesTheProgramAndEveryOption)
{
    const QString help = zt::app::helpText(QStringLiteral("zentor-timer"));
    EXPECT_TRUE(help.startsWith(QStringLiteral("Usage: zentor-timer [options] [--] [scheme]\n"))) << help.toStdString();
    for (const char* part : {"-h, --help", "-v, --version", "scheme", "Put -- before a scheme"})
        EXPECT_TRUE(help.contains(QLatin1String(part))) << part;
    EXPECT_EQ(zt::app::versionText(), QStringLiteral("Zentor Timer " ZT_VERSION_TEXT));
}

TEST(CommandLine, TheSchemeIsTakenOutOfReachOfTheToolkit)
{
    std::string program = "zentor-timer", scheme = "-style";
    std::vector<char*> argv{program.data(), scheme.data(), nullptr};
    int argc = 2;
    EXPECT_EQ(zt::app::takeSchemeArgument(argc, argv.data()), QStringLiteral("-style"));
    EXPECT_EQ(argc, 1);
    EXPECT_EQ(argv[1], nullptr);

    int none = 1;
    EXPECT_EQ(zt::app::takeSchemeArgument(none, argv.data()), QString());
    EXPECT_EQ(none, 1);
}

}  // namespace
