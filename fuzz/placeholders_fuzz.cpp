// ExpandPlaceholders of screenshot targets: the input gives the target text,
// the computer and user names and the moment.
#include "actions/placeholders.h"
#include "fuzz_support.h"

#include <QDateTime>
#include <cstring>

namespace {

class NamedSystem : public zt::platform::SystemInfo {
public:
    QString computer;
    QString user;
    QString computerName() override { return computer; }
    QString userName() override { return user; }
    bool userLanguageIsSpanish() override { return false; }
    QString localAppDataFolder() override { return {}; }
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    std::int64_t seconds = 0;
    if (size >= sizeof seconds) {
        std::memcpy(&seconds, data, sizeof seconds);
        data += sizeof seconds;
        size -= sizeof seconds;
    }
    // Any moment from year 1 to 9999.
    constexpr std::int64_t span = 315537897600LL;
    const std::int64_t offset = ((seconds % span) + span) % span;
    const QDateTime now = QDateTime(QDate(1, 1, 1), QTime(0, 0), Qt::UTC).addSecs(offset);

    // Parts separated by NUL: target, computer name, user name.
    const QList<QByteArray> parts = zt::fuzz::bytes(data, size).split('\0');
    NamedSystem system;
    system.computer = QString::fromUtf8(parts.value(1));
    system.user = QString::fromUtf8(parts.value(2));
    const QString target = QString::fromUtf8(parts.value(0));
    const QString expanded = zt::actions::ExpandPlaceholders(target, now, system);
    if (!target.contains(QLatin1Char('%')))
        ZT_FUZZ_CHECK(expanded == target);
    return 0;
}
