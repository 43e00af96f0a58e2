/*
 * Builds clock texts from zero-padded parts: hours() and suffix() alone look at the twelve-hour
 * flag, and the longer forms are put together from them. The static 24-hour variants go through a
 * temporary object with the flag off.
 */
#include "engine/clock_formats.h"

namespace zt::engine {

namespace {

QString twoDigits(int v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString ClockFormats::hours(const QTime& t) const
{
    if (!twelveHour_)
        return twoDigits(t.hour());
    // The remainder is 0 at midnight and noon, which a 12-hour clock shows as 12: 00:05 gives "12"
    // and 13:05 gives "01".
    const int h = t.hour() % 12;
    return twoDigits(h == 0 ? 12 : h);
}

QString ClockFormats::suffix(const QTime& t) const
{
    if (!twelveHour_)
        return QString();
    return QLatin1Char(' ') + (t.hour() < 12 ? locale_.amText() : locale_.pmText());
}

QString ClockFormats::shortTime(const QDateTime& dt) const
{
    const QTime t = dt.time();
    return hours(t) + QLatin1Char(':') + twoDigits(t.minute()) + suffix(t);
}

QString ClockFormats::longTime(const QDateTime& dt) const
{
    const QTime t = dt.time();
    return hours(t) + QLatin1Char(':') + twoDigits(t.minute()) + QLatin1Char(':') + twoDigits(t.second())
           + suffix(t);
}

QString ClockFormats::fullStamp(const QDateTime& dt) const
{
    return datePrefix(dt) + longTime(dt);
}

QString ClockFormats::datePrefix(const QDateTime& dt)
{
    return dt.date().toString(QStringLiteral("yyyy-MM-dd "));
}

QString ClockFormats::shortTime24(const QDateTime& dt)
{
    // With the flag off no AM/PM text is asked for, so the locale has no effect.
    return ClockFormats(false, QLocale::c()).shortTime(dt);
}

QString ClockFormats::fullStamp24(const QDateTime& dt)
{
    return ClockFormats(false, QLocale::c()).fullStamp(dt);
}

}  // namespace zt::engine
