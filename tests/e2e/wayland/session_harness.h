#pragma once
// The real program in a headless Wayland session: one compositor with its
// Xwayland, private session and system buses (a mocked logind on the latter)
// for the whole test program, and a fresh HOME per run. The wlroots session
// also runs the real desktop portals on its session bus.
#include "tests/e2e/run_task/run_harness.h"
#include "tests/support/dbus_bus.h"
#include "tests/support/wayland_compositor.h"

#include <QProcess>
#include <QTemporaryDir>
#include <memory>

namespace zt::test::wayland {

using run::SchemeLines;

class Session {
public:
    explicit Session(CompositorKind kind);

    PrivateBus systemBus;
    PrivateBus sessionBus;
    DbusMock logind;
    WaylandCompositor compositor;
    std::unique_ptr<DesktopPortals> portals;  // sway only
    // What the user sees on the session's Xwayland.
    std::unique_ptr<run::XView> view;

    // Calls of logind's LockSession so far.
    int lockCalls() const;
    void clearLogindCalls() const;
};

// Created by the test program's main before the tests run.
Session& session();
void startSession(CompositorKind kind);
void stopSession();

// One start of the real program with a scheme on its command line.
class ProgramRun {
public:
    ProgramRun(const QString& scheme, const SchemeLines& lines);
    ~ProgramRun();
    long pid() const { return long(process_.processId()); }
    // The program ended by itself within `ms`, with exit status 0.
    bool waitForCleanExit(int ms);
    // A window of the program with this title appears within `ms`.
    bool waitForWindow(const QString& title, int ms = 15000) const;

private:
    QTemporaryDir home_;
    QProcess process_;
};

// Lock the session after `seconds` without input.
SchemeLines lockAfterIdle(int seconds);
// Save a screenshot as a JPEG at `path` after `seconds`, then end the program.
SchemeLines screenshotAfter(int seconds, const QString& path);

}  // namespace zt::test::wayland

#include "platform/session_capabilities.h"

namespace zt::test::wayland {

// What the session is expected to offer: per feature the mechanism, or the
// catalogue identifier of the reason ("!002000") when it offers none.
struct ExpectedSession {
    const char* idleTime;
    const char* screenSaverInhibit;
    const char* windowList;
    const char* screenCapture;
    const char* keyboardInput;
    const char* pointerInput;
    const char* idleNote = "";
};

// Starts the program's model in this process, as the program does in this
// session, and checks the probe and the editor against `expected`.
void expectProbeAndEditor(const ExpectedSession& expected);

// Starts the real program with a Screenshot scheme, which this session cannot
// perform, and checks that it is refused with a warning instead of armed.
void expectScreenshotSchemeRefused();

}  // namespace zt::test::wayland

namespace zt::test::wayland {

// A native Wayland window of the test's own (not through Xwayland), with a title.
class NativeWindow {
public:
    // Filled with `colour` where one is given.
    explicit NativeWindow(const QString& title, const QString& colour = {});
    ~NativeWindow();
    bool waitForExit(int ms);

private:
    QProcess process_;
};

}  // namespace zt::test::wayland
