/*
 * Answers questions about the machine and its user from the host name, the password database, the
 * locale and the standard folders, keeping nothing between calls.
 */
#include "platform/linux/system_linux.h"

#include <QLocale>
#include <QStandardPaths>

#include <climits>
#include <pwd.h>
#include <unistd.h>
#include <vector>

namespace zt::platform::linux_impl {

QString LinuxSystemInfo::computerName()
{
    char name[HOST_NAME_MAX + 1] = {};
    // A truncated name need not be terminated, so the last byte is held back and stays zero.
    if (::gethostname(name, sizeof name - 1) != 0)
        return {};
    return QString::fromLocal8Bit(name).toLower();
}

QString LinuxSystemInfo::userName()
{
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf gives -1 when there is no fixed limit; 16384 bytes are used then.
    std::vector<char> buffer(size > 0 ? static_cast<std::size_t>(size) : 16384);
    passwd entry{};
    passwd* found = nullptr;
    // A user without an entry gives a return value of 0 with `found` null, so both are tested.
    if (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) != 0 || !found || !found->pw_name
        || !*found->pw_name)
        return QStringLiteral("unknown");
    return QString::fromLocal8Bit(found->pw_name);
}

bool LinuxSystemInfo::userLanguageIsSpanish()
{
    return QLocale::system().language() == QLocale::Spanish;
}

QString LinuxSystemInfo::localAppDataFolder()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
}

}  // namespace zt::platform::linux_impl
