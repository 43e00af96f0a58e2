#pragma once
// Version numbers: the program's own version and the arithmetic that compares
// it with the newest version the update server announces.
#include <QString>
#include <cstdint>
#include <optional>

namespace zt::services {

// major * 10^9 + minor * 10^6 + release * 10^3 + build, in signed 64-bit
// arithmetic. Parts are 32-bit whole numbers, so the sum cannot overflow.
std::int64_t versionNumber(std::int32_t major, std::int32_t minor, std::int32_t release, std::int32_t build);

// The number of an announced version: the first four parts of `text` split at
// "." must be whole numbers (more parts are ignored); fewer than four parts or
// a part that is not a whole number gives nullopt.
std::optional<std::int64_t> announcedVersionNumber(const QString& text);

// The running program's version, from the build's version text. Missing parts
// and parts that are not whole numbers count 0.
class ProgramVersion {
public:
    explicit ProgramVersion(const QString& text = QStringLiteral(ZT_VERSION_TEXT));
    std::int64_t number() const;
    QString fourPartText() const;   // "a.b.c.d", for the comparison
    QString threePartText() const;  // "a.b.c", for the download page

private:
    std::int32_t parts_[4] = {0, 0, 0, 0};
};

}  // namespace zt::services
