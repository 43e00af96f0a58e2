#include "services/program_version.h"

#include <QStringList>

namespace zt::services {

namespace {

std::optional<std::int32_t> wholeNumber(const QString& text)
{
    bool ok = false;
    const int value = text.trimmed().toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return value;
}

}  // namespace

std::int64_t versionNumber(std::int32_t major, std::int32_t minor, std::int32_t release, std::int32_t build)
{
    return std::int64_t{major} * 1'000'000'000 + std::int64_t{minor} * 1'000'000 + std::int64_t{release} * 1'000
           + std::int64_t{build};
}

std::optional<std::int64_t> announcedVersionNumber(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    if (parts.size() < 4)
        return std::nullopt;
    std::int32_t values[4];
    for (int i = 0; i < 4; ++i) {
        const auto value = wholeNumber(parts.at(i));
        if (!value)
            return std::nullopt;
        values[i] = *value;
    }
    return versionNumber(values[0], values[1], values[2], values[3]);
}

ProgramVersion::ProgramVersion(const QString& text)
{
    const QStringList parts = text.split(QLatin1Char('.'));
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        parts_[i] = wholeNumber(parts.at(i)).value_or(0);
}

std::int64_t ProgramVersion::number() const
{
    return versionNumber(parts_[0], parts_[1], parts_[2], parts_[3]);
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
