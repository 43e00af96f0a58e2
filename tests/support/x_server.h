#pragma once
// A private X server for tests: Xvfb on a display nobody else uses, optionally
// with openbox as window manager. Everything it starts is stopped when the guard
// goes out of scope, also when the test fails.
#include <chrono>
#include <string>
#include <sys/types.h>

namespace zt::test {

struct XServerOptions {
    bool windowManager = false;                   // also start openbox
    std::string screen = "1920x1080x24";           // Xvfb's screen 0
    std::chrono::milliseconds timeout{15000};     // for each start-up wait
};

class XServer {
public:
    // Throws std::runtime_error when the server (or the window manager) does not
    // come up within the timeout.
    explicit XServer(XServerOptions options = {});
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    // ":<n>", ready for XOpenDisplay.
    const std::string& display() const { return display_; }
    // A private folder (mode 0700) used as HOME and XDG_RUNTIME_DIR of the
    // children; tests may use it too. Removed on destruction.
    const std::string& tempDir() const { return tempDir_; }
    // Starts openbox now (if not already running) and waits until it manages the screen.
    void startWindowManager();
    // Stops openbox; the server keeps running.
    void stopWindowManager();
    bool windowManagerRunning() const { return wmPid_ > 0; }
    // Sets DISPLAY for this process until the guard is destroyed (the previous
    // value is restored then). Call before any thread that reads the environment starts.
    void exportDisplay();

    pid_t serverPid() const { return xvfbPid_; }

private:
    void startServer(const XServerOptions& options);
    void waitForWindowManager();
    void shutdown();

    std::chrono::milliseconds timeout_;
    std::string tempDir_;
    std::string display_;
    pid_t xvfbPid_ = -1;
    pid_t wmPid_ = -1;
    bool exported_ = false;
    bool hadDisplay_ = false;
    std::string previousDisplay_;
};

// Windows of the program under test come and go while a test looks at them;
// a query about one that just vanished fails, which is an answer, not a
// reason for Xlib's default handler to end the test process.
void ignoreXErrorsOfVanishedWindows();

}  // namespace zt::test
