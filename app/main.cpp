/*
 * Parses the command line and then either prints a text and leaves, runs an instance command, or
 * starts the full application. The first two are finished before the display session is prepared,
 * so they do not depend on it. A quick task that wants a password has it read from the terminal
 * before that step as well, and carries it to the application in a QuickStart. Whatever the chosen
 * path returns becomes the exit code of the process.
 */
#include "app/application.h"
#include "app/command_line.h"
#include "app/display_session.h"
#include "app/instances/instance_commands.h"
#include "app/quick_task.h"

#include <QByteArray>
#include <QCoreApplication>
#include <cstdio>
#include <fcntl.h>
#include <optional>
#include <string>
#include <termios.h>
#include <unistd.h>
#include <vector>

namespace {

// Adds a newline only where the text lacks one, and hands exitCode back so that a caller can print
// and return in one statement.
int print(FILE* stream, const QString& text, int exitCode)
{
    const QByteArray bytes = (text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
    return exitCode;
}

// Reads one line from the terminal with the echo off; nothing when there is
// no terminal. The password never goes on the command line, where every
// local user could read it in the process list.
std::optional<QString> readHiddenLine(const char* prompt)
{
    // Opening the terminal device itself keeps the prompt working when standard input or output is
    // redirected.
    const int tty = ::open("/dev/tty", O_RDWR | O_CLOEXEC);
    if (tty < 0)
        return std::nullopt;
    termios saved{};
    const bool isTerminal = ::tcgetattr(tty, &saved) == 0;
    if (isTerminal) {
        termios quiet = saved;
        // With the echo off, the Return key would not show either; ECHONL still echoes the
        // newline, so the next output starts on its own line.
        quiet.c_lflag &= ~tcflag_t(ECHO);
        quiet.c_lflag |= ECHONL;
        ::tcsetattr(tty, TCSAFLUSH, &quiet);
    }
    (void)!::write(tty, prompt, std::char_traits<char>::length(prompt));
    QByteArray line;
    char c = 0;
    // Stops at the newline, which is not stored, and also at end of input or a read error, keeping
    // the bytes read so far.
    while (::read(tty, &c, 1) == 1 && c != '\n')
        line.append(c);
    if (isTerminal)
        ::tcsetattr(tty, TCSAFLUSH, &saved);
    ::close(tty);
    if (!isTerminal)
        return std::nullopt;
    return QString::fromLocal8Bit(line);
}

// Asks twice: a mistyped password would leave the task out of the user's reach.
int askPassword(QString& password)
{
    // Writes to password only after every check has passed; on failure it prints the reason and
    // returns an exit code other than kExitDone for main to pass on.
    const auto first = readHiddenLine("Abort password: ");
    if (!first)
        return print(stderr, QStringLiteral("zentor-timer: --password-prompt needs a terminal"), zt::app::kExitWrongUse);
    if (first->isEmpty())
        return print(stderr, QStringLiteral("zentor-timer: an empty password protects nothing"), zt::app::kExitWrongUse);
    if (first->size() > zt::app::kMaxPasswordLength)
        return print(stderr, QStringLiteral("zentor-timer: the abort password has at most %1 characters").arg(zt::app::kMaxPasswordLength),
                     zt::app::kExitWrongUse);
    // A second reading that fails counts as a mismatch.
    const auto again = readHiddenLine("Again: ");
    if (!again || *again != *first)
        return print(stderr, QStringLiteral("zentor-timer: the two passwords differ"), zt::app::kExitWrongUse);
    password = *first;
    return zt::app::kExitDone;
}

}  // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    // The program name is kept as element 0, so positions in this list match those in argv;
    // schemeIndex is used on argv below.
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const zt::app::CommandLine commandLine = zt::app::parseCommandLine(arguments);
    switch (commandLine.request) {
    case zt::app::CommandLine::Request::ShowHelp:
        return print(stdout, zt::app::helpText(QStringLiteral("zentor-timer")), 0);
    case zt::app::CommandLine::Request::ShowVersion:
        return print(stdout, zt::app::versionText(), 0);
    case zt::app::CommandLine::Request::Invalid:
        print(stderr, QStringLiteral("zentor-timer: ") + commandLine.error, 0);
        return print(stderr, QStringLiteral("Try zentor-timer --help."), zt::app::kExitWrongUse);
    case zt::app::CommandLine::Request::ListRuns:
    case zt::app::CommandLine::Request::CancelRun:
    case zt::app::CommandLine::Request::ShowRun: {
        // The arguments are already parsed, so Qt is given the program name alone. An application
        // object without a GUI is enough for these commands.
        int coreArgc = 1;
        QCoreApplication core(coreArgc, argv);
        return zt::app::instances::runInstanceCommand(commandLine, stdout, stderr);
    }
    case zt::app::CommandLine::Request::QuickTask:
    case zt::app::CommandLine::Request::Run:
        break;
    }
    // Declared at this level because runApplication receives a pointer to it, which must stay
    // valid for the whole run.
    zt::app::QuickStart quick;
    const bool quickTask = commandLine.request == zt::app::CommandLine::Request::QuickTask;
    if (quickTask) {
        quick.task = commandLine.quickTask;
        if (quick.task.passwordPrompt) {
            if (const int status = askPassword(quick.password); status != zt::app::kExitDone)
                return status;
        }
    }
    if (const auto problem = zt::app::prepareDisplaySession())
        return print(stderr, *problem, 1);

    // The program itself sees its name and at most the scheme, with "--" gone.
    std::vector<char*> programArguments{argv[0]};
    if (commandLine.schemeIndex > 0)
        programArguments.push_back(argv[commandLine.schemeIndex]);
    // An argv array ends with a null pointer that argc does not count: with a scheme the vector
    // has three elements and programArgc is 2.
    programArguments.push_back(nullptr);
    int programArgc = int(programArguments.size()) - 1;
    return zt::app::runApplication(programArgc, programArguments.data(), quickTask ? &quick : nullptr);
}
