/*
 * Keeps the day of the last update check in a one-line text file and decides whether a week has
 * gone by. Reading falls back to a fixed old date for unusable content, so callers need no error
 * case.
 */
#include "services/last_check.h"

#include "storage/text_file.h"

#include <QRegularExpression>

namespace zt::services {

namespace {

const QTime kCheckTime(0, 0, 1, 100);

}  // namespace

QDateTime readLastCheck(const QString& path)
{
    const QDateTime never(QDate(2009, 1, 1), kCheckTime);
    const QStringList lines = storage::readLines(path);
    if (lines.isEmpty())
        return never;
    static const QRegularExpression form(QStringLiteral("^(\\d{4})-(\\d{2})-(\\d{2})$"));
    const QRegularExpressionMatch match = form.match(lines.first().trimmed());
    if (!match.hasMatch())
        return never;
    // The pattern lets 2023-02-30 through; isValid() is what rejects it.
    const QDate day(match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt());
    return day.isValid() ? QDateTime(day, kCheckTime) : never;
}

bool writeLastCheck(const QString& path, const QDate& day)
{
    return storage::writeLines(path, {day.toString(QStringLiteral("yyyy-MM-dd"))});
}

bool weekSinceLastCheck(const QDateTime& lastCheck, const QDateTime& now)
{
    constexpr qint64 kDayMs = 24 * 60 * 60 * 1000;
    // Division drops the fraction: 6 days 23 hours gives 6, not yet due; 7 days gives 7.
    const qint64 wholeDays = lastCheck.msecsTo(now) / kDayMs;
    return wholeDays > 6 || wholeDays < -6;
}

}  // namespace zt::services
