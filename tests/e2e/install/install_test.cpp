// `cmake --install` into a temporary prefix: the layout a desktop and a
// distribution expect, files their validators accept, and an installed program
// that finds its shipped files, answers --help and --version without a display
// or a data folder, says clearly when there is no X display, starts on a fresh
// HOME with the language chooser, and writes nothing below its prefix.
#include <gtest/gtest.h>

#include "tests/support/x_server.h"
#include "tests/support/x_windows.h"

#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QImageReader>
#include <QProcess>
#include <QProcessEnvironment>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

namespace {

struct Outcome {
    int exitCode = -1;
    bool finished = false;
    QString out;
    QString err;
};

Outcome run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env = QProcessEnvironment::systemEnvironment(),
        int timeoutMs = 60000)
{
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(program, arguments);
    Outcome r;
    r.finished = p.waitForStarted(10000) && p.waitForFinished(timeoutMs);
    if (!r.finished)
        p.kill(), p.waitForFinished(3000);
    r.exitCode = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

// Every file below `folder` with its size and modification time.
QStringList snapshot(const QString& folder)
{
    QStringList entries;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QFileInfo info(it.next());
        entries.append(info.filePath() + QLatin1Char(' ') + QString::number(info.size()) + QLatin1Char(' ')
                       + QString::number(info.lastModified().toMSecsSinceEpoch()));
    }
    entries.sort();
    return entries;
}

// One installation shared by the tests of this program.
class Installed : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        root_ = new QTemporaryDir;
        const Outcome r = run(QStringLiteral(ZT_CMAKE),
                          {QStringLiteral("--install"), QStringLiteral(ZT_BINARY_DIR), QStringLiteral("--prefix"),
                           prefix()});
        ASSERT_EQ(r.exitCode, 0) << r.out.toStdString() << r.err.toStdString();
    }
    static void TearDownTestSuite()
    {
        delete root_;
        root_ = nullptr;
    }

    static QString prefix() { return root_->path() + QStringLiteral("/usr"); }
    static QString file(const QString& relative) { return prefix() + QLatin1Char('/') + relative; }
    static QString program() { return file(QStringLiteral("bin/zentor-timer")); }

    // A clean environment: a fresh HOME, no session bus, no display unless given.
    QProcessEnvironment environment(const QString& home) const
    {
        QProcessEnvironment env;
        env.insert(QStringLiteral("PATH"), QStringLiteral("/usr/bin:/bin"));
        env.insert(QStringLiteral("HOME"), home);
        env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
        env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QStringLiteral("disabled:"));
        env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QStringLiteral("unix:path=") + home + QStringLiteral("/no-bus"));
        return env;
    }

    static QTemporaryDir* root_;
};

QTemporaryDir* Installed::root_ = nullptr;

TEST_F(Installed, LayoutThatDesktopsAndDistributionsExpect)
{
    for (const char* relative :
         {"bin/zentor-timer", "share/zentor-timer/Lang/000001.en", "share/zentor-timer/Lang/000001.pl",
          "share/zentor-timer/Data/000001.dat.en", "share/zentor-timer/Help/License.txt",
          "share/applications/" ZT_APP_ID ".desktop", "share/metainfo/" ZT_APP_ID ".metainfo.xml",
          "share/icons/hicolor/scalable/apps/zentor-timer.svg", "share/man/man1/zentor-timer.1.gz",
          "share/doc/zentor-timer/copyright", "share/doc/zentor-timer/changelog.gz"})
        EXPECT_TRUE(QFileInfo(file(QLatin1String(relative))).isFile()) << relative;
    EXPECT_TRUE(QFileInfo(program()).isExecutable());
    // The update check's network side is opened at its first request, from here.
    EXPECT_TRUE(QFileInfo(file(QStringLiteral(ZT_MODULE_INSTALL_DIR "/zentor-timer-http.so"))).isFile());
    EXPECT_FALSE(QFileInfo::exists(file(QStringLiteral("share/zentor-timer/Data/local.dat"))))
        << "an installed program keeps the user's files per user";

    for (const int size : {16, 22, 24, 32, 48, 64, 128, 256, 512}) {
        const QString png = file(QStringLiteral("share/icons/hicolor/%1x%1/apps/zentor-timer.png").arg(size));
        EXPECT_EQ(QImageReader(png).size(), QSize(size, size)) << png.toStdString();
    }

    const QString desktop = file(QStringLiteral("share/applications/" ZT_APP_ID ".desktop"));
    const Outcome desktopCheck = run(QStringLiteral(ZT_DESKTOP_FILE_VALIDATE), {desktop});
    EXPECT_EQ(desktopCheck.exitCode, 0) << desktopCheck.out.toStdString() << desktopCheck.err.toStdString();
    QSettings entry(desktop, QSettings::IniFormat);
    entry.beginGroup(QStringLiteral("Desktop Entry"));
    EXPECT_EQ(entry.value(QStringLiteral("Exec")).toString().section(u' ', 0, 0), QStringLiteral("zentor-timer"));
    EXPECT_EQ(entry.value(QStringLiteral("Icon")).toString(), QStringLiteral("zentor-timer"));

    const Outcome metainfoCheck = run(QStringLiteral(ZT_APPSTREAMCLI),
                                  {QStringLiteral("validate"), QStringLiteral("--no-net"), QStringLiteral("--no-color"),
                                   file(QStringLiteral("share/metainfo/" ZT_APP_ID ".metainfo.xml"))});
    EXPECT_EQ(metainfoCheck.exitCode, 0) << metainfoCheck.out.toStdString() << metainfoCheck.err.toStdString();
}

TEST_F(Installed, HelpAndVersionPrintWithoutADisplayOrADataFolder)
{
    QTemporaryDir home;
    const QProcessEnvironment env = environment(home.path());  // no DISPLAY at all

    const Outcome help = run(program(), {QStringLiteral("--help")}, env);
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.startsWith(QStringLiteral("Usage: zentor-timer [options] [--] [scheme]"))) << help.out.toStdString();

    const Outcome version = run(program(), {QStringLiteral("-v")}, env);
    EXPECT_EQ(version.exitCode, 0);
    EXPECT_EQ(version.out, QStringLiteral("Zentor Timer " ZT_VERSION_TEXT "\n"));
    EXPECT_TRUE(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
        << "nothing is written for --help or --version";

    // The manual says what --help says: every sentence of the help's option
    // and argument descriptions appears in the rendered man page.
    QProcessEnvironment manEnv = env;
    manEnv.insert(QStringLiteral("MANWIDTH"), QStringLiteral("1000"));
    manEnv.insert(QStringLiteral("LC_ALL"), QStringLiteral("C"));  // plain ASCII dashes
    const Outcome man = run(QStringLiteral(ZT_MAN), {QStringLiteral("-l"), file(QStringLiteral("share/man/man1/zentor-timer.1.gz"))}, manEnv);
    ASSERT_EQ(man.exitCode, 0) << man.err.toStdString();
    const auto flat = [](const QString& text) { return text.simplified(); };
    const QString manual = flat(man.out);
    // Entries of the help: "  -h, --help     Show ..." with continuation lines
    // indented under the description.
    // The sections after the parser's own (running tasks, tasks from the
    // command line, exit status) are checked by their option names.
    const QString options = help.out.section(QStringLiteral("Options:"), 1).section(QStringLiteral("\n\nTasks already running"), 0, 0);
    QList<QPair<QString, QString>> entries;
    for (const QString& line : options.split(u'\n', Qt::SkipEmptyParts)) {
        if (line == QStringLiteral("Arguments:"))
            continue;
        const QString trimmed = line.trimmed();
        const qsizetype gap = trimmed.indexOf(QStringLiteral("  "));
        if (line.startsWith(QStringLiteral("  ")) && !line.at(2).isSpace() && gap > 0)
            entries.append({trimmed.left(gap), trimmed.mid(gap).trimmed()});
        else if (!entries.isEmpty())
            entries.last().second += u' ' + trimmed;
    }
    ASSERT_EQ(entries.size(), 3) << help.out.toStdString();
    for (const auto& [names, description] : entries) {
        EXPECT_TRUE(manual.contains(names)) << names.toStdString();
        EXPECT_TRUE(manual.contains(flat(description))) << description.toStdString();
    }
    for (const char* name : {"--list", "--cancel [PID|all]", "--show [PID]",
                             "--shutdown, --restart, --logout, --suspend, --hibernate, --lock", "--force",
                             "--in DURATION", "--at HH:MM[:SS]", "--idle DURATION", "--mode MODE", "--password-prompt"}) {
        EXPECT_TRUE(help.out.contains(QLatin1String(name))) << name;
        EXPECT_TRUE(manual.contains(QLatin1String(name))) << name;
    }
    // The description under the usage lines (those of the other forms are indented).
    QStringList described;
    for (const QString& line : help.out.section(QStringLiteral("\n\n"), 0, 0).split(u'\n').mid(1)) {
        if (!line.startsWith(u' '))
            described << line;
    }
    const QString summary = flat(described.join(u' '));
    EXPECT_TRUE(manual.contains(summary)) << summary.toStdString();
}

TEST_F(Installed, WithoutAnXDisplayItSaysSoAndEnds)
{
    QTemporaryDir home;
    QProcessEnvironment env = environment(home.path());
    const Outcome none = run(program(), {}, env);
    EXPECT_EQ(none.exitCode, 1);
    EXPECT_TRUE(none.err.contains(QStringLiteral("no X11 display is available"))) << none.err.toStdString();

    env.insert(QStringLiteral("DISPLAY"), QStringLiteral("unix:/nonexistent-zt-display"));
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-zt-none"));
    const Outcome unreachable = run(program(), {QStringLiteral("Night")}, env);
    EXPECT_EQ(unreachable.exitCode, 1);
    EXPECT_TRUE(unreachable.err.contains(QStringLiteral("cannot be opened"))) << unreachable.err.toStdString();
    EXPECT_TRUE(unreachable.err.contains(QStringLiteral("XWayland")));
    EXPECT_TRUE(QDir(home.path()).isEmpty(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden));
}

TEST_F(Installed, StartsOnAFreshHomeAsAnX11ClientOfAWaylandSession)
{
    zt::test::XServer x;
    Display* dpy = XOpenDisplay(x.display().c_str());
    ASSERT_NE(dpy, nullptr);
    // A window the program makes and drops during start-up may vanish between
    // listing and asking about it; Xlib's default handler would end the test.
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    QTemporaryDir home;
    QProcessEnvironment env = environment(home.path());
    env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(x.display()));
    // What a Wayland session with XWayland offers; QT_QPA_PLATFORM stays unset.
    env.insert(QStringLiteral("WAYLAND_DISPLAY"), QStringLiteral("wayland-zt-none"));
    env.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
    const QStringList before = snapshot(prefix());

    QProcess p;
    p.setProcessEnvironment(env);
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(program(), {});
    ASSERT_TRUE(p.waitForStarted(5000));
    QElapsedTimer t;
    t.start();
    const QString chooser = QStringLiteral("Language / Idioma / Taal / Jezyk / Sprache");
    bool shown = false;
    while (!shown && t.elapsed() < 20000 && p.state() == QProcess::Running) {
        shown = zt::test::viewableTopLevelTitled(dpy, chooser) != 0;
        QThread::msleep(50);
    }
    EXPECT_TRUE(shown) << "the language chooser of the first run";
    EXPECT_TRUE(QFileInfo(home.path() + QStringLiteral("/.local/share/zentor-tools/Zentor Timer/Config")).isDir())
        << "the per-user data folder below the fresh HOME";
    p.kill();
    p.waitForFinished(5000);
    XCloseDisplay(dpy);

    EXPECT_EQ(snapshot(prefix()), before) << "the installed program writes nothing below its prefix";
}

}  // namespace
