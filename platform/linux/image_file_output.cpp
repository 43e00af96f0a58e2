#include "platform/linux/image_file_output.h"

#include <QByteArray>
#include <QFile>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <unistd.h>

namespace zt::platform::linux_impl {
namespace {

bool fail(int code, QString* error)
{
    if (error)
        *error = QString::fromLocal8Bit(std::strerror(code));
    return false;
}

// A name nobody else uses: pid plus a per-process counter, retried on the rare
// collision with a stale file of an earlier process of the same pid.
QByteArray temporarySibling(const QByteArray& target, unsigned attempt)
{
    static std::atomic<unsigned> counter{0};
    const int slash = target.lastIndexOf('/');
    const QByteArray folder = slash >= 0 ? target.left(slash + 1) : QByteArray();
    const QByteArray name = slash >= 0 ? target.mid(slash + 1) : target;
    return folder + '.' + name + '.' + QByteArray::number(::getpid()) + '-'
        + QByteArray::number(counter.fetch_add(1) + attempt) + ".tmp";
}

bool writeAll(int fd, std::span<const std::uint8_t> bytes)
{
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        done += static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace

bool writeFileReplacing(const QString& path, std::span<const std::uint8_t> bytes, QString* error)
{
    const QByteArray target = QFile::encodeName(path);
    if (target.isEmpty())
        return fail(ENOENT, error);

    QByteArray temporary;
    int fd = -1;
    for (unsigned attempt = 0; attempt < 16 && fd < 0; ++attempt) {
        temporary = temporarySibling(target, attempt);
        // A screen capture shows whatever was on the screen (mail, passwords
        // being typed): readable by its owner only, whatever the folder allows.
        fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
        if (fd < 0 && errno != EEXIST)
            return fail(errno, error);
    }
    if (fd < 0)
        return fail(EEXIST, error);

    if (!writeAll(fd, bytes)) {
        const int code = errno;
        ::close(fd);
        ::unlink(temporary.constData());
        return fail(code, error);
    }
    // close() reports delayed write errors on some file systems (NFS, full quota).
    if (::close(fd) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        return fail(code, error);
    }
    if (::rename(temporary.constData(), target.constData()) != 0) {
        const int code = errno;
        ::unlink(temporary.constData());
        return fail(code, error);
    }
    return true;
}

}  // namespace zt::platform::linux_impl
