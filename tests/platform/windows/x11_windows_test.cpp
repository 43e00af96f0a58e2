// The desktop's windows on a private X server, bare and under openbox: which
// windows the lists show, and whether closing and minimising reach them.
#include "engine/monitors/program_lists.h"
#include "platform/fake/fakes.h"
#include "platform/linux/x11_connection.h"
#include "platform/linux/x11_windows.h"
#include "tests/support/wait.h"
#include "tests/support/x_server.h"

#include <gtest/gtest.h>
// After gtest: Xlib's macros (Bool, None, Status) clash with its names.
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>

#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <functional>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

namespace {

using namespace std::chrono_literals;
using zt::platform::linux_impl::X11Connection;
using zt::platform::linux_impl::X11Windows;

using zt::test::waitUntil;

// Passing False for only_if_exists makes the server create a name it has not seen yet, so a
// missing atom does not come back as None.
Atom atom(Display* d, const char* name) { return XInternAtom(d, name, False); }

// The defaults describe a mapped, managed window with no title at all. Tests fill it with
// designated initialisers, which must follow the order of the fields.
struct WindowTraits {
    const char* netName = nullptr;      // _NET_WM_NAME, UTF-8
    const char* legacyName = nullptr;   // WM_NAME, Latin-1
    const char* compoundName = nullptr; // WM_NAME as compound text, from UTF-8
    const char* type = nullptr;         // _NET_WM_WINDOW_TYPE_...
    Window transientFor = None;
    bool overrideRedirect = false;
    bool map = true;
    bool deleteProtocol = false;
    long pid = 0;                       // _NET_WM_PID and WM_CLIENT_MACHINE
};

// Sets each property before mapping, so a window manager finds them in place when it takes the
// window. The closing XSync waits until the server has handled the requests, so a query on another
// connection can already see the window. Text lengths leave out the terminating null.
Window createWindow(Display* d, const WindowTraits& traits)
{
    XSetWindowAttributes attributes{};
    attributes.override_redirect = traits.overrideRedirect;
    const Window w = XCreateWindow(d, DefaultRootWindow(d), 10, 10, 200, 100, 0, CopyFromParent, InputOutput,
                                   CopyFromParent, CWOverrideRedirect, &attributes);
    if (traits.netName)
        XChangeProperty(d, w, atom(d, "_NET_WM_NAME"), atom(d, "UTF8_STRING"), 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(traits.netName), int(strlen(traits.netName)));
    if (traits.legacyName)
        XChangeProperty(d, w, XA_WM_NAME, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(traits.legacyName), int(strlen(traits.legacyName)));
    if (traits.compoundName) {
        // Success is zero, while a positive result counts characters that could not be converted.
        // The name is therefore set only after a complete conversion. Xlib allocates text.value,
        // and XSetWMName has passed it on by the time it is freed.
        char* list[] = {const_cast<char*>(traits.compoundName)};
        XTextProperty text{};
        if (Xutf8TextListToTextProperty(d, list, 1, XCompoundTextStyle, &text) == Success) {
            XSetWMName(d, w, &text);
            XFree(text.value);
        }
    }
    if (traits.type) {
        const Atom type = atom(d, traits.type);
        // Xlib takes format 32 items as C longs, even where a long has 64 bits. That is why an
        // Atom, and the long pid further down, can be passed by address.
        XChangeProperty(d, w, atom(d, "_NET_WM_WINDOW_TYPE"), XA_ATOM, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&type), 1);
    }
    if (traits.transientFor != None)
        XSetTransientForHint(d, w, traits.transientFor);
    if (traits.deleteProtocol) {
        Atom del = atom(d, "WM_DELETE_WINDOW");
        XSetWMProtocols(d, w, &del, 1);
    }
    if (traits.pid) {
        XChangeProperty(d, w, atom(d, "_NET_WM_PID"), XA_CARDINAL, 32, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(&traits.pid), 1);
        char host[256] = {};
        // One byte less than the buffer is offered, so the zeroed last byte still ends a host name
        // that had to be cut.
        gethostname(host, sizeof host - 1);
        XChangeProperty(d, w, XA_WM_CLIENT_MACHINE, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(host), int(strlen(host)));
    }
    if (traits.map)
        XMapWindow(d, w);
    XSync(d, False);
    return w;
}

// A window owned by a child process, which lives until it is ended or its X
// connection is dropped (Xlib then exits it); an alarm bounds it anyway.
class WindowProcess {
public:
    // The parent returns at once with the child's pid. The child never leaves this constructor, so
    // it runs no test code after the fork, and the delay holds up the child alone.
    WindowProcess(const std::string& display, WindowTraits traits, std::chrono::milliseconds delay = 0ms)
    {
        pid_ = fork();
        if (pid_ != 0)
            return;
        const int devNull = open("/dev/null", O_RDWR);
        dup2(devNull, 1);
        dup2(devNull, 2);
        alarm(60);
        std::this_thread::sleep_for(delay);
        Display* d = XOpenDisplay(display.c_str());
        if (!d)
            _exit(3);
        // A non-zero pid is just a request to publish one. The real number exists only after the
        // fork, so a test passes 1 and the child puts in its own.
        if (traits.pid)
            traits.pid = getpid();
        createWindow(d, traits);
        for (;;) {
            XEvent e;
            XNextEvent(d, &e);
        }
    }
    ~WindowProcess()
    {
        // A failed fork leaves -1, which kill would take as every process it may signal. After
        // reaping, the number may belong to another process, so that case is skipped too.
        if (pid_ > 0 && !reaped_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
    }
    pid_t pid() const { return pid_; }
    // The wait status once the process ended within the timeout.
    std::optional<int> waitForExit(std::chrono::milliseconds timeout = 10s)
    {
        int status = 0;
        // With WNOHANG, waitpid gives 0 while the child runs and its pid once it has ended. On a
        // timeout reaped_ stays false, and the destructor still kills the child.
        if (!waitUntil([&] { return waitpid(pid_, &status, WNOHANG) == pid_; }, timeout))
            return std::nullopt;
        reaped_ = true;
        return status;
    }

private:
    pid_t pid_ = -1;
    bool reaped_ = false;
};

// The parameter says whether a window manager runs. Members are built in order, server first,
// because both connections need its display. The destructor body closes the test's own connection
// before the members go, while the server still runs.
class X11WindowsTest : public ::testing::TestWithParam<bool> {
protected:
    zt::test::XServer server{{.windowManager = GetParam()}};
    X11Connection connection{QByteArray::fromStdString(server.display())};
    X11Windows windows{connection};
    Display* test = XOpenDisplay(server.display().c_str());

    ~X11WindowsTest() override
    {
        if (test)
            XCloseDisplay(test);
    }

    // A failed query counts as an empty list, so it is simply tried again until the wait runs out.
    bool listed(const QString& title)
    {
        return waitUntil([&] { return windows.windowTitles().value_or(QStringList{}).contains(title); });
    }
};

TEST_P(X11WindowsTest, ListsTheUsersWindowsWithTheirTitlesButNoPopupsOrToolWindows)
{
    ASSERT_NE(test, nullptr);
    const Window main = createWindow(test, {.netName = "Überblick – ✓ Ω", .legacyName = "ascii fallback"});
    createWindow(test, {.legacyName = "Caf\xe9"});
    // The literal is split before the "e" because a hex escape takes in every hex digit that
    // follows, and \x9fe would not fit in a char.
    createWindow(test, {.compoundName = "Gr\xc3\xbc\xc3\x9f" "e"});
    createWindow(test, {});
    createWindow(test, {.netName = "Popup", .overrideRedirect = true});
    createWindow(test, {.netName = "Tool palette", .type = "_NET_WM_WINDOW_TYPE_UTILITY", .transientFor = main});
    createWindow(test, {.netName = "Owned dialog", .transientFor = main});
    createWindow(test, {.netName = "Panel", .type = "_NET_WM_WINDOW_TYPE_DOCK"});
    createWindow(test, {.netName = "Never shown", .map = false});
    // Four windows are expected on the bare server and five under openbox. The unnamed window is
    // listed with an empty title, not left out.
    QStringList expected{QStringLiteral("Überblick – ✓ Ω"), QStringLiteral("Café"), QStringLiteral("Grüße"),
                         QString()};
    if (GetParam()) {
        const Window minimised = createWindow(test, {.netName = "Minimised"});
        ASSERT_TRUE(listed(QStringLiteral("Minimised")));
        XIconifyWindow(test, minimised, DefaultScreen(test));
        XSync(test, False);
        // XIconifyWindow only sends a request to the window manager. Waiting for the unmapped
        // state ensures that the list is read while the window is hidden, which is what sets it
        // apart from "Never shown".
        ASSERT_TRUE(waitUntil([&] {
            XWindowAttributes a;
            return XGetWindowAttributes(test, minimised, &a) && a.map_state == IsUnmapped;
        }));
        expected.append(QStringLiteral("Minimised"));
    }
    ASSERT_TRUE(listed(QStringLiteral("Café")));
    // Give the window manager time to take every window it is going to manage.
    XSync(test, False);
    std::this_thread::sleep_for(200ms);

    QStringList titles = windows.windowTitles().value();
    // Both lists are sorted because the test makes no claim about the order of windows.
    titles.sort();
    expected.sort();
    EXPECT_EQ(titles, expected);

    EXPECT_EQ(zt::engine::listWindowTitles(windows).size(), expected.size());
    // The match ignores case beyond ASCII too, as Ü and ω show, but needs the whole title:
    // "Überblick" alone finds nothing.
    EXPECT_EQ(windows.findByTitle(QStringLiteral("ÜBERBLICK – ✓ ω")), main);
    EXPECT_FALSE(windows.findByTitle(QStringLiteral("Popup")));
    EXPECT_FALSE(windows.findByTitle(QStringLiteral("Überblick")));
}

TEST_P(X11WindowsTest, PoliteCloseReachesTheWindowAndTheWatcherSeesItGo)
{
    ASSERT_NE(test, nullptr);
    const Window w = createWindow(test, {.netName = "Document 1", .deleteProtocol = true});
    ASSERT_TRUE(listed(QStringLiteral("Document 1")));
    zt::fake::FakeProcesses processes;
    EXPECT_TRUE(zt::engine::watchedProgramRunning(QStringLiteral("document 1"), zt::task::WatchBy::Title, windows,
                                                  processes));

    const auto id = windows.findByTitle(QStringLiteral("Document 1"));
    ASSERT_TRUE(id);
    EXPECT_TRUE(windows.closePolitely(*id));
    XEvent event{};
    // The window belongs to the test's own connection, so the close request arrives here as a
    // ClientMessage. The check does not block, so waitUntil can repeat it.
    ASSERT_TRUE(waitUntil([&] { return XCheckTypedWindowEvent(test, w, ClientMessage, &event); }));
    EXPECT_EQ(event.xclient.message_type, atom(test, "WM_PROTOCOLS"));
    EXPECT_EQ(Atom(event.xclient.data.l[0]), atom(test, "WM_DELETE_WINDOW"));

    // The window agrees and goes.
    XDestroyWindow(test, w);
    XSync(test, False);
    EXPECT_TRUE(waitUntil([&] {
        return !zt::engine::watchedProgramRunning(QStringLiteral("Document 1"), zt::task::WatchBy::Title, windows,
                                                  processes);
    }));
    // The id was taken before the window was destroyed, so this covers an id that has gone stale.
    EXPECT_FALSE(windows.closePolitely(*id)) << "the window no longer exists";
}

TEST_P(X11WindowsTest, AbruptCloseEndsTheProcessOrItsConnection)
{
    // The two children differ in whether they publish a pid, and so in how they can be ended: the
    // first must die of SIGTERM, while the second need only exit.
    WindowProcess withPid(server.display(), {.netName = "With pid", .pid = 1});
    WindowProcess withoutPid(server.display(), {.netName = "Without pid"});
    ASSERT_TRUE(listed(QStringLiteral("With pid")));
    ASSERT_TRUE(listed(QStringLiteral("Without pid")));

    EXPECT_TRUE(windows.closeAbruptly(*windows.findByTitle(QStringLiteral("With pid"))));
    const auto status = withPid.waitForExit();
    ASSERT_TRUE(status);
    EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM);

    EXPECT_TRUE(windows.closeAbruptly(*windows.findByTitle(QStringLiteral("Without pid"))));
    EXPECT_TRUE(withoutPid.waitForExit()) << "Xlib ends a client whose connection was killed";
}

TEST_P(X11WindowsTest, MinimisesTheFirstWindowOfAProcessOnceItAppears)
{
    // The pid lies above the highest one Linux hands out, so no window can match it and the call
    // has to give up.
    EXPECT_FALSE(windows.minimizeFirstWindowOf(999'999'999, 200ms));
    // The child sleeps 300 ms before it opens the display. The call below thus starts before the
    // window exists and has to wait for it.
    WindowProcess child(server.display(), {.netName = "Started minimised", .pid = 1}, 300ms);
    const bool minimised = windows.minimizeFirstWindowOf(child.pid(), 10s);
    if (!GetParam()) {
        EXPECT_FALSE(minimised) << "nothing minimises without a window manager";
        return;
    }
    ASSERT_TRUE(minimised);
    const Window w = Window(*windows.findByTitle(QStringLiteral("Started minimised")));
    EXPECT_TRUE(waitUntil([&] {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        const Atom wmState = atom(test, "WM_STATE");
        bool iconic = false;
        if (XGetWindowProperty(test, w, wmState, 0, 2, False, wmState, &type, &format, &count, &after, &data)
                == Success
            && data) {
            // The first item of WM_STATE is the state and the second the icon window. Items of
            // format 32 come back as longs, hence the cast. A property not yet set gives no data,
            // which counts as not iconic and is asked for again.
            iconic = count >= 1 && reinterpret_cast<unsigned long*>(data)[0] == IconicState;
            XFree(data);
        }
        return iconic;
    }));
}

INSTANTIATE_TEST_SUITE_P(WindowManager, X11WindowsTest, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Openbox" : "Bare"; });

// The child's window does not announce WM_DELETE_WINDOW, so there is no message it has agreed to
// obey. This needs a window manager, so the test builds its own server instead of using the
// fixture that also runs bare.
TEST(X11WindowsUnderOpenbox, PoliteCloseWithoutTheProtocolAsksTheWindowManager)
{
    zt::test::XServer server({.windowManager = true});
    X11Connection connection{QByteArray::fromStdString(server.display())};
    X11Windows windows{connection};
    WindowProcess child(server.display(), {.netName = "Old program"});
    ASSERT_TRUE(waitUntil([&] { return windows.findByTitle(QStringLiteral("Old program")).has_value(); }));
    EXPECT_TRUE(windows.closePolitely(*windows.findByTitle(QStringLiteral("Old program"))));
    EXPECT_TRUE(child.waitForExit()) << "openbox ends a client that cannot be asked";
}

// Without a display, the title list is an empty optional, not an empty list, so a caller can tell
// "cannot know" from "no windows".
TEST(X11WindowsNoServer, ReportsUnavailable)
{
    X11Connection connection("unix:/nonexistent-zt-display:0");
    X11Windows windows(connection);
    EXPECT_FALSE(windows.windowTitles());
    EXPECT_FALSE(windows.findByTitle(QString()));
    EXPECT_FALSE(windows.closePolitely(1));
    EXPECT_FALSE(windows.minimizeFirstWindowOf(1, 0ms));
}

}  // namespace
