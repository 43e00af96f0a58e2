#include "app/application.h"
#include "app/command_line.h"
#include "app/display_session.h"

#include <QByteArray>
#include <cstdio>
#include <vector>

namespace {

int print(FILE* stream, const QString& text, int exitCode)
{
    const QByteArray bytes = (text.endsWith(QLatin1Char('\n')) ? text : text + QLatin1Char('\n')).toLocal8Bit();
    std::fwrite(bytes.constData(), 1, size_t(bytes.size()), stream);
    std::fflush(stream);
    return exitCode;
}

}  // namespace

int main(int argc, char** argv)
{
    QStringList arguments;
    for (int i = 0; i < argc; ++i)
        arguments.append(QString::fromLocal8Bit(argv[i]));
    const zt::app::CommandLine commandLine = zt::app::parseCommandLine(arguments);
    switch (commandLine.request) {
    case zt::app::CommandLine::Request::ShowHelp:
        return print(stdout, zt::app::helpText(QStringLiteral("zentor-timer")), 0);
    case zt::app::CommandLine::Request::ShowVersion:
        return print(stdout, zt::app::versionText(), 0);
    case zt::app::CommandLine::Request::Run:
        break;
    }
    if (const auto problem = zt::app::prepareDisplaySession())
        return print(stderr, *problem, 1);

    // The program itself sees its name and at most the scheme, with "--" gone.
    std::vector<char*> programArguments{argv[0]};
    if (commandLine.schemeIndex > 0)
        programArguments.push_back(argv[commandLine.schemeIndex]);
    programArguments.push_back(nullptr);
    int programArgc = int(programArguments.size()) - 1;
    return zt::app::runApplication(programArgc, programArguments.data());
}
