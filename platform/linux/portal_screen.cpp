/*
 * Takes one screen picture at a time: requests are queued, guarded by a lock file, sent to the
 * desktop portal and answered through the caller's callback. Both entry points append to queue_
 * and post startNext, which takes the lock, sets busy_ and passes the front entry to request. The
 * portal's answer ends in finish, which gives up the lock, removes the entry, runs its callback
 * and starts the next one. The entry stays at the front while its request runs, so finish can rely
 * on a queue that is not empty.
 */
#include "platform/linux/portal_screen.h"

#include "platform/linux/portal_request.h"

#include <QDir>
#include <QFile>
#include <QUrl>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace zt::platform::linux_impl {

namespace {
// A screen's PNG is a few megabytes; anything far larger is not our picture.
constexpr qint64 kMaxPictureBytes = 512LL * 1024 * 1024;
constexpr int kLockRetryMs = 50;

QString defaultLockPath()
{
    QString folder = qEnvironmentVariable("XDG_RUNTIME_DIR");
    if (folder.isEmpty())
        folder = QDir::tempPath();
    return folder + QStringLiteral("/zentor-timer-screenshot.lock");
}

CaptureResult failed(CaptureFailure failure, const QString& detail = {})
{
    CaptureResult r;
    r.failure = failure;
    r.detail = detail;
    return r;
}
}  // namespace

PortalScreen::PortalScreen() : PortalScreen(Options{}) {}

PortalScreen::PortalScreen(Options options) : options_(std::move(options))
{
    if (options_.lockPath.isEmpty())
        options_.lockPath = defaultLockPath();
    lockRetry_.setSingleShot(true);
    connect(&lockRetry_, &QTimer::timeout, this, &PortalScreen::startNext);
}

PortalScreen::PortalScreen(QDBusConnection sessionBus, Options options) : PortalScreen(std::move(options))
{
    // The delegated constructor leaves bus_ empty; filling it here keeps bus() from connecting to
    // the session bus itself.
    bus_ = std::move(sessionBus);
}

// Entries still queued are dropped without their callbacks. A running request reports nothing
// either, because this object is its owner.
PortalScreen::~PortalScreen()
{
    unlock();
}

QDBusConnection& PortalScreen::bus()
{
    if (!bus_)
        bus_ = QDBusConnection::sessionBus();
    return *bus_;
}

void PortalScreen::captureAsync(std::function<void(const CaptureResult&)> done)
{
    queue_.push_back({std::move(done), options_.captureTimeoutMs});
    // Posted rather than called, so a callback never runs inside captureAsync. While a request is
    // running, finish picks up the new entry instead.
    if (!busy_)
        QMetaObject::invokeMethod(this, &PortalScreen::startNext, Qt::QueuedConnection);
}

void PortalScreen::prepareCapture(std::function<void(CaptureFailure)> done)
{
    // A full capture is made here too, so that the portal can ask for permission. The caller gets
    // only the failure code, and the longer timeout leaves the user time to answer.
    queue_.push_back({[done = std::move(done)](const CaptureResult& r) { done(r.failure); },
                      options_.permissionTimeoutMs});
    if (!busy_)
        QMetaObject::invokeMethod(this, &PortalScreen::startNext, Qt::QueuedConnection);
}

void PortalScreen::startNext()
{
    // Posted calls and the retry timer can overlap; the surplus ones end here.
    if (busy_ || queue_.empty())
        return;
    const qint64 now = std::chrono::duration_cast<std::chrono::milliseconds>(
                           std::chrono::steady_clock::now().time_since_epoch())
                           .count();
    // Zero means that no wait has begun. The deadline is set at the first attempt for the front
    // entry and kept over the retries: 10000 ms allows roughly 200 tries, 50 ms apart. The portal
    // request afterwards gets the full timeout again.
    if (lockDeadline_ == 0)
        lockDeadline_ = now + queue_.front().timeoutMs;
    if (!tryLock()) {
        if (now >= lockDeadline_) {
            // Cleared before moving on, so the next entry starts a wait of its own instead of
            // inheriting one that has expired.
            lockDeadline_ = 0;
            Pending p = std::move(queue_.front());
            queue_.pop_front();
            p.done(failed(CaptureFailure::TimedOut));
            startNext();
            return;
        }
        // Another instance is taking its picture; it holds the lock for
        // seconds at most.
        lockRetry_.start(kLockRetryMs);
        return;
    }
    lockDeadline_ = 0;
    busy_ = true;
    request(queue_.front());
}

bool PortalScreen::tryLock()
{
    // The descriptor stays open between retries, so a later attempt only repeats the flock.
    if (lockFd_ < 0) {
        lockFd_ = ::open(QFile::encodeName(options_.lockPath).constData(),
                         O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
        if (lockFd_ < 0)
            return true;  // no lock to be had: take the picture anyway
    }
    // An flock belongs to the open file description, so a second PortalScreen in the same process
    // is kept out as well.
    if (::flock(lockFd_, LOCK_EX | LOCK_NB) == 0)
        return true;
    return false;
}

void PortalScreen::unlock()
{
    // The lock file stays on disk. Deleting it would let two instances hold locks on different
    // files of the same name.
    if (lockFd_ >= 0) {
        ::flock(lockFd_, LOCK_UN);
        ::close(lockFd_);
        lockFd_ = -1;
    }
}

void PortalScreen::request(const Pending& pending)
{
    QVariantMap options;
    options.insert(QStringLiteral("interactive"), false);
    options.insert(QStringLiteral("modal"), false);
    PortalRequest::start(bus(), QStringLiteral("org.freedesktop.portal.Screenshot"), QStringLiteral("Screenshot"),
                         {QString()}, options, pending.timeoutMs, this,
                         [this](uint response, const QVariantMap& results) {
                             switch (response) {
                             case 0:
                                 // readPicture runs as the argument, before finish gives up the
                                 // lock, so another instance that takes the lock cannot replace
                                 // the file during the read.
                                 finish(readPicture(results.value(QStringLiteral("uri")).toString()));
                                 return;
                             case 1:
                                 finish(failed(CaptureFailure::Refused));
                                 return;
                             case kPortalNoAnswer:
                                 finish(failed(CaptureFailure::TimedOut));
                                 return;
                             case kPortalCallFailed:
                                 finish(failed(CaptureFailure::Unreadable,
                                               results.value(QStringLiteral("error")).toString()));
                                 return;
                             // Covers the portal's answer 2 and every code not listed above.
                             default:
                                 finish(failed(CaptureFailure::Cancelled));
                                 return;
                             }
                         });
}

CaptureResult PortalScreen::readPicture(const QString& uri)
{
    const QUrl url(uri);
    if (!url.isLocalFile())
        return failed(CaptureFailure::Unreadable, uri);
    const QByteArray path = QFile::encodeName(url.toLocalFile());
    // The file may sit in a shared folder under a fixed name: read only a
    // plain file of our own, never through a link.
    const int fd = ::open(path.constData(), O_RDONLY | O_CLOEXEC | O_NOFOLLOW);
    if (fd < 0)
        return failed(CaptureFailure::Unreadable, QString::fromLocal8Bit(std::strerror(errno)));
    QByteArray bytes;
    struct stat st {};
    QString problem;
    // The checks use the open descriptor, so they describe the very file that is read below, even
    // if the name is pointed elsewhere meanwhile. The size is tested before it decides how much
    // memory is allocated.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() || st.st_size > kMaxPictureBytes) {
        problem = url.toLocalFile();
    } else {
        bytes.resize(static_cast<qsizetype>(st.st_size));
        qsizetype got = 0;
        while (got < bytes.size()) {
            const ssize_t n = ::read(fd, bytes.data() + got, static_cast<size_t>(bytes.size() - got));
            if (n < 0 && errno == EINTR)
                continue;
            // Zero means the file ended before the size fstat reported; the bytes read so far are
            // kept and the decoder decides whether they form a picture.
            if (n <= 0)
                break;
            got += n;
        }
        bytes.truncate(got);
        ::unlink(path.constData());
    }
    ::close(fd);
    if (!problem.isEmpty())
        return failed(CaptureFailure::Unreadable, problem);

    // Kept in a member because the result holds only a pointer to the pixels. Data that cannot be
    // decoded gives a null image, which stays null through the conversion.
    picture_ = QImage::fromData(bytes).convertToFormat(QImage::Format_RGB32);
    if (picture_.isNull())
        return failed(CaptureFailure::Unreadable, url.toLocalFile());
    CaptureResult r;
    // Format_RGB32 lies in memory as B, G, R, X on this little-endian machine.
    r.image = ScreenImage{picture_.constBits(), picture_.width(), picture_.height(),
                          static_cast<int>(picture_.bytesPerLine()), 4};
    return r;
}

void PortalScreen::finish(CaptureResult result)
{
    unlock();
    busy_ = false;
    // The entry is taken out and busy_ cleared before the callback runs, so the callback may queue
    // another capture. The call this posts finds busy_ set again if startNext below has already
    // begun a request.
    Pending p = std::move(queue_.front());
    queue_.pop_front();
    p.done(result);
    // Freed only after the callback, whose result points into this image. A callback that needs
    // the pixels later must copy them.
    picture_ = QImage();
    startNext();
}

}  // namespace zt::platform::linux_impl
