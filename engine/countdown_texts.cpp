#include "engine/countdown_texts.h"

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
    return formatTyped(seconds / 3600, (seconds % 3600) / 60, seconds % 60);
}

QString formatTyped(std::int64_t hours, std::int64_t minutes, std::int64_t seconds)
{
    return atLeastTwoDigits(hours) + QLatin1Char(':') + atLeastTwoDigits(minutes) + QLatin1Char(':')
           + atLeastTwoDigits(seconds);
}

QString cutHeadline(const QString& text)
{
    return text.size() >= 45 ? text + QStringLiteral("...") : text;
}

}  // namespace zt::engine
