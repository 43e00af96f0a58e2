#pragma once
// What the program was asked to do on its command line. The first argument
// names a scheme to load and start; only --help and --version (or their short
// forms) in that place are options, and "--" makes the argument after it the
// scheme, so a scheme file may be called "--x.sch".
#include <QString>
#include <QStringList>

namespace zt::app {

struct CommandLine {
    enum class Request { Run, ShowHelp, ShowVersion };
    Request request = Request::Run;
    QString schemeArgument;  // empty when none was given
    int schemeIndex = -1;    // its place in the arguments, so its bytes can be passed on unchanged
};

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
