#pragma once
// Small text rules of the countdown window.
#include <QString>
#include <cstdint>

namespace zt::engine {

// Hours, minutes and seconds of a number of seconds, each at least two digits
// ("25:00:00", "100:00:00"); negative values print as 00:00:00.
QString formatHms(std::int64_t seconds);

// Three numbers as typed, each at least two digits ("00:75:00").
QString formatTyped(std::int64_t hours, std::int64_t minutes, std::int64_t seconds);

// A headline the fixed-width label clips: from 45 characters on, "..." marks
// that there is more.
QString cutHeadline(const QString& text);

}  // namespace zt::engine
