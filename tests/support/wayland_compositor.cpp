/*
 * Starts a headless mutter, KWin or sway in a fresh runtime folder and hands its sockets and
 * display to test clients as environment variables. The constructor makes the folder, and start()
 * then builds the command and environment for the chosen kind, spawns it and polls until a Wayland
 * client gets an answer and the X display is known. A failure on the way passes through shutdown()
 * before the exception leaves. The portals take the finished compositor's clientEnvironment() and
 * start their programs one by one, each after the one before is ready. The session bus must
 * therefore be up before either object, and the compositor before the portals.
 */
#include "tests/support/wayland_compositor.h"

#include "tests/support/child_process.h"
#include "tests/support/wait.h"

#include <QDBusConnectionInterface>
#include <wayland-client.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <fstream>
#include <pwd.h>
#include <sstream>
#include <stdexcept>
#include <sys/stat.h>
#include <unistd.h>

extern char** environ;

namespace zt::test {

namespace {

namespace fs = std::filesystem;

// The user sway runs as when the tests run as root, which it refuses.
constexpr uid_t kUnprivileged = 65534;

// Returns "NAME=value" entries in the form the child receives them. Callers append their own HOME,
// XDG_RUNTIME_DIR and bus address, which then occur only once because the inherited ones are
// dropped here.
std::vector<std::string> baseEnvironment()
{
    // Nothing of the test's own session may leak into the compositor's.
    static const char* const dropped[] = {"DISPLAY=", "WAYLAND_DISPLAY=", "XAUTHORITY=", "XDG_SESSION_TYPE=",
                                          "XDG_SESSION_ID=", "XDG_RUNTIME_DIR=", "HOME=", "DBUS_SESSION_BUS_ADDRESS=",
                                          "DBUS_SYSTEM_BUS_ADDRESS=", "QT_QPA_PLATFORM=", "XDG_CURRENT_DESKTOP="};
    std::vector<std::string> env;
    for (char** e = environ; e && *e; ++e) {
        const std::string entry = *e;
        bool keep = true;
        // The prefixes end in "=", so "HOME=" drops HOME=/root but keeps HOMEPAGE=x. Searching
        // backwards from position 0 tests the start of the entry alone.
        for (const char* prefix : dropped)
            keep = keep && entry.rfind(prefix, 0) != 0;
        if (keep)
            env.push_back(entry);
    }
    return env;
}

// A file that cannot be opened gives an empty string, not an exception. The /proc scan needs this,
// since a process can end between the listing and the read. Reading to the end of the stream also
// suits /proc files, which report a size of 0.
std::string readFile(const fs::path& p)
{
    std::ifstream in(p, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// The socket file can exist before anyone serves it, so only a completed round trip counts as
// ready. The path is absolute, which makes libwayland ignore this process's own XDG_RUNTIME_DIR.
bool canConnect(const std::string& runtimeDir, const std::string& socket)
{
    const std::string path = runtimeDir + "/" + socket;
    if (!fs::exists(path))
        return false;
    wl_display* display = wl_display_connect(path.c_str());
    if (!display)
        return false;
    const bool ok = wl_display_roundtrip(display) >= 0;
    wl_display_disconnect(display);
    return ok;
}

// Mutter refuses to start Xwayland unless the shared X socket folder has its
// usual mode; something on the machine may have left it stricter.
void ensureX11SocketFolder()
{
    // The mode is changed only when the folder exists, belongs to root and the test runs as root;
    // otherwise it is left as it is. The mask keeps the sticky bit in the comparison, so 0777 is
    // corrected to 01777 as well.
    struct stat st {};
    if (stat("/tmp/.X11-unix", &st) == 0 && st.st_uid == 0 && geteuid() == 0 && (st.st_mode & 07777) != 01777
        && chmod("/tmp/.X11-unix", 01777) != 0)
        throw std::runtime_error("WaylandCompositor: /tmp/.X11-unix has a mode mutter refuses");
}

}  // namespace

WaylandCompositor::WaylandCompositor(CompositorKind kind, const PrivateBus& sessionBus,
                                     std::chrono::milliseconds timeout)
    : kind_(kind), timeout_(timeout)
{
    // mkdtemp replaces the X's in place, so it needs a writable string, which afterwards holds the
    // real folder name.
    std::string pattern = (fs::temp_directory_path() / "zt-wayland-XXXXXX").string();
    if (!mkdtemp(pattern.data()))
        throw std::runtime_error("WaylandCompositor: cannot create a runtime folder");
    runtimeDir_ = pattern;
    chmod(runtimeDir_.c_str(), 0700);
    // The destructor does not run for an object whose constructor throws, so the folder and a
    // started child have to be cleared away here.
    try {
        start(sessionBus);
    } catch (...) {
        shutdown();
        throw;
    }
}

WaylandCompositor::~WaylandCompositor()
{
    shutdown();
}

// Sets socket_ before the spawn for mutter and KWin, but leaves it empty for sway, whose name is
// looked up while polling. Returns only when both the Wayland socket and the X display can be
// handed to clients.
void WaylandCompositor::start(const PrivateBus& sessionBus)
{
    std::vector<std::string> env = baseEnvironment();
    env.push_back("XDG_RUNTIME_DIR=" + runtimeDir_);
    env.push_back("HOME=" + runtimeDir_);
    // Settings stay in each process's memory, so the user's dconf database is neither read nor
    // written.
    env.push_back("GSETTINGS_BACKEND=memory");
    sessionBus_ = sessionBus.address();

    std::vector<std::string> args;
    switch (kind_) {
    case CompositorKind::Mutter:
        ensureX11SocketFolder();
        // No socket name is passed on the command line, so this has to be the name mutter picks in
        // an empty runtime folder. KWin and its clients instead share the name given with
        // --socket.
        socket_ = "wayland-0";
        env.push_back("DBUS_SESSION_BUS_ADDRESS=" + sessionBus_);
        args = {"/usr/bin/mutter", "--headless", "--wayland", "--virtual-monitor", "1280x800"};
        break;
    case CompositorKind::KWin: {
        socket_ = "wayland-zt";
        env.push_back("DBUS_SESSION_BUS_ADDRESS=" + sessionBus_);
        // Lets the tests' own clients bind KWin's privileged globals (fake input).
        env.push_back("KWIN_WAYLAND_NO_PERMISSION_CHECKS=1");
        // The installed binary carries file capabilities that make it refuse
        // to run as root; a plain copy runs, and KWin wants its name to end so.
        const std::string copy = runtimeDir_ + "/kwin_wayland";
        // Copying takes the content and the permission bits but not the extended attributes, which
        // is where file capabilities are stored. The copy goes away with the runtime folder.
        fs::copy_file("/usr/bin/kwin_wayland", copy);
        args = {copy, "--virtual", "--xwayland", "--width", "1280", "--height", "800", "--socket", socket_};
        break;
    }
    case CompositorKind::Sway: {
        ensureX11SocketFolder();
        // Sway names its socket itself (wayland-1 in a fresh folder).
        // Sway has no use for the session bus, and as another user it could
        // not reach the test's private one anyway.
        env.push_back("DBUS_SESSION_BUS_ADDRESS=disabled:");
        // These three let sway run without hardware: an output that exists only in memory, no
        // demand for input devices, and drawing on the CPU. The first one also gives the output
        // the name HEADLESS-1 used in the configuration below.
        env.push_back("WLR_BACKENDS=headless");
        env.push_back("WLR_LIBINPUT_NO_DEVICES=1");
        env.push_back("WLR_RENDERER=pixman");
        const std::string config = runtimeDir_ + "/sway.conf";
        // Its Xwayland admits its own user only: the test's user (root, where
        // sway runs as another) is let in by name, and the display's name
        // is handed over through a file once that is done.
        const passwd* user = getpwuid(geteuid());
        if (!user)
            throw std::runtime_error("WaylandCompositor: the test's user has no name");
        // The temporary stream closes at the end of this statement, so the file is complete before
        // sway reads it. In the exec line the display name goes to a .part file first and is then
        // renamed, which is atomic within one folder: a reader sees the whole name or no file. The
        // && chain means the file appears only after xhost succeeded.
        std::ofstream(config) << "xwayland enable\n"
                              << "output HEADLESS-1 resolution 1280x800\n"
                              << "exec sh -c 'xhost +si:localuser:" << user->pw_name << " >/dev/null && echo \"$DISPLAY\" > "
                              << runtimeDir_ << "/x-display.part && mv " << runtimeDir_ << "/x-display.part "
                              << runtimeDir_ << "/x-display'\n";
        args = {"/usr/bin/sway", "-c", config};
        // Sway must own the folder to create its socket there, while root can still enter it.
        // setpriv replaces itself with the command that follows, so pid_ ends up naming sway and
        // not a wrapper.
        if (geteuid() == 0) {
            if (chown(runtimeDir_.c_str(), kUnprivileged, kUnprivileged) != 0
                || chown(config.c_str(), kUnprivileged, kUnprivileged) != 0)
                throw std::runtime_error("WaylandCompositor: cannot hand the runtime folder to sway's user");
            args.insert(args.begin(), {"/usr/bin/setpriv", "--reuid=" + std::to_string(kUnprivileged),
                                       "--regid=" + std::to_string(kUnprivileged), "--clear-groups"});
        }
        break;
    }
    }
    pid_ = spawnChild(args, env);
    const auto ready = [&] {
        if (kind_ == CompositorKind::Sway && socket_.empty()) {
            for (const auto& entry : fs::directory_iterator(runtimeDir_)) {
                const std::string name = entry.path().filename().string();
                // A lock file lies beside the socket: "wayland-1" is taken, "wayland-1.lock" is
                // refused for its dot. Once a name is stored the folder is not searched again.
                if (name.rfind("wayland-", 0) == 0 && name.find('.') == std::string::npos)
                    socket_ = name;
            }
        }
        return !socket_.empty() && canConnect(runtimeDir_, socket_);
    };
    // The wait also watches the process, so a compositor that dies at once is reported without
    // sitting out the whole timeout.
    if (!waitUntil([&] { return childExited(pid_) || ready(); }, timeout_)
        || childExited(pid_)) {
        pid_ = -1;
        throw std::runtime_error("WaylandCompositor: " + args.front() + " did not open its Wayland socket");
    }
    if (kind_ == CompositorKind::Sway)
        waitForSwayXwayland();
    else
        waitForXwayland();
}

void WaylandCompositor::waitForSwayXwayland()
{
    const fs::path file = fs::path(runtimeDir_) / "x-display";
    if (!waitUntil([&] { return childExited(pid_) || fs::exists(file); }, timeout_) || !fs::exists(file))
        throw std::runtime_error("WaylandCompositor: sway's Xwayland did not let the test in");
    // echo ends the name with a newline, so ":0\n" becomes ":0". An unset DISPLAY leaves an empty
    // string, which the length check below refuses together with a lone ":".
    std::string display = readFile(file);
    while (!display.empty() && (display.back() == '\n' || display.back() == ' '))
        display.pop_back();
    if (display.size() < 2 || display[0] != ':')
        throw std::runtime_error("WaylandCompositor: sway named no X display");
    xDisplay_ = display;
}

// The compositor starts Xwayland as its own child and hands it the display
// number on the command line; the cookie file, where there is one, too.
void WaylandCompositor::waitForXwayland()
{
    // Looks for a process named Xwayland whose parent is this compositor; one that belongs to
    // another session is passed over. It is polled, because the process can be visible before its
    // socket is.
    const auto found = [&] {
        for (const auto& entry : fs::directory_iterator("/proc")) {
            const std::string stat = readFile(entry.path() / "stat");
            // The line reads "pid (name) state ppid ...", and a name may itself contain spaces or
            // brackets, so only the last ")" is a reliable mark. From "812 (Xwayland) S 790 ..."
            // the text after it gives state S and parent 790.
            const auto close = stat.rfind(')');
            if (close == std::string::npos || stat.find("(Xwayland)") == std::string::npos)
                continue;
            std::istringstream rest(stat.substr(close + 2));
            char state = 0;
            long ppid = 0;
            rest >> state >> ppid;
            if (ppid != pid_)
                continue;
            const std::string cmdline = readFile(entry.path() / "cmdline");
            std::vector<std::string> argv;
            std::string arg;
            // Each argument in cmdline ends with a zero byte, so an argument is complete when that
            // byte is met.
            for (char c : cmdline) {
                if (c == '\0') {
                    argv.push_back(arg);
                    arg.clear();
                } else {
                    arg.push_back(c);
                }
            }
            for (std::size_t i = 0; i < argv.size(); ++i) {
                if (argv[i].size() > 1 && argv[i][0] == ':')
                    xDisplay_ = argv[i];
                if (argv[i] == "-auth" && i + 1 < argv.size())
                    xAuthority_ = argv[i + 1];
            }
            // ":1" becomes /tmp/.X11-unix/X1. The conditional offset matters while no display is
            // known, since substr(1) on an empty string would throw.
            const std::string socketPath = "/tmp/.X11-unix/X" + xDisplay_.substr(xDisplay_.empty() ? 0 : 1);
            return !xDisplay_.empty() && fs::exists(socketPath);
        }
        return false;
    };
    if (!waitUntil(found, timeout_))
        throw std::runtime_error("WaylandCompositor: no Xwayland came up");
}

// An empty value means the variable must not be set, as with XAUTHORITY under sway. Both users of
// this list treat it so: one unsets the name, the other leaves it out.
std::vector<std::pair<std::string, std::string>> WaylandCompositor::clientEnvironment() const
{
    std::vector<std::pair<std::string, std::string>> env{
        {"XDG_RUNTIME_DIR", runtimeDir_},
        {"WAYLAND_DISPLAY", socket_},
        {"XDG_SESSION_TYPE", "wayland"},
        {"DISPLAY", xDisplay_},
        {"XAUTHORITY", xAuthority_},
        {"DBUS_SESSION_BUS_ADDRESS", sessionBus_},
    };
    return env;
}

void WaylandCompositor::exportEnvironment()
{
    for (const auto& [name, value] : clientEnvironment()) {
        const char* old = getenv(name.c_str());
        // Only the first call records the old values; a later one would record this compositor's
        // own values and restore those at the end.
        if (!exported_)
            previousEnvironment_.emplace_back(name, old ? std::string(old) + '\n' : std::string());
        if (value.empty())
            unsetenv(name.c_str());
        else
            setenv(name.c_str(), value.c_str(), 1);
    }
    exported_ = true;
}

// The process is stopped before its folder is removed, because it uses the folder until it ends.
// Each step resets its own state, so a second call finds nothing to do.
void WaylandCompositor::shutdown()
{
    if (exported_) {
        // A trailing newline marks a variable that was set (possibly empty).
        for (const auto& [name, old] : previousEnvironment_) {
            // An empty record means the variable was unset, "\n" that it was set but empty, and
            // ":0\n" that it was ":0".
            if (old.empty())
                unsetenv(name.c_str());
            else
                setenv(name.c_str(), old.substr(0, old.size() - 1).c_str(), 1);
        }
        exported_ = false;
    }
    if (pid_ > 0) {
        stopChild(pid_);
        pid_ = -1;
    }
    if (!runtimeDir_.empty()) {
        // With an error code the removal reports a failure instead of throwing, which matters in a
        // destructor and during another exception.
        std::error_code ignored;
        fs::remove_all(runtimeDir_, ignored);
        runtimeDir_.clear();
    }
}

// The programs get their bus address from the compositor's environment, while sessionBus is used
// to watch for their names. Both must be the same bus, or the names never show up and the start
// times out.
DesktopPortals::DesktopPortals(const WaylandCompositor& compositor, const PrivateBus& sessionBus,
                               std::chrono::milliseconds timeout)
{
    std::vector<std::string> env = baseEnvironment();
    for (const auto& [name, value] : compositor.clientEnvironment()) {
        if (!value.empty())
            env.push_back(name + "=" + value);
    }
    env.push_back("HOME=" + compositor.runtimeDir());
    // xdg-desktop-portal chooses its backends by this desktop name.
    env.push_back("XDG_CURRENT_DESKTOP=sway");
    env.push_back("GSETTINGS_BACKEND=memory");
    env.push_back("NO_AT_BRIDGE=1");
    const QDBusConnection bus = sessionBus.connection();
    const auto owned = [&bus](const char* name) {
        return bus.interface()->isServiceRegistered(QLatin1String(name)).value();
    };
    // The pid is stored before the wait, so that on a time-out shutdown() stops this program along
    // with those started earlier. PipeWire counts as ready when its socket file exists, the
    // portals when they own their bus names.
    const auto start = [&](const std::string& program, const std::function<bool()>& ready) {
        pids_.push_back(spawnChild({program}, env));
        const pid_t pid = pids_.back();
        if (!waitUntil([&] { return childExited(pid) || ready(); }, timeout) || childExited(pid)) {
            if (childExited(pid))
                pids_.pop_back();  // reaped: its number may belong to another process by now
            shutdown();
            throw std::runtime_error("DesktopPortals: " + program + " did not come up");
        }
    };
    // The wlroots backend needs PipeWire for its screen casts, or it ends.
    start("/usr/bin/pipewire", [&] { return fs::exists(fs::path(compositor.runtimeDir()) / "pipewire-0"); });
    start("/usr/libexec/xdg-desktop-portal-wlr", [&] { return owned("org.freedesktop.impl.portal.desktop.wlr"); });
    start("/usr/libexec/xdg-desktop-portal-gtk", [&] { return owned("org.freedesktop.impl.portal.desktop.gtk"); });
    // The front end looks for its backends when it starts.
    start("/usr/libexec/xdg-desktop-portal", [&] { return owned("org.freedesktop.portal.Desktop"); });
}

DesktopPortals::~DesktopPortals()
{
    shutdown();
}

void DesktopPortals::shutdown()
{
    // Stops in reverse order of starting, so the front end goes before its backends and PipeWire
    // goes last.
    for (auto pid = pids_.rbegin(); pid != pids_.rend(); ++pid)
        stopChild(*pid);
    pids_.clear();
}

}  // namespace zt::test
