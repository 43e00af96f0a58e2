#pragma once
// Small text rules of the countdown window.
#include "engine/clock_formats.h"

#include <QString>
#include <QStringList>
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

// `text` with %1, %2, ... replaced by `values`; a value whose place is missing
// (a catalogue edited by hand) is added at the end after a blank.
QString fillIn(QString text, const QStringList& values);

// A clock time with its day when that is not today: "13:35", "tomorrow 13:35"
// (`tomorrow` holds %1 for the time), else the short weekday and date in
// `locale` ("Wed 16 Dec 13:35"), with the year when it is not this year's.
QString dayAndTime(const QDateTime& t, const QDateTime& now, const ClockFormats& formats, const QString& tomorrow,
                   const QLocale& locale);

// A length of time in the unit the user gave it, when it is whole in that
// unit (`secondsText` and `minutesText` hold %1).
QString shortDuration(std::int64_t seconds, bool inMinutes, const QString& secondsText, const QString& minutesText);

}  // namespace zt::engine
