/*
 * Turns seconds, clock times and sentence patterns into short display texts. formatHms splits a
 * number of seconds and leaves the printing to formatTyped, while dayAndTime and shortDuration put
 * their values into a caller's pattern through fillIn.
 */
#include "engine/countdown_texts.h"

#include <charconv>

namespace zt::engine {

namespace {

QString atLeastTwoDigits(std::int64_t v)
{
    return QStringLiteral("%1").arg(v, 2, 10, QLatin1Char('0'));
}

}  // namespace

QString formatHms(std::int64_t seconds)
{
    if (seconds < 0)
        seconds = 0;
    // 3725 splits into 1, 2 and 5, printed as 01:02:05; hours are not wrapped at 24.
    return formatTyped(seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

QString formatTyped(std::int64_t hours, std::int64_t minutes, std::int64_t seconds)
{
    // The countdown prints this every second: written digit by digit.
    if (minutes < 0 || minutes > 99 || seconds < 0 || seconds > 99 || hours < 0)
        return atLeastTwoDigits(hours) + QLatin1Char(':') + atLeastTwoDigits(minutes) + QLatin1Char(':')
               + atLeastTwoDigits(seconds);
    char buf[32];
    char* end = buf;
    if (hours < 10)
        *end++ = '0';
    // Six bytes are kept back for the minutes and seconds with their colons; the other 26 hold any
    // 64-bit hour count, so the conversion cannot fail.
    end = std::to_chars(end, buf + sizeof buf - 6, hours).ptr;
    for (const std::int64_t v : {minutes, seconds}) {
        *end++ = ':';
        *end++ = char('0' + v / 10);
        *end++ = char('0' + v % 10);
    }
    return QString::fromLatin1(buf, end - buf);
}

QString cutHeadline(const QString& text)
{
    return text.size() >= 45 ? text + QStringLiteral("...") : text;
}

QString fillIn(QString text, const QStringList& values)
{
    // From the highest number down, so %1 does not take the start of %10.
    QString missing;
    for (qsizetype i = values.size(); i > 0; --i) {
        const QString place = QLatin1Char('%') + QString::number(i);
        if (text.contains(place))
            text.replace(place, values[i - 1]);
        else
            missing.prepend(QLatin1Char(' ') + values[i - 1]);
    }
    // Prepending while counting down leaves the unplaced values in their original order.
    return text + missing;
}

QString dayAndTime(const QDateTime& t, const QDateTime& now, const ClockFormats& formats, const QString& tomorrow,
                   const QLocale& locale)
{
    const QString time = formats.shortTime(t);
    // Counts calendar days, not 24-hour spans: 23:59 to 00:01 is 1. An earlier date is negative
    // and gets the full date.
    const qint64 days = now.date().daysTo(t.date());
    if (days == 0)
        return time;
    if (days == 1)
        return fillIn(tomorrow, {time});
    const QString format = t.date().year() == now.date().year() ? QStringLiteral("ddd d MMM")
                                                                 : QStringLiteral("ddd d MMM yyyy");
    return locale.toString(t.date(), format) + QLatin1Char(' ') + time;
}

QString shortDuration(std::int64_t seconds, bool inMinutes, const QString& secondsText, const QString& minutesText)
{
    // 90 seconds are not whole minutes, so they print as 90 through secondsText; 120 print as 2.
    if (inMinutes && seconds % 60 == 0)
        return fillIn(minutesText, {QString::number(seconds / 60)});
    return fillIn(secondsText, {QString::number(seconds)});
}

}  // namespace zt::engine
