/*
 * Runs the real program in a closed test world: its own X server with a window manager and,
 * optionally, a tray, private D-Bus buses with mocked desktop services, and a temporary home. A
 * test builds the harness, writes a scheme from key and value lines, then starts the program on
 * it. What the program does is observed from outside, through window properties read over a second
 * X connection and through the calls the mocks recorded. Input goes back the same way, as
 * synthetic keys, clicks, window manager messages and D-Bus signals. The scheme must be on disk
 * before the program is started with its name.
 */
#include "tests/e2e/run_task/run_harness.h"

#include "tests/support/child_process.h"
#include "tests/support/wait.h"
#include "tests/support/x_windows.h"

#include <QDBusVariant>
#include <QDir>
#include <QFile>
#include <QProcessEnvironment>
#include <QThread>
#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <X11/keysym.h>
#include <stdexcept>

namespace zt::test::run {

namespace {

// Builds the delay value of key 000011. Hours are not reduced modulo 24, so the result is a clock
// time only for delays below one day.
QString delayField(int seconds)
{
    // 3725 seconds: 3725 / 3600 = 1, 3725 / 60 = 62 and 62 % 60 = 2, 3725 % 60 = 5, which gives
    // 01:02:05:001.
    return QStringLiteral("%1:%2:%3:001")
        .arg(seconds / 3600, 2, 10, QLatin1Char('0'))
        .arg(seconds / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(seconds % 60, 2, 10, QLatin1Char('0'));
}

// Option lines that both scheme builders put after their own. 000016 starts as 0, no password, and
// addPassword later changes that line in place.
SchemeLines extras(int mode)
{
    return {{"000015", QStringLiteral("0")}, {"000016", QStringLiteral("0")},
            {"000020", QString::number(mode)}, {"000021", QStringLiteral("1")}, {"000030", QStringLiteral("0")}};
}

const QString kLogindPath = QStringLiteral("/org/freedesktop/login1");
const QString kGnomePath = QStringLiteral("/org/gnome/SessionManager");
// The watcher's bus name is also its interface name, so this one constant serves for both in the
// mock calls; the same holds for kNotifications.
const QString kWatcher = QStringLiteral("org.kde.StatusNotifierWatcher");
const QString kWatcherPath = QStringLiteral("/StatusNotifierWatcher");
const QString kNotifications = QStringLiteral("org.freedesktop.Notifications");
const QString kNotificationsPath = QStringLiteral("/org/freedesktop/Notifications");

}  // namespace

// Action code 10 shows a text and condition code 2 fires after a delay, so 20 seconds and "Late"
// give 000002 = Late and 000011 = 00:00:20:001.
SchemeLines showTextAfter(int seconds, const QString& text, int mode)
{
    SchemeLines lines{{"000001", QStringLiteral("10")}, {"000002", text}, {"000010", QStringLiteral("2")},
                      {"000011", delayField(seconds)}};
    for (auto& l : extras(mode))
        lines.push_back(l);
    return lines;
}

// Action code 1 shuts down, again with the delay condition 2. The graceful choice travels as 1 or
// 0 under 000002, the key that holds the message in a text scheme: its meaning depends on the
// action.
SchemeLines shutDownAfter(int seconds, bool graceful)
{
    SchemeLines lines{{"000001", QStringLiteral("1")}, {"000002", graceful ? QStringLiteral("1") : QStringLiteral("0")},
                      {"000003", QStringLiteral("0")}, {"000010", QStringLiteral("2")},
                      {"000011", delayField(seconds)}};
    for (auto& l : extras(0))
        lines.push_back(l);
    return lines;
}

// Changes the first line with this key, or appends one when there is none. Keys are compared by
// their characters, so the position of an existing line is kept and no duplicate is added.
void setLine(SchemeLines& lines, const char* key, const QString& value)
{
    for (auto& l : lines) {
        if (qstrcmp(l.first, key) == 0) {
            l.second = value;
            return;
        }
    }
    lines.emplace_back(key, value);
}

// Stores the password the way task files carry it, each character moved up by one: "abc" becomes
// "bcd". Characters the password field accepts, codes 32 to 126, end up at 33 to 127 and need no
// wrapping.
void addPassword(SchemeLines& lines, const QString& password)
{
    QString stored;
    for (QChar c : password)
        stored += QChar(c.unicode() + 1);  // the program's code shift
    setLine(lines, "000016", QStringLiteral("1"));
    setLine(lines, "000017", stored);
}

// ---------------------------------------------------------------------------

namespace {

}  // namespace

// Opens a connection separate from the program's own. The error handling is set up here because a
// window can vanish between being listed and being asked about, and Xlib's default handler would
// end the whole test process.
XView::XView(const std::string& display)
    : dpy_(XOpenDisplay(display.c_str()))
{
    if (!dpy_)
        throw std::runtime_error("cannot open the test display");
    ignoreXErrorsOfVanishedWindows();
}

// Closing the connection also makes the server destroy the windows made by createUserWindow.
XView::~XView()
{
    XCloseDisplay(dpy_);
}

// Reads the list the window manager keeps on the root window, up to 1024 entries. It holds managed
// windows only: docked tray icons and popups that bypass the window manager are missing. A missing
// property gives an empty list.
std::vector<Window> XView::clients() const
{
    std::vector<Window> out;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy_, DefaultRootWindow(dpy_), XInternAtom(dpy_, "_NET_CLIENT_LIST", False), 0, 1024,
                           False, XA_WINDOW, &type, &format, &count, &after, &data) == Success && data) {
        // Xlib hands out 32-bit format properties as an array of long, even where long has 64
        // bits, so stepping through them as 32-bit integers would read wrong values.
        const auto* w = reinterpret_cast<const long*>(data);
        for (unsigned long i = 0; i < count; ++i)
            out.push_back(Window(w[i]));
        XFree(data);
    }
    return out;
}

QString XView::title(Window w) const
{
    return utf8Property(dpy_, w, "_NET_WM_NAME");
}

// Returns -1 when the window has gone or does not state a process, so callers must search for a
// real process id and not for -1.
long XView::pid(Window w) const
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    long p = -1;
    if (XGetWindowProperty(dpy_, w, XInternAtom(dpy_, "_NET_WM_PID", False), 0, 1, False, XA_CARDINAL, &type, &format,
                           &count, &after, &data) == Success && data) {
        if (count == 1)
            p = *reinterpret_cast<const long*>(data);
        XFree(data);
    }
    return p;
}

// Gives the window manager's state atoms by name, since atom numbers differ from one server to the
// next. The names and the property data are separate Xlib allocations, each freed on its own.
QStringList XView::states(Window w) const
{
    QStringList out;
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(dpy_, w, XInternAtom(dpy_, "_NET_WM_STATE", False), 0, 64, False, XA_ATOM, &type, &format,
                           &count, &after, &data) == Success && data) {
        const auto* a = reinterpret_cast<const long*>(data);
        for (unsigned long i = 0; i < count; ++i) {
            char* name = XGetAtomName(dpy_, Atom(a[i]));
            out << QString::fromLatin1(name);
            XFree(name);
        }
        XFree(data);
    }
    return out;
}

// The WM_STATE property has the atom WM_STATE as its type too, hence the same atom twice in the
// request. Its first value is the state; a window without the property counts as not iconic.
bool XView::iconic(Window w) const
{
    const Atom wmState = XInternAtom(dpy_, "WM_STATE", False);
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    bool result = false;
    if (XGetWindowProperty(dpy_, w, wmState, 0, 2, False, wmState, &type, &format, &count, &after, &data) == Success
        && data) {
        result = count >= 1 && *reinterpret_cast<const long*>(data) == IconicState;
        XFree(data);
    }
    return result;
}

// waitForCountdownWindow recognises the countdown by a non-empty answer here, because the title of
// that window changes when it is minimised.
QString XView::iconName(Window w) const
{
    return utf8Property(dpy_, w, "_NET_WM_ICON_NAME");
}

// Stands for another application's window. It carries no process id property, so windowsOf does
// not count it among the program's windows. XSync waits for the server to take the requests, not
// for the window manager to show or focus the window.
Window XView::createUserWindow()
{
    const Window w = XCreateSimpleWindow(dpy_, DefaultRootWindow(dpy_), 50, 50, 300, 200, 0, 0, 0xffffff);
    XStoreName(dpy_, w, "User's work");
    XMapWindow(dpy_, w);
    XSync(dpy_, False);
    return w;
}

// A tray announces itself by owning this selection, whose suffix is the screen number, here 0.
// startTray polls this to learn when the tray is ready.
bool XView::traySelectionOwned() const
{
    return XGetSelectionOwner(dpy_, XInternAtom(dpy_, "_NET_SYSTEM_TRAY_S0", False)) != None;
}

// Gives 0 when the window manager reports no active window.
Window XView::active() const
{
    Atom type;
    int format;
    unsigned long count, after;
    unsigned char* data = nullptr;
    Window w = 0;
    if (XGetWindowProperty(dpy_, DefaultRootWindow(dpy_), XInternAtom(dpy_, "_NET_ACTIVE_WINDOW", False), 0, 1, False,
                           XA_WINDOW, &type, &format, &count, &after, &data) == Success && data) {
        if (count == 1)
            w = Window(*reinterpret_cast<const long*>(data));
        XFree(data);
    }
    return w;
}

// The attributes give a position relative to the parent, which under a window manager is usually
// the frame, so the origin is translated to root coordinates, the ones click takes. A vanished
// window gives a null rectangle.
QRect XView::geometry(Window w) const
{
    XWindowAttributes attr;
    if (!XGetWindowAttributes(dpy_, w, &attr))
        return {};
    int x = 0, y = 0;
    Window child;
    XTranslateCoordinates(dpy_, w, DefaultRootWindow(dpy_), 0, 0, &x, &y, &child);
    return QRect(x, y, attr.width, attr.height);
}

// Asks the server anew on each call, which is what lets the wait helpers poll it.
std::vector<Window> XView::windowsOf(long p) const
{
    std::vector<Window> out;
    for (Window w : clients()) {
        if (pid(w) == p)
            out.push_back(w);
    }
    return out;
}

// The title must match exactly. The result 0 means not found, or not yet, and the wait helpers
// loop on it.
Window XView::findOf(long p, const QString& t) const
{
    for (Window w : windowsOf(p)) {
        if (title(w) == t)
            return w;
    }
    return 0;
}

// Walks the whole window tree from the root, since a docked icon sits inside the tray's window and
// is not in the window manager's list. The icon is the first viewable window that names the
// process and is not a managed client.
Window XView::trayIconOf(long p) const
{
    const std::vector<Window> managed = clients();
    std::vector<Window> stack{DefaultRootWindow(dpy_)};
    while (!stack.empty()) {
        const Window w = stack.back();
        stack.pop_back();
        Window root, parent, *children = nullptr;
        unsigned int n = 0;
        if (!XQueryTree(dpy_, w, &root, &parent, &children, &n))
            continue;
        for (unsigned int i = 0; i < n; ++i) {
            const Window c = children[i];
            XWindowAttributes attr;
            // An unmapped window is left out with everything below it, as nothing inside it can be
            // seen.
            if (!XGetWindowAttributes(dpy_, c, &attr) || attr.map_state != IsViewable)
                continue;
            if (pid(c) == p && std::find(managed.begin(), managed.end(), c) == managed.end()) {
                // This return skips the XFree after the loop, so the child list is released here.
                XFree(children);
                return c;
            }
            stack.push_back(c);
        }
        if (children)
            XFree(children);
    }
    return 0;
}

// Takes root coordinates and acts on whatever window lies there. The pointer has to move first,
// because button events go to its current position; -1 keeps the screen it is on.
void XView::click(QPoint at, unsigned button)
{
    XTestFakeMotionEvent(dpy_, -1, at.x(), at.y(), CurrentTime);
    XTestFakeButtonEvent(dpy_, button, True, CurrentTime);
    XTestFakeButtonEvent(dpy_, button, False, CurrentTime);
    XSync(dpy_, False);
}

// Takes a keysym name such as Return and presses the physical key that carries it. No modifier is
// added, so the key gives its unshifted symbol unless the caller holds Shift.
void XView::key(const char* keysym)
{
    const KeyCode code = XKeysymToKeycode(dpy_, XStringToKeysym(keysym));
    XTestFakeKeyEvent(dpy_, code, True, CurrentTime);
    XTestFakeKeyEvent(dpy_, code, False, CurrentTime);
    XSync(dpy_, False);
}

// Uses each character as its own keysym name, which works for letters and digits but not for
// punctuation, where "-" would have to be "minus". "Ab" becomes Shift down, A pressed and
// released, Shift up, then b.
void XView::type(const QString& text)
{
    const KeyCode shift = XKeysymToKeycode(dpy_, XK_Shift_L);
    for (QChar c : text) {
        const QByteArray name = QString(c).toLatin1();
        if (c.isUpper())
            XTestFakeKeyEvent(dpy_, shift, True, CurrentTime);
        key(name.constData());
        if (c.isUpper())
            XTestFakeKeyEvent(dpy_, shift, False, CurrentTime);
    }
    XSync(dpy_, False);
}

void XView::focus(Window w)
{
    // As a pager would: ask the window manager to activate it.
    XEvent ev{};
    ev.xclient.type = ClientMessage;
    ev.xclient.window = w;
    ev.xclient.message_type = XInternAtom(dpy_, "_NET_ACTIVE_WINDOW", False);
    ev.xclient.format = 32;
    // In the window manager protocol, source 2 marks a request from a pager, made for the user,
    // where 1 would mean an ordinary application.
    ev.xclient.data.l[0] = 2;
    ev.xclient.data.l[1] = CurrentTime;
    // The message names the window but is sent to the root with these masks, so it reaches the
    // window manager, which listens there. Being sent does not mean being obeyed, so focusAndWait
    // checks active afterwards and repeats.
    XSendEvent(dpy_, DefaultRootWindow(dpy_), False, SubstructureRedirectMask | SubstructureNotifyMask, &ev);
    XSync(dpy_, False);
}

// ---------------------------------------------------------------------------

RunHarness::RunHarness(Options options)
    : x(XServerOptions{true, "1280x800x24"})
    , view(x.display())
    , logind(systemBus, BusRole::System, QStringLiteral("org.freedesktop.login1"),
             {QStringLiteral("-t"), QStringLiteral("logind")})
{
    // The optional services exist only when asked for; otherwise their pointers stay null. They
    // are set up in the constructor so that they are already on the bus when the program starts
    // and looks for them.
    if (options.gnomeSession) {
        const QString iface = QStringLiteral("org.gnome.SessionManager");
        gnome = std::make_unique<DbusMock>(sessionBus, BusRole::Session, iface, QStringList{iface, kGnomePath, iface});
        gnome->addMethod(kGnomePath, iface, QStringLiteral("Shutdown"), {}, {});
    }
    if (options.statusNotifierWatcher) {
        // The desktop's tray over D-Bus: a watcher that reports a host.
        watcher = std::make_unique<DbusMock>(sessionBus, BusRole::Session, kWatcher,
                                             QStringList{kWatcher, kWatcherPath, kWatcher});
        const auto property = [&](const char* name, const QVariant& value) {
            // The value is wrapped so that it crosses the bus as a D-Bus variant and not as a bare
            // boolean, number or list.
            watcher->control(kWatcherPath, QStringLiteral("AddProperty"),
                             {kWatcher, QLatin1String(name), QVariant::fromValue(QDBusVariant(value))});
        };
        property("IsStatusNotifierHostRegistered", true);
        property("ProtocolVersion", 0);
        property("RegisteredStatusNotifierItems", QStringList{});
        // The calls to these methods are what the mock records; statusNotifierItem later reads the
        // item's name from that record.
        watcher->addMethod(kWatcherPath, kWatcher, QStringLiteral("RegisterStatusNotifierItem"), QStringLiteral("s"), {});
        watcher->addMethod(kWatcherPath, kWatcher, QStringLiteral("RegisterStatusNotifierHost"), QStringLiteral("s"), {});
    }
    if (options.notificationServer) {
        notifications = std::make_unique<DbusMock>(
            sessionBus, BusRole::Session, kNotifications,
            QStringList{QStringLiteral("-t"), QStringLiteral("notification_daemon"), QStringLiteral("-p"),
                        QStringLiteral(R"({"capabilities": "actions body"})")});
    }
    if (options.tray)
        startTray();
    // writeScheme and setConfig count on these folders. The copied English configuration makes
    // this an already configured user, so the program does not begin with its language chooser.
    const QString data = dataFolder();
    QDir().mkpath(data + QStringLiteral("/Config"));
    QDir().mkpath(data + QStringLiteral("/Schema"));
    QFile::copy(QStringLiteral(ZT_PROGRAM_DATA "/Data/000001.dat.en"), data + QStringLiteral("/Config/000001.cfg"));
}

// Ends the programs while the X server and the buses, which are members, still exist; members are
// destroyed only after this body. Waiting after each kill makes sure the process is really gone.
RunHarness::~RunHarness()
{
    if (process.state() != QProcess::NotRunning) {
        process.kill();
        process.waitForFinished(3000);
    }
    for (auto& other : others) {
        if (other->state() != QProcess::NotRunning) {
            other->kill();
            other->waitForFinished(3000);
        }
    }
    stopTray();
}

// Returns only once the tray owns its selection, so a program started afterwards finds a tray.
// Throws if that does not happen in time.
void RunHarness::startTray()
{
    const std::string display = "DISPLAY=" + x.display();
    const std::string homeVar = "HOME=" + x.tempDir();
    trayPid = spawnChild({"/usr/bin/trayer", "--edge", "top", "--align", "right", "--widthtype", "request",
                          "--height", "32", "--SetDockType", "true", "--transparent", "false"},
                         {display, homeVar});
    if (!waitUntil([&] { return view.traySelectionOwned(); }))
        throw std::runtime_error("trayer did not take the tray selection");
}

void RunHarness::stopTray()
{
    if (trayPid > 0)
        stopChild(trayPid);
    // Marks the tray as stopped, so the destructor can call this again after a test has already
    // done so.
    trayPid = -1;
}

// Must stay in step with XDG_DATA_HOME in environment(), or the program would look for its files
// somewhere else.
QString RunHarness::dataFolder() const
{
    return home.path() + QStringLiteral("/.local/share/zentor-tools/Zentor Timer");
}

// Key and value are joined without a separator and each line ends in CR LF: key 000010 with value
// 2 is written as 0000102. An existing scheme of the same name is replaced.
void RunHarness::writeScheme(const QString& name, const SchemeLines& lines)
{
    QFile f(dataFolder() + QStringLiteral("/Schema/") + name + QStringLiteral(".sch"));
    if (!f.open(QIODevice::WriteOnly))
        throw std::runtime_error("cannot write the scheme");
    for (const auto& [key, value] : lines)
        f.write(QByteArray(key) + value.toUtf8() + "\r\n");
}

// Appends to the copied configuration, so a line that already has this key stays in the file above
// the new one.
void RunHarness::setConfig(const char* key, const QString& value)
{
    QFile f(dataFolder() + QStringLiteral("/Config/000001.cfg"));
    if (!f.open(QIODevice::Append))
        throw std::runtime_error("cannot write the configuration");
    f.write(QByteArray(key) + value.toUtf8() + "\r\n");
}

// Starts from the environment of the test run and redirects whatever would tie the program to the
// real desktop: display, home, data folders and both buses.
QProcessEnvironment RunHarness::environment() const
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // This would name the login session the tests run in, which the mocked logind does not stand
    // for.
    env.remove(QStringLiteral("XDG_SESSION_ID"));
    // An X11 session, whatever the session the tests run in.
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("XDG_SESSION_TYPE"));
    env.insert(QStringLiteral("DISPLAY"), QString::fromStdString(x.display()));
    env.insert(QStringLiteral("HOME"), home.path());
    env.insert(QStringLiteral("XDG_DATA_HOME"), home.path() + QStringLiteral("/.local/share"));
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), home.path() + QStringLiteral("/.config"));
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), QString::fromStdString(x.tempDir()));
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("xcb"));
    env.insert(QStringLiteral("LANG"), QStringLiteral("C.UTF-8"));
    // SDL's dummy driver plays to nowhere, so sound tasks need no audio device.
    env.insert(QStringLiteral("SDL_AUDIODRIVER"), QStringLiteral("dummy"));
    // This line sends a shutdown task to the mocked logind. Without it the request would go to the
    // machine's own system bus.
    env.insert(QStringLiteral("DBUS_SYSTEM_BUS_ADDRESS"), QString::fromStdString(systemBus.address()));
    env.insert(QStringLiteral("DBUS_SESSION_BUS_ADDRESS"), QString::fromStdString(sessionBus.address()));
    return env;
}

// Returns when the process has started, which is before its windows exist; tests then wait for a
// window. Output is discarded here, while runToEnd collects it.
void RunHarness::start(const QString& scheme)
{
    process.setProcessEnvironment(environment());
    process.setStandardOutputFile(QProcess::nullDevice());
    process.setStandardErrorFile(QProcess::nullDevice());
    process.start(QStringLiteral(ZT_PROGRAM), {scheme});
    if (!process.waitForStarted(5000))
        throw std::runtime_error("the program did not start");
}

// Runs a further instance with the same home, display and buses as the first. The list holds
// pointers, so the returned reference stays valid when more instances are added; the harness keeps
// ownership and ends them.
QProcess& RunHarness::startAnother(const QStringList& arguments)
{
    auto& p = *others.emplace_back(std::make_unique<QProcess>());
    p.setProcessEnvironment(environment());
    p.setStandardOutputFile(QProcess::nullDevice());
    p.setStandardErrorFile(QProcess::nullDevice());
    p.start(QStringLiteral(ZT_PROGRAM), arguments);
    if (!p.waitForStarted(5000))
        throw std::runtime_error("the program did not start");
    return p;
}

// For runs that end by themselves. With a launcher, the program's path becomes the launcher's
// first argument and the given arguments follow it. A run that is not over after 20 seconds is
// killed and gives a result with nothing filled in.
RunHarness::Finished RunHarness::runToEnd(const QStringList& arguments, bool withDisplay, const QString& launcher)
{
    QProcess p;
    QProcessEnvironment env = environment();
    if (!withDisplay)
        env.remove(QStringLiteral("DISPLAY"));
    p.setProcessEnvironment(env);
    if (launcher.isEmpty())
        p.start(QStringLiteral(ZT_PROGRAM), arguments);
    else
        p.start(launcher, QStringList{QStringLiteral(ZT_PROGRAM)} + arguments);
    Finished f;
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished(3000);
        return f;
    }
    // A crash has no meaningful exit code and is reported as -1.
    f.status = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    f.out = QString::fromLocal8Bit(p.readAllStandardOutput());
    f.err = QString::fromLocal8Bit(p.readAllStandardError());
    return f;
}

// The short waitForFinished is needed as well as the state check: without a running event loop it
// is what lets QProcess notice the exit. A process that was never started counts as ended.
bool RunHarness::waitForExit(int ms)
{
    return waitUntil([&] { return process.state() == QProcess::NotRunning || process.waitForFinished(10); },
                     std::chrono::milliseconds(ms));
}

// Asks for the calls that power off, reboot or end the session; suspend and hibernate are not
// among them.
QStringList RunHarness::logindCalls() const
{
    return callsOf(logind, kLogindPath,
                   {QStringLiteral("PowerOff"), QStringLiteral("Reboot"), QStringLiteral("TerminateSession")});
}

// Keeps the last registration, so a program that registered again is found under its newest name.
// Empty without the watcher or before the first registration.
QString RunHarness::statusNotifierItem() const
{
    if (!watcher)
        return {};
    QString item;
    for (const auto& call : watcher->calls(kWatcherPath)) {
        if (call.method == QLatin1String("RegisterStatusNotifierItem") && !call.args.isEmpty())
            item = call.args.first().toString();
    }
    return item;
}

// Acts as the desktop does when the user clicks the tray icon, so an item must have registered
// before.
void RunHarness::activateStatusNotifierItem() const
{
    QString service = statusNotifierItem();
    QString path = QStringLiteral("/StatusNotifierItem");
    // An item may register as "service/path".
    if (const int slash = service.indexOf(QLatin1Char('/')); slash > 0) {
        // The path is taken before the name is cut: ":1.7/Item" gives path "/Item" and service
        // ":1.7". A slash in first place leaves no service name before it and is not split.
        path = service.mid(slash);
        service.truncate(slash);
    }
    QDBusMessage call = QDBusMessage::createMethodCall(service, path, QStringLiteral("org.kde.StatusNotifierItem"),
                                                       QStringLiteral("Activate"));
    call.setArguments({0, 0});
    sessionBus.connection().call(call, QDBus::Block, 5000);
}

// Needs the harness built with statusNotifierWatcher. The property changes before the signal goes
// out, so a program that reads it on hearing the signal sees the new value.
void RunHarness::setStatusNotifierHost(bool registered) const
{
    watcher->control(kWatcherPath, QStringLiteral("UpdateProperties"),
                     {kWatcher, QVariantMap{{QStringLiteral("IsStatusNotifierHostRegistered"), registered}}});
    watcher->control(kWatcherPath, QStringLiteral("EmitSignal"),
                     {kWatcher,
                      registered ? QStringLiteral("StatusNotifierHostRegistered")
                                 : QStringLiteral("StatusNotifierHostUnregistered"),
                      QString(), QVariantList{}});
}

QStringList RunHarness::sessionManagerCalls() const
{
    return gnome ? callsOf(*gnome, kGnomePath, {QStringLiteral("Shutdown")}) : QStringList{};
}

// Turns the recorded calls into short texts in call order. A Notify call has eight arguments, of
// which the title, the body and the actions are 3, 4 and 5.
QStringList RunHarness::notificationCalls() const
{
    QStringList out;
    if (!notifications)
        return out;
    for (const auto& call : notifications->calls(kNotificationsPath)) {
        if (call.method == QLatin1String("Notify") && call.args.size() == 8) {
            QStringList keys;
            const QStringList actions = call.args[5].toStringList();
            // Actions come as key and label in turn, so every second entry is a key: cancel,
            // Cancel, show, Show gives "cancel,show". A key without a label at the end is dropped.
            for (qsizetype i = 0; i + 1 < actions.size(); i += 2)
                keys << actions[i];
            // All three texts go into one arg call, so a "%1" inside a title or body is not taken
            // for a placeholder.
            out << QStringLiteral("Notify(%1 | %2 | %3)")
                       .arg(call.args[3].toString(), call.args[4].toString(), keys.join(QLatin1Char(',')));
        } else if (call.method == QLatin1String("CloseNotification") && !call.args.isEmpty()) {
            out << QStringLiteral("CloseNotification(%1)").arg(call.args[0].toString());
        }
    }
    return out;
}

// Needs the harness built with notificationServer. The signature "us" is an unsigned id and a
// string, so the id has to stay a uint in the argument list.
void RunHarness::invokeNotificationAction(uint id, const QString& key) const
{
    notifications->control(kNotificationsPath, QStringLiteral("EmitSignal"),
                           {kNotifications, QStringLiteral("ActionInvoked"), QStringLiteral("us"),
                            QVariant::fromValue(QVariantList{id, key})});
}

}  // namespace zt::test::run
