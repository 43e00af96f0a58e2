#pragma once
// What the program was asked to do on its command line. The first argument
// names a scheme to load and start; only --help and --version (or their short
// forms) in that place are options, and "--" makes the argument after it the
// scheme, so a scheme file may be called "--x.sch".
#include <QString>
#include <QStringList>
#include <QTime>
#include <optional>

namespace zt::app {

// A task given entirely on the command line: --shutdown 30m and the like.
struct QuickTask {
    enum class Action { ShutDown, Restart, LogOut, Suspend, Hibernate, Lock };
    enum class When { In, At, Idle };
    Action action = Action::ShutDown;
    bool force = false;
    When when = When::In;
    QTime time;           // the delay or idle time (--in, --idle), or the clock time (--at)
    int windowMode = -1;  // 0..3, or -1: as the editor starts
    bool passwordPrompt = false;
};

struct CommandLine {
    enum class Request {
        Run,
        ShowHelp,
        ShowVersion,
        // Requests to the running instances; they need no display.
        ListRuns,
        CancelRun,
        ShowRun,
        // A task built from the options and started at once.
        QuickTask,
        // The arguments make no sense: `error` says why.
        Invalid,
    };
    Request request = Request::Run;
    QString schemeArgument;  // empty when none was given
    int schemeIndex = -1;    // its place in the arguments, so its bytes can be passed on unchanged
    // --cancel and --show: a process id, "all" (--cancel only) or empty.
    QString target;
    QuickTask quickTask;
    QString error;
};

// "90s", "30m", "1h30m", "2h", or a bare number of minutes; below a day.
std::optional<QTime> parseDuration(const QString& text);

// Exit statuses of the command-line requests.
inline constexpr int kExitDone = 0;
inline constexpr int kExitNoRun = 1;        // no task runs (or none with that process id)
inline constexpr int kExitWrongUse = 2;     // invalid arguments, or a task the editor refuses
inline constexpr int kExitPasswordAsked = 3;  // the task asks for its password, whose prompt is on its screen

// `arguments` starts with the program's own name, as argv does.
CommandLine parseCommandLine(const QStringList& arguments);

// The text --help prints (the man page carries the same).
QString helpText(const QString& programName);
// The text --version prints.
QString versionText();

// Takes the scheme argument out of argv, leaving only the program name, so that
// the toolkit never reads a scheme called "-reverse" or "-style" as one of its
// own options. Returns the argument (empty when there is none).
QString takeSchemeArgument(int& argc, char** argv);

}  // namespace zt::app
