#pragma once
// Version numbers: the program's own version and the newest version the
// update server announces, compared part by part.
#include <QString>
#include <array>
#include <cstdint>
#include <optional>

namespace zt::services {

// major, minor, release, build; compared in that order as numbers, so
// std::array's ordering is the version order.
using VersionParts = std::array<std::int32_t, 4>;

// The largest value of one part the project ever announces.
inline constexpr std::int32_t kMaxVersionPart = 999;

// An announced version: the first four parts of `text` split at "." must be
// whole numbers from 0 to kMaxVersionPart (more parts are ignored). Anything
// else (fewer parts, a sign, a part too large) makes the announcement
// malformed: nullopt.
std::optional<VersionParts> announcedVersion(const QString& text);

// The running program's version, from the build's version text. Missing parts
// and parts that are not whole numbers count 0.
class ProgramVersion {
public:
    explicit ProgramVersion(const QString& text = QStringLiteral(ZT_VERSION_TEXT));
    const VersionParts& parts() const { return parts_; }
    QString fourPartText() const;   // "a.b.c.d", for the comparison
    QString threePartText() const;  // "a.b.c", for the download page

private:
    VersionParts parts_{0, 0, 0, 0};
};

}  // namespace zt::services
