// System names. Qt reads the locale once per process and the host name belongs
// to the machine, so the cases that change them run this binary again as a
// probe, with its own environment and, for the host name, its own UTS namespace.
#include "platform/linux/system_linux.h"

#include <QCoreApplication>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <cstdio>
#include <cstring>
#include <gtest/gtest.h>
#include <sched.h>
#include <unistd.h>

using zt::platform::linux_impl::LinuxSystemInfo;

namespace {

// main compares the first argument with this text to tell a probe run from a test run.
const char kProbe[] = "--system-probe";

// The probe: optionally renames the host in a namespace of its own, then
// prints the three answers, one per line.
int runProbe(int argc, char** argv)
{
    // A second argument, if present, is the host name to set; without it the machine's own name is
    // reported.
    if (argc > 2) {
        // The new namespace must come first, so that the rename stays within this process. If
        // unshare fails, the || skips sethostname and the real host keeps its name.
        if (unshare(CLONE_NEWUTS) != 0 || sethostname(argv[2], std::strlen(argv[2])) != 0) {
            std::perror("probe");
            return 2;
        }
    }
    LinuxSystemInfo system;
    // The tests pick answers by position: 0 is the computer name, 1 the user name and 2 the
    // language.
    std::printf("%s\n%s\n%s\n", qPrintable(system.computerName()), qPrintable(system.userName()),
                system.userLanguageIsSpanish() ? "spanish" : "other");
    return 0;
}

// Starts this same binary with the probe argument and returns its answers. A fresh process is
// needed for each environment.
QStringList probe(const QStringList& environment, const QStringList& extraArgs = {})
{
    QProcess process;
    QProcessEnvironment env;  // nothing inherited: only what the case sets
    // Splits at the first equals sign only, so a value may contain further ones.
    for (const QString& entry : environment)
        env.insert(entry.section(QLatin1Char('='), 0, 0), entry.section(QLatin1Char('='), 1));
    process.setProcessEnvironment(env);
    process.setStandardInputFile(QProcess::nullDevice());
    process.start(QCoreApplication::applicationFilePath(), QStringList{QLatin1String(kProbe)} + extraArgs);
    // Covers a failed start, a time-out and a non-zero exit status. The error text becomes the
    // first element, so a test that compares answer 0 shows it, while later positions read as
    // empty.
    if (!process.waitForFinished(10000) || process.exitCode() != 0)
        return {QStringLiteral("probe failed: ") + QString::fromLocal8Bit(process.readAllStandardError())};
    return QString::fromLocal8Bit(process.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(SystemInfoTest, SpanishIsTheLanguageTheLocaleVariablesChoose)
{
    struct Case {
        const char* environment;
        bool spanish;
    };
    // The mixed cases fix the precedence: LC_ALL and LC_MESSAGES each win over LANG, and LANGUAGE
    // wins over an English LANG. LC_NUMERIC concerns numbers only, so it does not change the
    // language.
    const Case cases[] = {
        {"LANG=es_ES.UTF-8", true},
        {"LANG=es_MX.UTF-8", true},
        {"LANG=en_US.UTF-8", false},
        {"LANG=C", false},
        {"", false},
        {"LC_ALL=en_US.UTF-8 LANG=es_ES.UTF-8", false},
        {"LC_MESSAGES=es_AR.UTF-8 LANG=en_US.UTF-8", true},
        {"LANGUAGE=es:en LANG=en_GB.UTF-8", true},
        {"LC_NUMERIC=es_ES.UTF-8 LANG=en_US.UTF-8", false},
    };
    for (const Case& c : cases) {
        const QStringList answer = probe(QString::fromLatin1(c.environment).split(QLatin1Char(' '), Qt::SkipEmptyParts));
        EXPECT_EQ(answer.value(2).toStdString(), c.spanish ? "spanish" : "other") << c.environment;
    }
}

TEST(SystemInfoTest, ComputerNameIsTheHostNameInLowerCase)
{
    EXPECT_EQ(probe({}, {QStringLiteral("DESK-Zentor-01")}).value(0).toStdString(), "desk-zentor-01");

    LinuxSystemInfo system;
    // The zeroed buffer and the size reduced by one guarantee a terminating zero, even if the name
    // were cut short.
    char host[256] = {};
    ASSERT_EQ(gethostname(host, sizeof host - 1), 0);
    EXPECT_EQ(system.computerName(), QString::fromLocal8Bit(host).toLower());
}

TEST(SystemInfoTest, UserNameIsTheEffectiveUsersLoginName)
{
    QProcess id;
    // The expected name comes from a separate program, so the test does not repeat the lookup it
    // checks.
    id.start(QStringLiteral("/usr/bin/id"), {QStringLiteral("-un")});
    ASSERT_TRUE(id.waitForFinished(10000));
    const QString expected = QString::fromLocal8Bit(id.readAllStandardOutput()).trimmed();
    ASSERT_FALSE(expected.isEmpty());
    EXPECT_EQ(LinuxSystemInfo().userName(), expected);
    // The environment does not fool it.
    EXPECT_EQ(probe({QStringLiteral("USER=somebody-else"), QStringLiteral("LOGNAME=somebody-else")}).value(1), expected);
}

TEST(SystemInfoTest, LocalAppDataFolderFollowsXdgDataHome)
{
    QTemporaryDir dir;
    const QByteArray savedHome = qgetenv("HOME");
    const QByteArray savedData = qgetenv("XDG_DATA_HOME");
    // Kept separately because qgetenv gives an empty array for an unset variable as well, and the
    // clean-up below should not create one that was absent.
    const bool hadData = qEnvironmentVariableIsSet("XDG_DATA_HOME");
    qputenv("HOME", dir.path().toLocal8Bit());
    qputenv("XDG_DATA_HOME", (dir.path() + QStringLiteral("/data")).toLocal8Bit());
    LinuxSystemInfo system;
    EXPECT_EQ(system.localAppDataFolder(), dir.path() + QStringLiteral("/data"));
    qunsetenv("XDG_DATA_HOME");
    // The same object must notice the change, so the folder is looked up on each call.
    EXPECT_EQ(system.localAppDataFolder(), dir.path() + QStringLiteral("/.local/share"));
    qputenv("HOME", savedHome);
    if (hadData)
        qputenv("XDG_DATA_HOME", savedData);
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    // Has to come before the tests are run: otherwise the child would run the whole suite and
    // start further probes itself.
    if (argc > 1 && std::strcmp(argv[1], kProbe) == 0)
        return runProbe(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
