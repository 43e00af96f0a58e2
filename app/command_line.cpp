/*
 * Turns the program's arguments into one CommandLine value and supplies the help and version
 * texts. The first argument picks the path: "--" forces a scheme, an action starts a quick task
 * whose options parseQuickTask reads, and a request about running tasks takes at most one target.
 * What is left goes to the toolkit's parser for help and version, or else is taken as a scheme.
 * Errors are returned as text with the request set to Invalid; nothing is printed here.
 * takeSchemeArgument is separate and works on the raw argc and argv.
 */
#include "app/command_line.h"

#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QRegularExpression>
#include <optional>

namespace zt::app {

namespace {

// Built afresh on each call. That works because isSet() finds an option by its name, so the copy
// added in describe() and the one asked about later need not be the same object.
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
    // Makes "-help" mean the same as "--help". In the parser's default mode it would be split into
    // the single letters h, e, l and p.
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.addOption(helpOption());
    parser.addOption(versionOption());
    parser.addPositionalArgument(
        QStringLiteral("scheme"),
        QStringLiteral("A saved scheme to load and start at once: its name, or the path of its "
                       ".sch file. Put -- before a scheme whose name starts with a dash."),
        QStringLiteral("[--] [scheme]"));
}

// The match is exact and case-sensitive. No result means that the argument is no such request, not
// that it is wrong; the caller goes on to help, version or scheme.
std::optional<CommandLine::Request> instanceRequest(const QString& argument)
{
    if (argument == QLatin1String("--list"))
        return CommandLine::Request::ListRuns;
    if (argument == QLatin1String("--cancel"))
        return CommandLine::Request::CancelRun;
    if (argument == QLatin1String("--show"))
        return CommandLine::Request::ShowRun;
    return std::nullopt;
}

std::optional<QuickTask::Action> quickAction(const QString& argument)
{
    using A = QuickTask::Action;
    // To add an action, give it a row here. parseQuickTask decides separately which actions accept
    // --force, and helpText() lists them by hand, so both need a look as well.
    static const std::pair<const char*, A> kActions[] = {
        {"--shutdown", A::ShutDown}, {"--restart", A::Restart},     {"--logout", A::LogOut},
        {"--suspend", A::Suspend},   {"--hibernate", A::Hibernate}, {"--lock", A::Lock},
    };
    for (const auto& [name, action] : kActions) {
        if (argument == QLatin1String(name))
            return action;
    }
    return std::nullopt;
}

// The options after the action; the first problem found, or none.
QString parseQuickTask(const QStringList& options, QuickTask& task)
{
    bool haveWhen = false;
    for (qsizetype i = 0; i < options.size(); ++i) {
        const QString& option = options.at(i);
        if (option == QLatin1String("--force")) {
            if (task.action == QuickTask::Action::Suspend || task.action == QuickTask::Action::Hibernate
                || task.action == QuickTask::Action::Lock)
                return QStringLiteral("--force applies to --shutdown, --restart and --logout only");
            task.force = true;
            continue;
        }
        if (option == QLatin1String("--password-prompt")) {
            task.passwordPrompt = true;
            continue;
        }
        const bool when = option == QLatin1String("--in") || option == QLatin1String("--at")
                          || option == QLatin1String("--idle");
        if (!when && option != QLatin1String("--mode"))
            return QStringLiteral("unknown option: %1").arg(option);
        if (i + 1 >= options.size())
            return QStringLiteral("%1 needs a value").arg(option);
        // The next argument is taken as the value whatever it looks like, and the index moves past
        // it. "--in --force" therefore fails as a bad duration, not as a missing value.
        const QString& value = options.at(++i);
        if (option == QLatin1String("--mode")) {
            static const char* const kModes[] = {"countdown", "minimized", "tray", "hidden"};
            // Reset to -1 so that an unknown name is noticed even after an earlier valid --mode.
            // The stored number is the position in kModes, so "tray" gives 2; the order of the
            // names is part of the meaning. When --mode is repeated, the last one wins.
            task.windowMode = -1;
            for (int m = 0; m < 4; ++m) {
                if (value == QLatin1String(kModes[m]))
                    task.windowMode = m;
            }
            if (task.windowMode < 0)
                return QStringLiteral("--mode is countdown, minimized, tray or hidden, not %1").arg(value);
            continue;
        }
        // Unlike --mode, a second condition is refused, even the same one given twice.
        if (haveWhen)
            return QStringLiteral("give only one of --in, --at and --idle");
        haveWhen = true;
        if (option == QLatin1String("--at")) {
            static const QRegularExpression clock(QStringLiteral("^(\\d{1,2}):(\\d{2})(?::(\\d{2}))?$"));
            const QRegularExpressionMatch m = clock.match(value);
            // The pattern checks only the shape; QTime checks the range. "7:05" gives 07:05:00,
            // since the absent seconds group is empty and converts to 0, while "24:00" fits the
            // pattern but makes an invalid time.
            const QTime t = m.hasMatch() ? QTime(m.captured(1).toInt(), m.captured(2).toInt(), m.captured(3).toInt())
                                         : QTime();
            if (!t.isValid())
                return QStringLiteral("--at takes a clock time HH:MM or HH:MM:SS, not %1").arg(value);
            task.when = QuickTask::When::At;
            task.time = t;
            continue;
        }
        const auto duration = parseDuration(value);
        if (!duration)
            return QStringLiteral("%1 takes a duration such as 90s, 30m, 1h30m or 2h (a bare number is minutes), "
                                  "under 24 hours, not %2")
                .arg(option, value);
        // parseDuration serves both remaining conditions; the option's name alone decides between
        // a delay and idle time. The length is stored in the same field as the clock time of --at,
        // so task.time can be read only together with task.when.
        task.when = option == QLatin1String("--in") ? QuickTask::When::In : QuickTask::When::Idle;
        task.time = *duration;
    }
    // The condition is the one compulsory option, and its absence can be known only after all
    // options have been read.
    if (!haveWhen)
        return QStringLiteral("say when: --in DURATION, --at HH:MM[:SS] or --idle DURATION");
    return {};
}

}  // namespace

// Returns the duration as the time of day that lies that long after midnight. "90" and "1h30m"
// both give 5400 seconds and thus 01:30:00, while "90s" gives 00:01:30. Zero is accepted and gives
// 00:00:00.
std::optional<QTime> parseDuration(const QString& text)
{
    static const QRegularExpression bare(QStringLiteral("^\\d{1,5}$"));
    static const QRegularExpression parts(QStringLiteral("^(?:(\\d{1,5})h)?(?:(\\d{1,5})m)?(?:(\\d{1,5})s)?$"));
    qint64 seconds = 0;
    if (bare.match(text).hasMatch()) {
        seconds = text.toLongLong() * 60;
    } else {
        const QRegularExpressionMatch m = parts.match(text);
        // Every group of the pattern is optional, so it also matches an empty text, which has to
        // be refused separately. The units must come in the order h, m, s: "30m1h" does not match.
        if (text.isEmpty() || !m.hasMatch())
            return std::nullopt;
        // Units left out are empty captures and count as 0. With at most five digits each, the sum
        // stays far within 64 bits.
        seconds = m.captured(1).toLongLong() * 3600 + m.captured(2).toLongLong() * 60 + m.captured(3).toLongLong();
    }
    // QTime wraps at midnight, so a full day would come out as zero. "1439" is the largest bare
    // number accepted; "1440" is 86400 seconds and is refused.
    if (seconds >= 24 * 3600)
        return std::nullopt;
    return QTime(0, 0).addSecs(int(seconds));
}

// Tries the meanings from the most explicit to the least. With no argument beyond the program name
// the result keeps its defaults.
CommandLine parseCommandLine(const QStringList& arguments)
{
    CommandLine result;
    if (arguments.size() < 2)
        return result;
    const QString& first = arguments.at(1);
    // Lets a scheme be called "--list" or "-x": what follows "--" is never compared with an
    // option. A lone "--" leaves the result at its defaults.
    if (first == QStringLiteral("--")) {
        if (arguments.size() > 2) {
            result.schemeArgument = arguments.at(2);
            result.schemeIndex = 2;
        }
        return result;
    }
    if (const auto action = quickAction(first)) {
        result.request = CommandLine::Request::QuickTask;
        result.quickTask.action = *action;
        // The action is stored before this call because the option checks depend on it. An empty
        // text means success; otherwise the request set above is replaced by Invalid.
        result.error = parseQuickTask(arguments.mid(2), result.quickTask);
        if (!result.error.isEmpty())
            result.request = CommandLine::Request::Invalid;
        return result;
    }
    if (const auto request = instanceRequest(first)) {
        result.request = *request;
        const QStringList rest = arguments.mid(2);
        const bool takesTarget = *request != CommandLine::Request::ListRuns;
        // The limit is 0 for --list and 1 for the other two, so "--list 12" and "--cancel 12 34"
        // are both refused, with the whole rest quoted in the message.
        if (rest.size() > (takesTarget ? 1 : 0)) {
            result.request = CommandLine::Request::Invalid;
            result.error = QStringLiteral("%1 takes %2: %3").arg(first, takesTarget ? QStringLiteral("one process id at most") : QStringLiteral("nothing"), rest.join(u' '));
            return result;
        }
        if (!rest.isEmpty()) {
            const QString& target = rest.first();
            bool number = false;
            const qint64 pid = target.toLongLong(&number);
            // The word "all" is valid for --cancel alone; "--show all" falls through to the number
            // test and fails. Zero, negative numbers and text such as "12a" are refused too.
            // Without a target result.target is not set, and choosing the task is left to the
            // caller.
            const bool all = target == QLatin1String("all") && *request == CommandLine::Request::CancelRun;
            if (!all && (!number || pid <= 0)) {
                result.request = CommandLine::Request::Invalid;
                result.error = QStringLiteral("%1: not a process id: %2").arg(first, target);
                return result;
            }
            result.target = target;
        }
        return result;
    }
    // Only the first argument is looked at; anything after it is ignored, as
    // the program has always done.
    QCommandLineParser parser;
    describe(parser);
    // parse() reports an unknown option by returning false instead of ending the program, so such
    // an argument drops through and becomes a scheme. A plain name parses well but is positional,
    // which sends it the same way.
    if (parser.parse({arguments.at(0), first}) && parser.positionalArguments().isEmpty()) {
        if (parser.isSet(helpOption()))
            result.request = CommandLine::Request::ShowHelp;
        else if (parser.isSet(versionOption()))
            result.request = CommandLine::Request::ShowVersion;
        return result;
    }
    result.schemeArgument = first;  // a scheme, or something that only looks like an option
    // The index is the argument's place in the list: 1 here, 2 when it stood after "--".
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
    // The parser's first line is replaced by the usage lines built here. The rest is kept from its
    // line break on, so the description and option list still come from describe(), while the
    // sections on tasks and exit status are plain text to be kept in step with the parsing above.
    return QStringLiteral("Usage: ") + programName + QStringLiteral(" [options] [--] [scheme]\n")
           + QStringLiteral("       ") + programName + QStringLiteral(" --list | --cancel [PID|all] | --show [PID]\n")
           + QStringLiteral("       ") + programName
           + QStringLiteral(" --shutdown|--restart|--logout|--suspend|--hibernate|--lock [--force]\n"
                            "           (--in DURATION | --at HH:MM[:SS] | --idle DURATION)\n"
                            "           [--mode countdown|minimized|tray|hidden] [--password-prompt]")
           + text.mid(lineEnd)
           + QStringLiteral(
               "\nTasks already running (each program started with a task offers it on the\n"
               "session bus; these requests open no window and need no display):\n"
               "  --list              Print one line per running task: process id, action,\n"
               "                      condition, end time and time left.\n"
               "  --cancel [PID|all]  Abort the task of that process (without PID: the only\n"
               "                      one running). A task with an abort password asks for it\n"
               "                      on its own screen instead.\n"
               "  --show [PID]        Bring that task's countdown window up.\n"
               "\nA task from the command line, started at once as the editor would start it:\n"
               "  --shutdown, --restart, --logout, --suspend, --hibernate, --lock\n"
               "                      The action (the first argument).\n"
               "  --force             Shut down, restart or log out even when programs\n"
               "                      hold it up.\n"
               "  --in DURATION       After a delay: 90s, 30m, 1h30m, 2h; a bare number is\n"
               "                      minutes; under 24 hours.\n"
               "  --at HH:MM[:SS]     At that clock time (tomorrow when it has passed today).\n"
               "  --idle DURATION     After that long without keyboard or mouse input.\n"
               "  --mode MODE         The countdown window: countdown (shown), minimized,\n"
               "                      tray or hidden.\n"
               "  --password-prompt   Ask on the terminal, without echo and twice, for a\n"
               "                      password (at most 10 characters) that protects the\n"
               "                      task against aborting and pausing.\n"
               "\nExit status:\n"
               "  0  done\n"
               "  1  no task is running (or none with that process id)\n"
               "  2  wrong use: an unknown or incomplete option, several tasks and no PID,\n"
               "     or a task the editor refuses (its reason is printed)\n"
               "  3  the task asks for its password; the prompt is on its screen\n");
}

QString versionText()
{
    // The macro has to be a string literal, since it is joined to the name at compile time.
    return QStringLiteral("Zentor Timer " ZT_VERSION_TEXT);
}

// Must run before QApplication is constructed, because the toolkit takes the options it knows,
// such as "-style", out of argv for itself.
QString takeSchemeArgument(int& argc, char** argv)
{
    QString argument;
    if (argc >= 2 && argv[1])
        argument = QString::fromLocal8Bit(argv[1]);
    // Drops all arguments, not just the one returned. The null entry keeps the rule that
    // argv[argc] is a null pointer, which code walking the array may rely on.
    if (argc > 1) {
        argc = 1;
        argv[1] = nullptr;
    }
    return argument;
}

}  // namespace zt::app
