// The /proc readers behind the network and process monitors, on files laid
// out like the kernel's.
#include "platform/linux/network_proc.h"
#include "platform/linux/process_list_proc.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

namespace {

using namespace zt::platform::linux_impl;

TEST(ProcNetDev, ReadsBothByteCountersAsSixtyFourBitValues)
{
    QFile file(QStringLiteral(ZT_FIXTURES_DIR "/monitors/net_dev"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const auto rows = parseProcNetDev(file.readAll());
    ASSERT_EQ(rows.size(), 3u) << "the header lines and the short line are left out";
    EXPECT_EQ(rows[0].name, QStringLiteral("lo"));
    EXPECT_EQ(rows[1].name, QStringLiteral("eth0"));
    EXPECT_EQ(rows[1].received, 86491499u);
    EXPECT_EQ(rows[1].sent, 168864u);
    EXPECT_EQ(rows[2].name, QStringLiteral("wlan0")) << "a counter touching the colon";
    // Only 615 below the largest unsigned 64-bit value, so a parser that goes through a signed or
    // 32-bit type fails here.
    EXPECT_EQ(rows[2].received, 18446744073709551000u);
    EXPECT_EQ(rows[2].sent, 5000000000u);

    // A file that cannot be opened gives no value, which callers can tell from a readable table
    // without rows.
    EXPECT_FALSE(ProcNetDevNetwork(QStringLiteral("/nonexistent/net/dev")).interfaces());
}

TEST(ProcProcesses, UsesTheExecutableLinkThenTheCommandLineAndSkipsTheRest)
{
    QTemporaryDir proc;
    ASSERT_TRUE(proc.isValid());
    // A null exe leaves out the link and a null byte array leaves out cmdline, while an empty
    // array creates an empty file. A failing ASSERT leaves only this lambda, not the test.
    const auto makeProcess = [&](const char* pid, const char* exe, const QByteArray& cmdline) {
        const QString dir = proc.filePath(QLatin1String(pid));
        QDir().mkpath(dir);
        if (exe) {
            // symlink() does not check its target, so made-up paths will do.
            ASSERT_EQ(symlink(exe, (dir + QStringLiteral("/exe")).toLocal8Bit().constData()), 0);
        }
        if (!cmdline.isNull()) {
            QFile f(dir + QStringLiteral("/cmdline"));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            f.write(cmdline);
        }
    };
    // The explicit length keeps the bytes behind the first NUL, where the constructor would
    // otherwise stop.
    makeProcess("10", "/usr/bin/editor", QByteArray("editor\0--x\0", 11));
    makeProcess("11", "/opt/old/tool (deleted)", QByteArray(""));
    // Without an exe link the path comes from the command line, cut at the first blank, which is
    // why the expected text ends in the colon.
    makeProcess("12", nullptr, QByteArray("/usr/sbin/daemon: worker\0-f\0", 28));
    makeProcess("13", nullptr, QByteArray(""));  // a kernel thread
    makeProcess("14", nullptr, QByteArray());     // gone while listing
    // Has both a link and a command line, so only its name, which is not a number, keeps it out of
    // the list.
    makeProcess("self", "/usr/bin/whoever", QByteArray("x"));

    auto listed = ProcProcesses(proc.path()).list();
    // Directory entries come in no promised order, so sort before the rows are checked by index.
    std::sort(listed.begin(), listed.end(), [](auto& a, auto& b) { return a.pid < b.pid; });
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0].pid, 10);
    EXPECT_EQ(listed[0].executablePath, QStringLiteral("/usr/bin/editor"));
    // The " (deleted)" that the kernel appends when an executable has been removed is cut off.
    EXPECT_EQ(listed[1].executablePath, QStringLiteral("/opt/old/tool"));
    EXPECT_EQ(listed[2].executablePath, QStringLiteral("/usr/sbin/daemon:"));
}

TEST(ProcProcesses, NeverTerminatesItselfOrANonsensePid)
{
    ProcProcesses processes;
    EXPECT_FALSE(processes.terminate(getpid()));
    // For kill(), pid 0 means the whole process group of the caller.
    EXPECT_FALSE(processes.terminate(0));
    EXPECT_FALSE(processes.terminate(-1));  // kill(-1) would signal every process
}

}  // namespace
