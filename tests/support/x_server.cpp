/*
 * Runs an Xvfb server and, if asked, openbox on it, both with a temporary folder as their home,
 * and can point this process's DISPLAY there. The server comes first because the manager needs the
 * display number it reports. Neither start trusts a running process alone: the server must accept
 * a client, and the manager must take in a probe window. shutdown() serves the destructor and a
 * failed constructor alike; it restores DISPLAY, stops the manager before the server and removes
 * the folder last.
 */
#include "tests/support/x_server.h"

#include "tests/support/child_process.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <filesystem>
#include <poll.h>
#include <stdexcept>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

extern char** environ;

namespace zt::test {
namespace {

using Clock = std::chrono::steady_clock;

// An empty display leaves DISPLAY unset, as is wanted for Xvfb itself. The XDG folders are placed
// under the given home, so the children's settings and caches stay in the temporary folder.
std::vector<std::string> childEnvironment(const std::string& display, const std::string& home)
{
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry = *e;
        for (const char* drop : {"DISPLAY=", "HOME=", "XDG_RUNTIME_DIR=", "XDG_CONFIG_HOME=",
                                 "XDG_CACHE_HOME=", "XDG_DATA_HOME=", "DBUS_SESSION_BUS_ADDRESS=",
                                 "XAUTHORITY="}) {
            // The jump leaves the inner loop and passes over the push_back; a continue would only
            // go on to the next prefix.
            if (entry.rfind(drop, 0) == 0)
                goto skip;
        }
        env.push_back(entry);
    skip:;
    }
    if (!display.empty())
        env.push_back("DISPLAY=" + display);
    env.push_back("HOME=" + home);
    env.push_back("XDG_RUNTIME_DIR=" + home);
    env.push_back("XDG_CONFIG_HOME=" + home + "/.config");
    env.push_back("XDG_CACHE_HOME=" + home + "/.cache");
    env.push_back("XDG_DATA_HOME=" + home + "/.local/share");
    // With the variable merely unset, a client could look for a session bus or start one; this
    // value names none it can reach.
    env.push_back("DBUS_SESSION_BUS_ADDRESS=disabled:");
    return env;
}

}  // namespace

XServer::XServer(XServerOptions options)
    : timeout_(options.timeout)
{
    std::string pattern = (std::filesystem::temp_directory_path() / "zt-x-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("XServer: cannot create a temporary folder");
    tempDir_ = pattern;  // mkdtemp makes it 0700
    try {
        startServer(options);
        if (options.windowManager)
            startWindowManager();
    } catch (...) {
        shutdown();
        throw;
    }
}

XServer::~XServer() { shutdown(); }

void XServer::startServer(const XServerOptions& options)
{
    int fds[2];
    // Both ends close on exec, so no later child inherits them by accident; keepFd is what lets
    // the write end through to Xvfb.
    if (pipe2(fds, O_CLOEXEC) != 0)
        throw std::runtime_error("XServer: pipe failed");
    // Xvfb picks a free display itself and writes its number to fd 3 once it
    // accepts connections: no probing race with other servers.
    xvfbPid_ = spawnChild({"/usr/bin/Xvfb", "-displayfd", "3", "-screen", "0", options.screen,
                           "-nolisten", "tcp", "-noreset"},
                          childEnvironment({}, tempDir_), {.keepFd = fds[1]});
    // While this process holds a write end, read() would not report the end of the pipe, and an
    // Xvfb that died would only be noticed at the deadline.
    close(fds[1]);
    if (xvfbPid_ < 0) {
        close(fds[0]);
        throw std::runtime_error("XServer: fork failed");
    }

    std::string number;
    const auto deadline = Clock::now() + timeout_;
    bool done = false;
    while (!done) {
        // The remaining time is worked out anew each round, so short reads and interrupted polls
        // all count against one deadline.
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
        if (left.count() <= 0)
            break;
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0)
            continue;
        char buf[32];
        const ssize_t n = read(fds[0], buf, sizeof buf);
        if (n <= 0)
            break;  // Xvfb closed the pipe (it died) before telling its display
        // The number may arrive in pieces: "1" followed by "2\n" gives "12" and so display ":12".
        // Only the newline proves it complete, since "1" alone would name another display.
        number.append(buf, static_cast<size_t>(n));
        done = number.find('\n') != std::string::npos;
    }
    close(fds[0]);
    while (!number.empty() && (number.back() == '\n' || number.back() == '\r'))
        number.pop_back();
    if (!done || number.empty())
        throw std::runtime_error("XServer: Xvfb did not report a display in time");
    display_ = ":" + number;

    // Ready means a client can connect.
    while (Clock::now() < deadline) {
        if (Display* d = XOpenDisplay(display_.c_str())) {
            XCloseDisplay(d);
            return;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    throw std::runtime_error("XServer: cannot connect to " + display_);
}

void XServer::startWindowManager()
{
    // A manager already started is kept. stopWindowManager() resets the pid to -1, so a test can
    // stop openbox and start it again on the same server.
    if (wmPid_ > 0)
        return;
    std::filesystem::create_directories(tempDir_ + "/.config");
    wmPid_ = spawnChild({"/usr/bin/openbox", "--sm-disable"}, childEnvironment(display_, tempDir_));
    if (wmPid_ < 0)
        throw std::runtime_error("XServer: fork of openbox failed");
    waitForWindowManager();
}

// Openbox announces itself (_NET_SUPPORTING_WM_CHECK, _NET_CLIENT_LIST) before
// it handles map requests, so readiness is proven by a probe window it takes
// into its client list. A probe that is not taken in time is replaced by a new
// one: fresh requests also wake a manager that missed the first ones.
void XServer::waitForWindowManager()
{
    Display* d = XOpenDisplay(display_.c_str());
    if (!d)
        throw std::runtime_error("XServer: cannot connect to " + display_);
    const Atom clients = XInternAtom(d, "_NET_CLIENT_LIST", False);
    // Reads up to 1024 entries of the root window's list. A property that does not exist yet gives
    // no data and counts as not managed.
    const auto managed = [&](Window probe) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0, after = 0;
        unsigned char* data = nullptr;
        bool found = false;
        if (XGetWindowProperty(d, DefaultRootWindow(d), clients, 0, 1024, False, XA_WINDOW, &type, &format,
                               &count, &after, &data)
                == Success
            && data) {
            // Xlib delivers 32-bit property items as an array of unsigned long, which takes 8
            // bytes each on 64-bit Linux, so a cast to a 32-bit type would misread the list.
            const auto* ids = reinterpret_cast<const unsigned long*>(data);
            for (unsigned long i = 0; i < count; ++i)
                found = found || ids[i] == probe;
            XFree(data);
        }
        return found;
    };
    const auto deadline = Clock::now() + timeout_;
    bool ready = false;
    Window lastProbe = None;
    while (!ready && Clock::now() < deadline && !childExited(wmPid_)) {
        const Window probe = XCreateSimpleWindow(d, DefaultRootWindow(d), 0, 0, 10, 10, 0, 0, 0);
        lastProbe = probe;
        XMapWindow(d, probe);
        // Map requests are buffered in the client; the sync sends them and waits until the server
        // has processed them, so the polling below starts from a window that was really requested.
        XSync(d, False);
        // Each probe gets 500 ms, but never more than what is left: with 200 ms to the deadline it
        // gets 200.
        const auto probeDeadline = std::min(deadline, Clock::now() + std::chrono::milliseconds(500));
        while (!ready && Clock::now() < probeDeadline) {
            ready = managed(probe);
            if (!ready)
                std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        XDestroyWindow(d, probe);
        XSync(d, False);
    }
    // The probe must be gone from the manager's list before tests look at it.
    while (ready && managed(lastProbe) && Clock::now() < deadline)
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    XCloseDisplay(d);
    // The server stays up after this failure, so the manager is stopped here and its pid reset,
    // which lets a later call start a new one.
    if (!ready) {
        stopChild(wmPid_);
        wmPid_ = -1;
        throw std::runtime_error("XServer: openbox did not start in time");
    }
}

void XServer::stopWindowManager()
{
    stopChild(wmPid_);
    wmPid_ = -1;
}

void XServer::exportDisplay()
{
    // The old value is recorded only once, or a second call would save this server's own display
    // as the one to restore. hadDisplay_ tells an unset variable from an empty one, as both leave
    // previousDisplay_ empty.
    if (!exported_) {
        const char* old = std::getenv("DISPLAY");
        hadDisplay_ = old != nullptr;
        previousDisplay_ = old ? old : "";
        exported_ = true;
    }
    setenv("DISPLAY", display_.c_str(), 1);
}

void XServer::shutdown()
{
    if (exported_) {
        if (hadDisplay_)
            setenv("DISPLAY", previousDisplay_.c_str(), 1);
        else
            unsetenv("DISPLAY");
        exported_ = false;
    }
    stopChild(wmPid_);
    wmPid_ = -1;
    stopChild(xvfbPid_);
    xvfbPid_ = -1;
    // A folder that cannot be removed is no error here, and clearing the name makes a repeated
    // call skip this step.
    if (!tempDir_.empty()) {
        std::error_code ignored;
        std::filesystem::remove_all(tempDir_, ignored);
        tempDir_.clear();
    }
}

// Xlib's default handler prints the error and ends the process, so a window that closes while a
// test queries it would end the whole run. The handler set here is process-wide and drops every
// protocol error, so callers must judge by the return values of their Xlib calls. A lost
// connection goes to a separate handler and is unaffected.
void ignoreXErrorsOfVanishedWindows()
{
    XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
}

}  // namespace zt::test
