#pragma once
// Background programs a test starts (X server, window manager, bus daemon,
// mocked services): quiet, tied to the test's life, and stoppable.
#include <string>
#include <sys/types.h>
#include <vector>

namespace zt::test {

struct ChildOutput {
    int stdoutFd = -1;  // the child's standard output; -1: /dev/null
    int keepFd = -1;    // one more descriptor the child keeps, as its fd 3; -1: none
};

// Starts `args[0]` (a full path) with `env`. Standard input and error go to
// /dev/null, so the test runner never waits on a pipe a child holds. The child
// dies with the test process, even when the test crashes or is killed.
pid_t spawnChild(const std::vector<std::string>& args, const std::vector<std::string>& env, ChildOutput output = {});

// The child has ended (and is reaped).
bool childExited(pid_t pid);

// SIGTERM, then SIGKILL after three seconds; reaps the child.
void stopChild(pid_t pid);

}  // namespace zt::test
