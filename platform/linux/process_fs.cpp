/*
 * Reads a file in chunks until read reports its end, without asking for its size first. An empty
 * file gives an empty array, while a failed open or read gives nullopt and discards what was
 * already collected.
 */
#include "platform/linux/process_fs.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace zt::platform::linux_impl {

std::optional<QByteArray> readProcFile(const QString& path)
{
    const int fd = ::open(path.toLocal8Bit().constData(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return std::nullopt;
    QByteArray data;
    char buffer[8192];
    for (;;) {
        const ssize_t n = ::read(fd, buffer, sizeof buffer);
        if (n > 0) {
            data.append(buffer, n);
            continue;
        }
        if (n < 0 && errno == EINTR)
            continue;
        ::close(fd);
        if (n < 0)
            return std::nullopt;
        return data;
    }
}

}  // namespace zt::platform::linux_impl
