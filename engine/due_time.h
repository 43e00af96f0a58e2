#pragma once
// How long a task waits before its action is due.
#include "task/task_record.h"

#include <QDateTime>
#include <cstdint>

namespace zt::engine {

// H*3600 + M*60 + S of a time picker.
int secondsOfDay(const QTime& t);

// Whole seconds from `now` until the next moment the clock shows `target`
// (its hours, minutes and seconds, plus 100 ms). A target less than a second
// ahead, or already passed today, gives the wait until tomorrow's target,
// measured in real seconds so a change to or from daylight saving time moves
// the result by that hour.
int secondsUntilClockTime(const QDateTime& now, const QTime& target);

// The first moment at least `minAheadMs` after `now` when the clock shows
// `target` (its hours, minutes and seconds, plus 100 ms).
QDateTime nextClockTime(const QDateTime& now, const QTime& target, std::int64_t minAheadMs);

// Whether a clock time chosen now would be reached only tomorrow (passed
// today, or less than a second ahead), as activation would count it.
bool clockTimeFallsTomorrow(const QDateTime& now, const QTime& target);

// The round of a daily clock time that follows the round `fired`: the first
// moment the clock shows `target` at least two seconds after `now`, on another
// day than `fired`. So a round fired by a tick that came a little early is not
// repeated, a round held back (paused, asleep) does not shift the next one,
// and days that passed without ticks are not made up for.
QDateTime nextDailyRound(const QDateTime& fired, const QTime& target, const QDateTime& now);

// The due seconds of the task's condition (ScreensaverOff: always 15). Marks
// the check interval of AfterProgramEnds and the window of NetUsage invalid
// when they are out of range or not whole numbers.
int computeDueSeconds(task::TaskRecord& task, const QDateTime& now);

// CpuUsage: the load window in seconds (0 when the fields make none).
int cpuWindowSeconds(const task::TaskRecord& task);

}  // namespace zt::engine
