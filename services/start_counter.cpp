/*
 * Counts program starts in a two-line file and builds the reminder question. countStart() loads
 * the file and must run before answer(), since answer() writes the count held in memory and would
 * otherwise store 0.
 */
#include "services/start_counter.h"

#include "storage/text_file.h"

#include <QFileInfo>
#include <limits>

namespace zt::services {

StartCounter::StartCounter(QString path) : path_(std::move(path)) {}

bool StartCounter::countStart()
{
    if (!QFileInfo::exists(path_)) {
        count_ = 1;
        accepted_ = false;
        write();
        return false;
    }
    const QStringList lines = storage::readLines(path_);
    bool ok = false;
    const int stored = lines.value(0).trimmed().toInt(&ok);
    // Adding one to a stored maximum would overflow, so it restarts at 1, as does a negative or
    // unreadable number.
    count_ = (ok && stored >= 0 && stored < std::numeric_limits<int>::max()) ? stored + 1 : 1;
    accepted_ = lines.value(1).trimmed() == QLatin1String("1");
    write();
    // With 49 stored, this start is number 50 and asks; if refused, the next question comes at
    // 100.
    return !accepted_ && count_ % kReminderEvery == 0;
}

void StartCounter::answer(bool accepted)
{
    accepted_ = accepted;
    write();
}

void StartCounter::write() const
{
    storage::writeLines(path_, {QString::number(count_), accepted_ ? QStringLiteral("1") : QStringLiteral("0")});
}

std::optional<ReminderQuestion> reminderQuestion(const i18n::Catalogue& catalogue, const ProjectServer& server)
{
    const QString listed = catalogue.text(QStringLiteral("001398")).trimmed();
    const QString page = server.hosts(listed) ? listed : server.supportPage(catalogue.languageCode());
    // Empty here means the server is unconfigured, as hosts() is then false too.
    if (page.isEmpty())
        return std::nullopt;
    const QString gap = QStringLiteral("\n\n");
    return ReminderQuestion{catalogue.text(QStringLiteral("001399")),
                            catalogue.text(QStringLiteral("001392")) + gap + catalogue.text(QStringLiteral("001393"))
                                + gap + catalogue.text(QStringLiteral("001394")),
                            page};
}

}  // namespace zt::services
