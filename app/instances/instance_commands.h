#pragma once
// --list, --cancel and --show: the command line's requests to the running
// instances over the session bus. They open no window and need no display.
#include "app/command_line.h"
#include "app/instances/instance_bus.h"

#include <cstdio>

namespace zt::app::instances {

// Carries out the request and returns the exit status; prints the answer to
// `out` and problems to `err`. Needs a QCoreApplication.
int runInstanceCommand(const CommandLine& commandLine, std::FILE* out, std::FILE* err);

// One line of --list.
QString listLine(const InstanceInfo& info);

}  // namespace zt::app::instances
