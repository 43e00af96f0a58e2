/*
 * Starts programs through the shell and closes them either by window title or by ending processes.
 * CloseProgramAction picks the route from the match mode, and both routes refuse an empty target.
 */
#include "actions/program_actions.h"

#include "actions/paths.h"

#include <QCoreApplication>
#include <optional>

namespace zt::actions {

platform::OpenOutcome RunProgramAction(platform::Shell& shell, const QString& program, const QString& parameters,
                                       bool bringToFront)
{
    // The minimised mode also leaves the focus with the window the user is working in.
    const auto show = bringToFront ? platform::ShowMode::Normal : platform::ShowMode::MinimizedNoActivate;
    return shell.open(program, parameters, folderPartWithSeparator(program), show);
}

platform::OpenCheck CheckProgram(platform::Shell& shell, const QString& program)
{
    return shell.check(program, folderPartWithSeparator(program));
}

bool CloseByTitle(platform::Windows& windows, platform::Clock& clock, const QString& title, bool graceful)
{
    // Many top-level windows have no title; an empty target must not reach them.
    if (title.isEmpty() || !windows.findByTitle(title))
        return false;
    int sent = 0;
    std::optional<platform::WindowId> previous;
    for (int round = 0; round < kCloseRounds; ++round) {
        // The search runs afresh each round, because it yields one window at a time and the last
        // one may have gone during the pause.
        const auto window = windows.findByTitle(title);
        // In the first round previous is empty and cannot equal a found window. Later, equality
        // means the window outlived the 100 ms pause.
        if (!window || window == previous)
            break;
        if (graceful)
            windows.closePolitely(*window);
        else
            windows.closeAbruptly(*window);
        ++sent;
        clock.sleepMs(kCloseRoundPauseMs);
        previous = window;
    }
    // True tells that a request went out, not that a window has closed.
    return sent > 0;
}

namespace {

// Executable names are compared the way the user typed them on a case-blind
// system: ASCII letters only, so other characters must match exactly.
QString asciiUpper(const QString& text)
{
    QString result = text;
    for (QChar& c : result)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 'a' + 'A');
    return result;
}

}  // namespace

bool TerminateByFileName(platform::Processes& processes, const QString& name)
{
    if (name.isEmpty())
        return false;
    const QString wanted = asciiUpper(name);
    const std::int64_t ownPid = QCoreApplication::applicationPid();
    bool lastResult = false;
    for (const auto& process : processes.list()) {
        // Skipping the own process keeps a target that names this program from ending the run.
        if (process.pid == ownPid)
            continue;
        const bool matches = asciiUpper(fileNamePart(process.executablePath)) == wanted
                             || asciiUpper(process.executablePath) == wanted;
        // Each match overwrites the result: a success followed by a refusal returns false,
        // although one process was ended.
        if (matches)
            lastResult = processes.terminate(process.pid);
    }
    return lastResult;
}

bool CloseProgramAction(platform::Windows& windows, platform::Clock& clock, platform::Processes& processes,
                        task::CloseBy closeBy, const QString& target, bool graceful)
{
    switch (closeBy) {
    case task::CloseBy::Title: return CloseByTitle(windows, clock, target, graceful);
    case task::CloseBy::FileName: return TerminateByFileName(processes, target);
    case task::CloseBy::None: break;
    }
    return false;
}

}  // namespace zt::actions
