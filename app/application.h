#pragma once
#include "app/command_line.h"

namespace zt::app {

// A task from the command line and the abort password read for it.
struct QuickStart {
    QuickTask task;
    QString password;
};

// Program start: language chooser, main window with its start-up sequence,
// countdown window, command-line scheme or task, message loop. A task from
// the command line that the editor refuses ends it with kExitWrongUse and
// the refusal on standard error, before any window shows.
int runApplication(int argc, char** argv, const QuickStart* quick = nullptr);

}  // namespace zt::app
