#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>

namespace zt::app {

namespace {

QCommandLineOption helpOption()
{
    return QCommandLineOption({QStringLiteral("h"), QStringLiteral("help")}, QStringLiteral("Show this help and exit."));
}

QCommandLineOption versionOption()
{
    return QCommandLineOption({QStringLiteral("v"), QStringLiteral("version")},
                              QStringLiteral("Show the version and exit."));
}

void describe(QCommandLineParser& parser)
{
    parser.setApplicationDescription(QStringLiteral(
        "Zentor Timer performs one chosen action (shut down, restart, log off, suspend,\n"
        "hibernate, lock, show a message, play a sound, run or close a program, press\n"
        "keys, click the mouse, take a screenshot, run a stopwatch, keep the screen\n"
        "saver off) when one chosen condition is met."));
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    parser.addPositionalArgument(
        QStringLiteral("scheme"),
        QStringLiteral("A saved scheme to load and start at once: its name, or the path of its "
                       ".sch file. Put -- before a scheme whose name starts with a dash."),
        QStringLiteral("[--] [scheme]"));
}

}  // namespace

CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine result;
    if (arguments.size() < 2)
        return result;
    const QString& first = arguments.at(1);
    if (first == QStringLiteral("--")) {
        if (arguments.size() > 2) {
            result.schemeArgument = arguments.at(2);
            result.schemeIndex = 2;
        }
        return result;
    }
    // Only the first argument is looked at; anything after it is ignored, as
    // the program has always done.
    QCommandLineParser parser;
    describe(parser);
    if (parser.parse({arguments.at(0), first}) && parser.positionalArguments().isEmpty()) {
        if (parser.isSet(helpOption()))
            result.request = CommandLine::Request::ShowHelp;
        else if (parser.isSet(versionOption()))
            result.request = CommandLine::Request::ShowVersion;
        return result;
    }
    result.schemeArgument = first;  // a scheme, or something that only looks like an option
    result.schemeIndex = 1;
    return result;
}

QString helpText(const QString& programName)
{
    QCommandLineParser parser;
    describe(parser);
    QString text = parser.helpText();
    // The parser names the executable as it was started; the help names the program.
    const int lineEnd = text.indexOf(QLatin1Char('\n'));
    return QStringLiteral("Usage: ") + programName + QStringLiteral(" [options] [--] [scheme]")
           + text.mid(lineEnd);
}

QString versionText()
{
    return QStringLiteral("Zentor Timer " ZT_VERSION_TEXT);
}

QString takeSchemeArgument(int& argc, char** argv)
{
    QString argument;
    if (argc >= 2 && argv[1])
        argument = QString::fromLocal8Bit(argv[1]);
    if (argc > 1) {
        argc = 1;
        argv[1] = nullptr;
    }
    return argument;
}

}  // namespace zt::app
