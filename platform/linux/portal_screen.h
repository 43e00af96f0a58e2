#pragma once
#include "platform/screen.h"

#include <QDBusConnection>
#include <QImage>
#include <QObject>
#include <QTimer>
#include <deque>
#include <functional>
#include <optional>

namespace zt::platform::linux_impl {

// The screen as the desktop's Screenshot portal hands it over in a Wayland
// session, where an X client reads only black. Requests are non-interactive
// and answered later; one runs at a time. The portal writes a file and returns
// its address; the picture is read and the file removed at once. Some backends
// always write the same file (/tmp/out.png), so every instance of the program
// takes an exclusive lock for the whole request, and two of them never read
// each other's picture.
class PortalScreen : public QObject, public Screen {
    Q_OBJECT
public:
    struct Options {
        // A capture while the task fires: permission was given at activation.
        int captureTimeoutMs = 10000;
        // The capture at activation waits for the user to answer the dialog.
        int permissionTimeoutMs = 120000;
        // Empty: "zentor-timer-screenshot.lock" in $XDG_RUNTIME_DIR (else the temporary folder).
        QString lockPath;
    };

    // The session bus is connected on first use.
    PortalScreen();
    explicit PortalScreen(Options options);
    PortalScreen(QDBusConnection sessionBus, Options options);
    ~PortalScreen() override;

    // The portal answers only asynchronously: always nullopt.
    std::optional<ScreenImage> capturePrimary() override { return std::nullopt; }
    void captureAsync(std::function<void(const CaptureResult&)> done) override;
    void prepareCapture(std::function<void(CaptureFailure)> done) override;

private:
    struct Pending {
        std::function<void(const CaptureResult&)> done;
        int timeoutMs;
    };
    QDBusConnection& bus();
    void startNext();
    bool tryLock();
    void unlock();
    void request(const Pending& pending);
    void finish(CaptureResult result);
    CaptureResult readPicture(const QString& uri);

    std::optional<QDBusConnection> bus_;
    Options options_;
    std::deque<Pending> queue_;
    bool busy_ = false;
    int lockFd_ = -1;
    QTimer lockRetry_;
    qint64 lockDeadline_ = 0;
    QImage picture_;
};

}  // namespace zt::platform::linux_impl
