/*
 * Forks and executes helper programs for tests, and ends them again. The caller owns the returned
 * pid and must have it reaped, through stopChild or a childExited call that returns true. Once
 * reaped, the pid must not be passed to stopChild again, as the system may have reused it.
 */
#include "tests/support/child_process.h"

#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace zt::test {

pid_t spawnChild(const std::vector<std::string>& args, const std::vector<std::string>& env, ChildOutput output)
{
    // Every string is prepared before fork: only async-signal-safe calls after it.
    std::vector<char*> argv;
    for (const auto& a : args)
        argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    std::vector<char*> envp;
    for (const auto& e : env)
        envp.push_back(const_cast<char*>(e.c_str()));
    envp.push_back(nullptr);

    const pid_t parent = getpid();
    const pid_t pid = fork();
    if (pid != 0)
        return pid;
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    // If the parent died before prctl took effect, no death signal would ever come. A changed
    // parent pid reveals that case.
    if (getppid() != parent)
        _exit(127);
    const int devNull = open("/dev/null", O_RDWR);
    if (devNull < 0)
        _exit(127);
    dup2(devNull, 0);
    dup2(output.stdoutFd >= 0 ? output.stdoutFd : devNull, 1);
    dup2(devNull, 2);
    int firstToClose = 3;
    if (output.keepFd >= 0) {
        // dup2 onto the same number does nothing and would leave close-on-exec set, so the flag is
        // cleared directly.
        if (output.keepFd != 3)
            dup2(output.keepFd, 3);  // dup2 clears close-on-exec on the copy
        else
            fcntl(3, F_SETFD, 0);
        firstToClose = 4;
    }
    close_range(static_cast<unsigned>(firstToClose), ~0U, 0);
    setpgid(0, 0);  // a terminal's signals meant for the test stay with the test
    execve(argv[0], argv.data(), envp.data());
    _exit(127);
}

bool childExited(pid_t pid)
{
    const pid_t r = waitpid(pid, nullptr, WNOHANG);
    // ECHILD means there is no such child left to wait for, for example because it was reaped
    // earlier.
    return r == pid || (r < 0 && errno == ECHILD);
}

void stopChild(pid_t pid)
{
    if (pid <= 0)
        return;
    kill(pid, SIGTERM);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(3);
    while (std::chrono::steady_clock::now() < deadline) {
        if (childExited(pid))
            return;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
}

}  // namespace zt::test
