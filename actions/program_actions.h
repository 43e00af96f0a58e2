#pragma once
// Starting a program and closing one by window title or executable name.
#include "platform/clock.h"
#include "platform/processes.h"
#include "platform/shell.h"
#include "platform/windows.h"
#include "task/task_record.h"

#include <QString>

namespace zt::actions {

// Opens `program` with `parameters` (passed unchanged), in the folder of the
// program (none for a bare name, which is searched like any bare name), shown
// normally or minimised without focus. No existence test beforehand: the
// outcome carries the system's reason when nothing started.
platform::OpenOutcome RunProgramAction(platform::Shell& shell, const QString& program, const QString& parameters,
                                       bool bringToFront);

// Whether RunProgramAction would find `program` now, looked up the same way.
platform::OpenCheck CheckProgram(platform::Shell& shell, const QString& program);

// How many windows of one title are closed at most, and the pause between them.
inline constexpr int kCloseRounds = 10;
inline constexpr int kCloseRoundPauseMs = 100;

// Closes the windows titled `title` (case-insensitive) one after another: politely
// when `graceful`, else abruptly. Stops when none is left, when the same window is
// still there (it ignored the request) or after kCloseRounds. True when at least
// one request was sent.
bool CloseByTitle(platform::Windows& windows, platform::Clock& clock, const QString& title, bool graceful);

// Terminates every process whose executable file name, or whole executable path,
// equals `name` ignoring ASCII case. The outcome of the last termination; false
// when nothing matched.
bool TerminateByFileName(platform::Processes& processes, const QString& name);

// The CloseProgram action by the chosen match mode; no mode chosen closes nothing.
bool CloseProgramAction(platform::Windows& windows, platform::Clock& clock, platform::Processes& processes,
                        task::CloseBy closeBy, const QString& target, bool graceful);

}  // namespace zt::actions
