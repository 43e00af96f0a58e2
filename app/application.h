#pragma once

namespace zt::app {

// Program start: language chooser, main window with its start-up sequence,
// countdown window, command-line scheme, message loop.
int runApplication(int argc, char** argv);

}  // namespace zt::app
