#pragma once
// The last-check file Config/000002.cfg: one line, the date of the last update
// check as "yyyy-mm-dd", and the weekly rule of the automatic check.
#include <QDate>
#include <QDateTime>
#include <QString>

namespace zt::services {

// The stored day at 00:00:01.100. A missing file, or a first line that is not
// such a date, gives 1 January 2009 at that time, so the next automatic check
// is due and rewrites the file.
QDateTime readLastCheck(const QString& path);
// Writes `day` as the file's only line. False when it could not be written.
bool writeLastCheck(const QString& path, const QDate& day);

// More than six whole 24-hour periods lie between the two times, in either
// direction (a date in the future after the clock was set back counts too).
bool weekSinceLastCheck(const QDateTime& lastCheck, const QDateTime& now);

}  // namespace zt::services
