// Running programs from /proc, with children this test starts.
#include "engine/monitors/program_lists.h"
#include "platform/fake/fakes.h"
#include "platform/linux/process_list_proc.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;

// A copy of sleep under a name no other process has.
class Sleeper {
public:
    explicit Sleeper(const QString& path)
    {
        // Converted before the fork, so the child has nothing left to allocate and makes only
        // plain system calls until it is replaced.
        const QByteArray program = path.toLocal8Bit();
        pid_ = fork();
        if (pid_ == 0) {
            // The child lets go of the test's own input and output; otherwise a runner reading
            // that output to its end could wait for the sleeper.
            const int devNull = open("/dev/null", O_RDWR);
            dup2(devNull, 0);
            dup2(devNull, 1);
            dup2(devNull, 2);
            execl(program.constData(), program.constData(), "60", static_cast<char*>(nullptr));
            // _exit leaves without running the exit handlers or flushing the stdio buffers that
            // the child inherited from the test.
            _exit(127);
        }
    }
    ~Sleeper()
    {
        // Once reaped, the process id may belong to another process, so it must not be signalled
        // any more.
        if (!reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    pid_t pid() const { return pid_; }
    // The wait status, once the child ended within the timeout.
    std::optional<int> waitForExit()
    {
        int status = 0;
        // Up to 500 tries 10 ms apart, about five seconds. With WNOHANG, waitpid returns 0 while
        // the child still runs.
        for (int i = 0; i < 500; ++i) {
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                reaped_ = true;
                return status;
            }
            std::this_thread::sleep_for(10ms);
        }
        return std::nullopt;
    }

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
};

class ProcessesTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    // The capitals give the case check something to differ in. With a process id of five digits or
    // more the name is longer than the 15 characters the kernel keeps in /proc/PID/comm, yet it
    // must be listed whole.
    QString name = QStringLiteral("zt-Sleeper-%1").arg(getpid());
    // Uses dir and name, so it must stay declared after them.
    QString program = dir.filePath(name);
    zt::platform::linux_impl::ProcProcesses processes;
    zt::fake::FakeWindows windows;

    void SetUp() override
    {
        ASSERT_TRUE(QFile::copy(QStringLiteral("/bin/sleep"), program));
        QFile::setPermissions(program, QFile::ReadOwner | QFile::ExeOwner);
    }
    bool running(const QString& watched)
    {
        return zt::engine::watchedProgramRunning(watched, zt::task::WatchBy::FileName, windows, processes);
    }
    bool waitForStart()
    {
        // Between fork and exec the child still runs under the test program's name, so having its
        // process id does not yet mean that it can be found.
        for (int i = 0; i < 500 && !running(name); ++i)
            std::this_thread::sleep_for(10ms);
        return running(name);
    }
};

TEST_F(ProcessesTest, AStartedProgramIsListedAndTheWatcherSeesItEnd)
{
    Sleeper child(program);
    ASSERT_TRUE(waitForStart());
    EXPECT_TRUE(zt::engine::listProcessNames(processes).contains(name));
    EXPECT_TRUE(running(name.toUpper()));
    EXPECT_FALSE(running(program)) << "the file name is matched, not the path";

    kill(child.pid(), SIGTERM);
    // An ended child stays in /proc as a zombie until it is waited for, so it is reaped before the
    // list is checked again.
    ASSERT_TRUE(child.waitForExit());
    EXPECT_FALSE(running(name));
}

TEST_F(ProcessesTest, TerminateEndsTheProcessAtOnce)
{
    Sleeper child(program);
    ASSERT_TRUE(waitForStart());
    EXPECT_TRUE(processes.terminate(child.pid()));
    const auto status = child.waitForExit();
    ASSERT_TRUE(status);
    // The signal is checked because SIGTERM would end sleep as well; only SIGKILL cannot be caught
    // or delayed by the program.
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGKILL);
}

}  // namespace
