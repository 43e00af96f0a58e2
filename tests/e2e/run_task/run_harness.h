#pragma once
// The real program running a task: a private X server with openbox, private
// system and session buses with a mocked logind, a temporary HOME holding the
// configuration and the scheme the test writes, and the scheme named on the
// command line. Plus what a user would see of it on the X server.
#include "tests/support/dbus_bus.h"
#include "tests/support/x_server.h"

#include <QProcess>
#include <QPoint>
#include <QRect>
#include <QStringList>
#include <QTemporaryDir>
#include <memory>
#include <vector>

struct _XDisplay;

namespace zt::test::run {

// Xlib's window id, without pulling Xlib's macros into the tests.
using Window = unsigned long;

// Keyed lines of a scheme file: key (six digits) and value.
using SchemeLines = std::vector<std::pair<const char*, QString>>;

// A ShowText task after a delay of `seconds`, in window mode `mode`.
SchemeLines showTextAfter(int seconds, const QString& text, int mode = 0);
// A ShutDown task after a delay, forced unless `graceful`.
SchemeLines shutDownAfter(int seconds, bool graceful);
// Adds the abort password (stored with the program's shift).
void addPassword(SchemeLines& lines, const QString& password);
void setLine(SchemeLines& lines, const char* key, const QString& value);

class XView {
public:
    explicit XView(const std::string& display);
    ~XView();

    // Top-level windows the window manager manages (also minimised ones).
    std::vector<Window> clients() const;
    QString title(Window w) const;
    long pid(Window w) const;
    QStringList states(Window w) const;  // _NET_WM_STATE names
    bool iconic(Window w) const;         // WM_STATE is IconicState
    QString iconName(Window w) const;    // _NET_WM_ICON_NAME
    Window active() const;               // _NET_ACTIVE_WINDOW
    // A plain window of the test's own, mapped, as the user's editor would be.
    Window createUserWindow();
    bool traySelectionOwned() const;
    QRect geometry(Window w) const;      // on the root
    // The managed windows of a process.
    std::vector<Window> windowsOf(long pid) const;
    Window findOf(long pid, const QString& title) const;
    // A viewable window of the process that is no managed window: its tray icon.
    Window trayIconOf(long pid) const;

    void click(QPoint at, unsigned button = 1);
    void key(const char* keysym);
    void type(const QString& text);
    void focus(Window w);

private:
    _XDisplay* dpy_;
};

class RunHarness {
public:
    struct Options {
        bool tray = false;  // a tray host (trayer) runs
        bool gnomeSession = false;  // a session manager on the session bus
        bool statusNotifierWatcher = false;  // a desktop tray over D-Bus (StatusNotifierItem)
        bool notificationServer = false;  // desktop notifications with buttons on the session bus
    };
    explicit RunHarness(Options options);
    RunHarness() : RunHarness(Options{}) {}
    ~RunHarness();

    // The tray host (trayer), started with the harness when the options ask
    // for it, or later; stopping it takes the tray away from the desktop.
    void startTray();
    void stopTray();

    void writeScheme(const QString& name, const SchemeLines& lines);
    // Adds a line to the program's configuration before the start.
    void setConfig(const char* key, const QString& value);
    // Starts the program with the scheme's name as its argument.
    void start(const QString& scheme);
    // Another instance in the same session (no scheme: the editor); the
    // harness stops it at the end.
    QProcess& startAnother(const QStringList& arguments);
    // Runs the program with these arguments to its end: exit status, and
    // what it printed. `withDisplay` false leaves DISPLAY unset.
    struct Finished {
        int status = -1;
        QString out;
        QString err;
    };
    // `launcher` runs the program (as `launcher program arguments`) when given.
    Finished runToEnd(const QStringList& arguments, bool withDisplay = false, const QString& launcher = {});
    // The environment the program runs in.
    QProcessEnvironment environment() const;
    long pid() const { return long(process.processId()); }
    bool waitForExit(int ms);
    // Calls of logind's manager and of the session manager, as "Method(args)".
    QStringList logindCalls() const;
    QStringList sessionManagerCalls() const;
    // The tray icon the program registered with the watcher ("" while none), and a click on it.
    QString statusNotifierItem() const;
    void activateStatusNotifierItem() const;
    // The desktop's panel registering with the watcher, or going away (as
    // when it restarts).
    void setStatusNotifierHost(bool registered) const;
    // The notification server's calls, as "Notify(summary | body | action keys)",
    // "CloseNotification(id)"; and a click on a notification's button.
    QStringList notificationCalls() const;
    void invokeNotificationAction(uint id, const QString& key) const;

    XServer x;
    XView view;
    PrivateBus systemBus;
    PrivateBus sessionBus;
    DbusMock logind;
    std::unique_ptr<DbusMock> gnome;
    std::unique_ptr<DbusMock> watcher;
    std::unique_ptr<DbusMock> notifications;
    QTemporaryDir home;
    QProcess process;
    std::vector<std::unique_ptr<QProcess>> others;
    pid_t trayPid = -1;

private:
    QString dataFolder() const;
};

}  // namespace zt::test::run
