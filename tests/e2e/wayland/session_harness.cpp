#include "tests/e2e/wayland/session_harness.h"

#include "tests/support/wait.h"

#include <QDir>
#include <QFile>
#include <stdexcept>

namespace zt::test::wayland {

namespace {

const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
// Null before startSession and again after stopSession.
std::unique_ptr<Session> theSession;

}  // namespace

Session::Session(CompositorKind kind)
    : logind(systemBus, BusRole::System, QStringLiteral("org.freedesktop.login1"),
             {QStringLiteral("-t"), QStringLiteral("logind")})
    , compositor(kind, sessionBus)
{
    compositor.exportEnvironment();
    // For the other compositors `portals` stays null.
    if (kind == CompositorKind::Sway)
        portals = std::make_unique<DesktopPortals>(compositor, sessionBus);
    // Without an X display `view` stays null. Code that looks for windows, such as
    // ProgramRun::waitForWindow, uses it unchecked and so needs a compositor with Xwayland.
    if (!compositor.xDisplay().empty())
        view = std::make_unique<run::XView>(compositor.xDisplay());
}

// Counts since the last clearLogindCalls. Each comparison adds 0 or 1, so other logind methods in
// the log leave the number alone.
int Session::lockCalls() const
{
    int n = 0;
    for (const auto& call : logind.calls(kLogindPath))
        n += call.method == QLatin1String("LockSession");
    return n;
}

void Session::clearLogindCalls() const
{
    logind.clearCalls(kLogindPath);
}

// Valid only between startSession and stopSession; there is no check for null.
Session& session()
{
    return *theSession;
}

void startSession(CompositorKind kind)
{
    theSession = std::make_unique<Session>(kind);
}

// Ends the session at a chosen moment instead of leaving it to the destruction of static objects.
void stopSession()
{
    theSession.reset();
}

// Lays out a fresh home with settings and one scheme, then starts the program on it. The files
// must be complete before the start. A scheme that cannot be written or a program that does not
// start throws, so a constructed ProgramRun has had a running process.
ProgramRun::ProgramRun(const QString& scheme, const SchemeLines& lines)
{
    const QString data = home_.path() + QStringLiteral("/.local/share/zentor-tools/Zentor Timer");
    QDir().mkpath(data + QStringLiteral("/Config"));
    QDir().mkpath(data + QStringLiteral("/Schema"));
    QFile::copy(QStringLiteral(ZT_PROGRAM_DATA "/Data/000001.dat.en"), data + QStringLiteral("/Config/000001.cfg"));
    QFile f(data + QStringLiteral("/Schema/") + scheme + QStringLiteral(".sch"));
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the scheme");
    for (const auto& [key, value] : lines)
        f.write(QByteArray(key) + value.toUtf8() + "\r\n");
    // Flushes the scheme to disk; the program could otherwise read a part of it.
    f.close();

    const Session& s = session();
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : s.compositor.clientEnvironment()) {
        // An empty value means that the variable must be absent, so one inherited from the
        // tester's own desktop is taken out rather than set to nothing.
        if (value.empty())
            env.remove(QString::fromStdString(name));
        else
            env.insert(QString::fromStdString(name), QString::fromStdString(value));
    }
    // This and the entries below come after the loop and so win over what the compositor supplied.
    env.insert(QStringLiteral("XDG_SESSION_ID"), QStringLiteral("c1"));
    env.insert(QStringLiteral("HOME"), home_.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home_.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home_.path() + QStringLiteral("/.config"));
    // The program runs through Xwayland even in a Wayland session, which is why XView can find its
    // windows.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QString::fromStdString(s.systemBus.address()));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromStdString(s.sessionBus.address()));
    process_.setProcessEnvironment(env);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    // The argument is the scheme's name without folder or ending, matching the file written above.
    process_.start(QStringLiteral(ZT_PROGRAM), {scheme});
    if (!process_.waitForStarted(5000))
        throw std::runtime_error("the program did not start");
}

ProgramRun::~ProgramRun()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        // Waiting after the kill makes sure that the process no longer uses its home folder when
        // the members are destroyed.
        process_.waitForFinished(3000);
    }
}

bool ProgramRun::waitForCleanExit(int ms)
{
    // Running out of time, a crash and a non-zero exit code all give false.
    return process_.waitForFinished(ms) && process_.exitStatus() == QProcess::NormalExit && process_.exitCode() == 0;
}

bool ProgramRun::waitForWindow(const QString& title, int ms) const
{
    // Sees X windows only, and only those of this run's process.
    const run::XView& view = *session().view;
    return waitUntil([&] { return view.findOf(pid(), title) != 0; }, std::chrono::milliseconds(ms));
}

// The delay is padded to two digits, so 5 gives 00:00:05:001. Nothing carries over into minutes:
// 75 would give 00:00:75:001, so keep `seconds` below 60.
SchemeLines screenshotAfter(int seconds, const QString& path)
{
    return {{"000001", QStringLiteral("17")},
            {"000002", path},
            {"000003", QStringLiteral("1")},
            {"000004", QStringLiteral("90")},
            {"000010", QStringLiteral("2")},
            {"000011", QStringLiteral("00:00:%1:001").arg(seconds, 2, 10, QLatin1Char('0'))},
            {"000015", QStringLiteral("0")},
            {"000016", QStringLiteral("0")},
            {"000020", QStringLiteral("0")},
            {"000021", QStringLiteral("1")},
            {"000030", QStringLiteral("1")}};
}

// The seconds go into the same time format as in screenshotAfter, here as the idle limit: 10 gives
// 00:00:10:001.
SchemeLines lockAfterIdle(int seconds)
{
    return {{"000001", QStringLiteral("6")},
            {"000010", QStringLiteral("44")},
            {"000011", QStringLiteral("00:00:%1:001").arg(seconds, 2, 10, QLatin1Char('0'))},
            {"000015", QStringLiteral("0")},
            {"000016", QStringLiteral("0")},
            {"000020", QStringLiteral("0")},
            {"000021", QStringLiteral("1")},
            {"000030", QStringLiteral("0")}};
}

}  // namespace zt::test::wayland

#include "app/program_model.h"

#include <gtest/gtest.h>

namespace zt::test::wayland {

namespace {

// Copies the files directly in the folder, not its subfolders. A file that already exists in the
// target is kept, as QFile::copy does not overwrite.
void copyFolder(const QString& from, const QString& to)
{
    QDir().mkpath(to);
    for (const QString& f : QDir(from).entryList(QDir::Files))
        QFile::copy(from + QLatin1Char('/') + f, to + QLatin1Char('/') + f);
}

// Puts both outcomes into one string to compare: the mechanism if available, otherwise "!" and the
// reason, as in "!002252".
QString described(const platform::Capability& c)
{
    return c.available ? c.mechanism : QLatin1Char('!') + c.reasonId;
}

}  // namespace

void expectScreenshotSchemeRefused()
{
    ProgramRun run(QStringLiteral("shot"), {{"000001", QStringLiteral("17")},
                                            {"000002", QStringLiteral("/tmp/shot.jpg")},
                                            {"000003", QStringLiteral("2")},
                                            {"000004", QStringLiteral("85")},
                                            {"000010", QStringLiteral("2")},
                                            {"000011", QStringLiteral("00:00:30:001")},
                                            {"000015", QStringLiteral("0")},
                                            {"000016", QStringLiteral("0")},
                                            {"000020", QStringLiteral("0")},
                                            {"000021", QStringLiteral("1")},
                                            {"000030", QStringLiteral("0")}});
    // Waiting for the refusal comes first: before it appears, a missing countdown window would
    // prove nothing.
    EXPECT_TRUE(run.waitForWindow(QStringLiteral("The task cannot be activated")));
    EXPECT_EQ(session().view->findOf(run.pid(), QStringLiteral("Countdown")), 0u) << "armed anyway";
}

void expectProbeAndEditor(const ExpectedSession& expected)
{
    // Set before the platform object is built, so that probing from this process meets the
    // session's system bus and not the machine's.
    setenv("DBUS_SYSTEM_BUS_ADDRESS", session().systemBus.address().c_str(), 1);
    QTemporaryDir root;
    const QString program = root.path() + QStringLiteral("/prog");
    copyFolder(QStringLiteral(ZT_PROGRAM_DATA "/Lang"), program + QStringLiteral("/Lang"));
    copyFolder(QStringLiteral(ZT_PROGRAM_DATA "/Data"), program + QStringLiteral("/Data"));
    // The callback answers the question of language with English, so start-up does not have to ask
    // anybody.
    app::StartupState state = app::runStartup(program, root.path() + QStringLiteral("/share"),
                                              [](const app::DataFolders&) { return QStringLiteral("en"); });
    ASSERT_FALSE(state.failed);
    // The model is given the platform, so the platform is declared first and destroyed last.
    app::LinuxPlatform platform;
    app::ProgramModel model(state, platform);

    const platform::SessionCapabilities& c = platform.session;
    EXPECT_EQ(c.session, platform::SessionType::Wayland);
    const struct {
        const char* name;
        // A reference into `platform.session`, so the rows are valid only as long as the platform
        // is.
        const platform::Capability& capability;
        const char* expected;
    } rows[] = {
        {"idle time", c.idleTime, expected.idleTime},
        {"screen saver", c.screenSaverInhibit, expected.screenSaverInhibit},
        {"window list", c.windowList, expected.windowList},
        {"screen capture", c.screenCapture, expected.screenCapture},
        {"keys", c.keyboardInput, expected.keyboardInput},
        {"pointer", c.pointerInput, expected.pointerInput},
        // Xwayland sees the pointer over X windows only.
        {"pointer position", c.cursorPosition, "!002352"},
    };
    for (const auto& row : rows)
        EXPECT_EQ(described(row.capability), QLatin1String(row.expected)) << row.name;
    EXPECT_EQ(c.idleTime.noteId, QLatin1String(expected.idleNote));

    // The editor offers exactly what the probe found, and the idle reader
    // answers where the probe says it can.
    const task::EditorState& s = model.editor().state();
    using task::Action;
    using task::Condition;
    EXPECT_EQ(s.isActionEnabled(Action::Screenshot), c.screenCapture.available);
    EXPECT_EQ(s.isActionEnabled(Action::KeyPress), c.keyboardInput.available);
    EXPECT_EQ(s.isActionEnabled(Action::MouseClick), c.pointerInput.available);
    EXPECT_EQ(s.isActionEnabled(Action::ScreensaverOff), c.screenSaverInhibit.available);
    EXPECT_EQ(s.cursorPositionReason, c.cursorPosition.reasonId);
    // The idle conditions are then checked with a known action selected, not with whichever one
    // the editor began with.
    model.editor().checkAction(Action::ShowText);
    EXPECT_EQ(s.isConditionEnabled(Condition::AfterIdle), c.idleTime.available);
    EXPECT_EQ(s.isConditionEnabled(Condition::IdleRepeating), c.idleTime.available);
    // An empty reason means that choosing a window by title is allowed.
    EXPECT_EQ(s.byTitleReason.isEmpty(), c.windowList.available);
    if (!c.windowList.available) {
        // Without a window list both choices must have moved to the file name, or a task would
        // start out on a disabled option.
        EXPECT_EQ(model.editor().task().closeBy, task::CloseBy::FileName);
        EXPECT_EQ(model.editor().task().watchBy, task::WatchBy::FileName);
    }
    // Takes a real reading: a value must come back exactly where the probe reported idle time as
    // available.
    EXPECT_EQ(platform.idle.idleSeconds().has_value(), c.idleTime.available);
}

}  // namespace zt::test::wayland

namespace zt::test::wayland {

NativeWindow::NativeWindow(const QString& title, const QString& colour)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const auto& [name, value] : session().compositor.clientEnvironment()) {
        if (value.empty())
            env.remove(QString::fromStdString(name));
        else
            env.insert(QString::fromStdString(name), QString::fromStdString(value));
    }
    // Set after the loop, which may supply DISPLAY. With the platform fixed and DISPLAY gone the
    // window cannot turn into an X window, which would defeat its purpose.
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("wayland"));
    env.remove(QStringLiteral("DISPLAY"));
    process_.setProcessEnvironment(env);
    process_.setStandardOutputFile(QProcess::nullDevice());
    process_.setStandardErrorFile(QProcess::nullDevice());
    // The colour is left out when empty, because the window program goes by the number of its
    // arguments and would take an empty one for a colour.
    process_.start(QStringLiteral(ZT_NATIVE_WINDOW), colour.isEmpty() ? QStringList{title} : QStringList{title, colour});
    // Tells only that the process runs; its window may appear later.
    if (!process_.waitForStarted(5000))
        throw std::runtime_error("the native window did not start");
}

NativeWindow::~NativeWindow()
{
    if (process_.state() != QProcess::NotRunning) {
        process_.kill();
        process_.waitForFinished(3000);
    }
}

bool NativeWindow::waitForExit(int ms)
{
    // The state is looked at first because waitForFinished returns false for a process that has
    // already ended. The short wait of 10 ms also lets QProcess notice the exit without an event
    // loop.
    return waitUntil([&] { return process_.state() == QProcess::NotRunning || process_.waitForFinished(10); },
                     std::chrono::milliseconds(ms));
}

}  // namespace zt::test::wayland
