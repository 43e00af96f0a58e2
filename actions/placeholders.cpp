#include "actions/placeholders.h"

namespace zt::actions {

namespace {

QString twoDigits(int value)
{
    return QString::number(value).rightJustified(2, QLatin1Char('0'));
}

// The value of a date or time placeholder letter, or a null string for a letter
// that is not one of them.
QString dateTimeValue(QChar letter, const QDate& date, const QTime& time)
{
    switch (letter.unicode()) {
    case 'd': return twoDigits(date.day());
    case 'm': return twoDigits(date.month());
    case 'y':
    case 'Y': return QString::number(date.year());
    case 'H': return twoDigits(time.hour());
    case 'M': return twoDigits(time.minute());
    case 'S': return twoDigits(time.second());
    case 'j': return QString::number(date.dayOfYear()).rightJustified(3, QLatin1Char('0'));
    case 'u': return twoDigits(date.dayOfWeek());
    case 'w': return twoDigits(date.dayOfWeek() % 7 + 1);
    case 'W': return twoDigits(date.weekNumber());
    default: return {};
    }
}

}  // namespace

// The placeholders are replaced one after another, each on the previous result.
// Digits never form a new placeholder, so the date and time ones and "%C" can all
// be replaced in one pass over the original text; only "%U" has to be searched
// again afterwards, because the inserted computer name may contain it (or complete
// it with the text that follows).
QString ExpandPlaceholders(const QString& text, const QDateTime& now, platform::SystemInfo& system)
{
    if (!text.contains(QLatin1Char('%')))
        return text;

    const QDate date = now.date();
    const QTime time = now.time();
    QString computer;
    bool computerKnown = false;

    QString result;
    result.reserve(text.size() + 16);
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        if (c != QLatin1Char('%') || i + 1 >= n) {
            result.append(c);
            continue;
        }
        const QChar letter = text.at(i + 1);
        if (letter == QLatin1Char('C')) {
            if (!computerKnown) {
                computer = system.computerName().toLower();
                computerKnown = true;
            }
            result.append(computer);
            ++i;
            continue;
        }
        const QString value = dateTimeValue(letter, date, time);
        if (value.isNull()) {
            result.append(c);
            continue;
        }
        result.append(value);
        ++i;
    }

    static const QString userPlaceholder = QStringLiteral("%U");
    if (result.contains(userPlaceholder)) {
        QString user = system.userName();
        if (user.isEmpty())
            user = QStringLiteral("unknown");
        result.replace(userPlaceholder, user);
    }
    return result;
}

}  // namespace zt::actions
