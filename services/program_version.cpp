/*
 * Parses dotted version texts into four numbers in two ways. The server's text is read strictly
 * and rejected as a whole on one bad part; the program's own is read leniently, part by part, so a
 * ProgramVersion can be built from any text.
 */
#include "services/program_version.h"

#include <QStringList>
#include <algorithm>

namespace zt::services {

namespace {

// Unlike the announced form, this lets a sign through: "-1" gives -1.
std::optional<std::int32_t> wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

}  // namespace

std::optional<VersionParts> announcedVersion(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() < 4)
        return std::nullopt;
    VersionParts values{};
    for (int i = 0; i < 4; ++i) {
        const QString part = parts.at(i).trimmed();
        // Digits only: "+1" and "-0" are not how a version is written.
        if (part.isEmpty() || !std::all_of(part.begin(), part.end(), [](QChar c) { return c >= u'0' && c <= u'9'; }))
            return std::nullopt;
        bool ok = false;
        const int value = part.toInt(&ok, 10);
        // toInt fails on a number too big for int, so a long run of digits is refused here too.
        if (!ok || value > kMaxVersionPart)
            return std::nullopt;
        values[i] = value;
    }
    return values;
}

ProgramVersion::ProgramVersion(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    // For example, "2.5.x" gives 2, 5, 0, 0.
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        parts_[i] = wholeNumber(parts.at(i)).value_or(0);
}

QString ProgramVersion::fourPartText() const
{
    return QStringLiteral("%1.%2.%3.%4").arg(parts_[0]).arg(parts_[1]).arg(parts_[2]).arg(parts_[3]);
}

QString ProgramVersion::threePartText() const
{
    return QStringLiteral("%1.%2.%3").arg(parts_[0]).arg(parts_[1]).arg(parts_[2]);
}

}  // namespace zt::services
