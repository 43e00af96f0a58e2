/*
 * Works out how long a task waits. computeDueSeconds picks the field that belongs to the task's
 * condition and converts it to seconds; the clock-time functions find when a target is next
 * reached, counted from a given now. Both ways of placing a target put it 100 ms past the whole
 * second.
 */
#include "engine/due_time.h"

#include "engine/whole_number.h"

#include <algorithm>
#include <climits>

namespace zt::engine {

namespace {

using task::Condition;
using task::TimeUnit;

int clampToInt(std::int64_t v)
{
    return static_cast<int>(std::clamp<std::int64_t>(v, INT_MIN, INT_MAX));
}

int inSeconds(std::int32_t value, TimeUnit unit)
{
    switch (unit) {
    case TimeUnit::Seconds:
        return value;
    case TimeUnit::Minutes:
        // Widened first, since 40,000,000 minutes times 60 is 2,400,000,000 and would overflow a
        // 32-bit int.
        return clampToInt(std::int64_t{value} * 60);
    case TimeUnit::None:
        break;
    }
    return 0;
}

}  // namespace

int secondsOfDay(const QTime& t)
{
    return t.hour() * 3600 + t.minute() * 60 + t.second();
}

int secondsUntilClockTime(const QDateTime& now, const QTime& target)
{
    const QTime at(target.hour(), target.minute(), target.second(), 100);
    // Copies keep the time zone setting of `now` (local time in the program).
    QDateTime today = now;
    today.setTime(at);
    QDateTime tomorrow = today;
    tomorrow.setDate(now.date().addDays(1));
    tomorrow.setTime(at);
    // Length of the day between the two targets: 86400 s except on the days
    // the clock is put forward or back.
    const int dayLength = static_cast<int>(today.secsTo(tomorrow));
    if (now.time() < at) {
        // The division drops the fraction: 600 ms ahead gives 0 and takes the full-day way below.
        const int ahead = static_cast<int>(now.msecsTo(today) / 1000);
        if (ahead > 0)
            return ahead;
        // Less than a second ahead: the target passes before the next whole
        // second, so the wait is one full day.
        return dayLength;
    }
    // At 14:00:00.100 with a target of 13:00:00, 3600 of the usual 86400 seconds have passed since
    // the target, leaving 82800.
    return dayLength - static_cast<int>(today.msecsTo(now) / 1000);
}

namespace {

// `target` with 100 ms on `date`, in the time zone setting of `like`.
QDateTime clockTimeOn(const QDate& date, const QTime& target, const QDateTime& like)
{
    QDateTime at = like;
    at.setDate(date);
    at.setTime(QTime(target.hour(), target.minute(), target.second(), 100));
    return at;
}

}  // namespace

QDateTime nextClockTime(const QDateTime& now, const QTime& target, std::int64_t minAheadMs)
{
    QDateTime at = clockTimeOn(now.date(), target, now);
    // Steps by calendar date and sets the clock time afresh, so the hour stays right across days
    // of 23 or 25 hours.
    while (now.msecsTo(at) < minAheadMs)
        at = clockTimeOn(at.date().addDays(1), target, now);
    return at;
}

bool clockTimeFallsTomorrow(const QDateTime& now, const QTime& target)
{
    // 1000 ms mirrors the cut in secondsUntilClockTime, where less than a second ahead means
    // tomorrow.
    return nextClockTime(now, target, 1000).date() != now.date();
}

QDateTime nextDailyRound(const QDateTime& fired, const QTime& target, const QDateTime& now)
{
    QDateTime at = nextClockTime(now, target, 2000);
    // A 13:00 round fired at 12:59:57 would find today's 13:00 still over two seconds ahead; the
    // date check moves it to tomorrow.
    if (at.date() == fired.date())
        at = clockTimeOn(at.date().addDays(1), target, now);
    return at;
}

int cpuWindowSeconds(const task::TaskRecord& task)
{
    return inSeconds(wholeNumberOrZero(task.cpuWindow.text), task.cpuWindowUnit);
}

int computeDueSeconds(task::TaskRecord& task, const QDateTime& now)
{
    if (task.action == task::Action::ScreensaverOff)
        return 15;
    switch (task.condition) {
    case Condition::AtTime:
        return secondsUntilClockTime(now, task.atTime.time);
    case Condition::AfterDelay:
        return secondsOfDay(task.delay.time);
    case Condition::AfterIdle:
        return secondsOfDay(task.afterIdleTime.time);
    case Condition::IdleRepeating:
        return secondsOfDay(task.idleRepeatTime.time);
    case Condition::Cyclic:
        return secondsOfDay(task.cyclicPeriod.time);
    case Condition::CpuUsage:
        return cpuWindowSeconds(task);
    case Condition::AfterProgramEnds: {
        const std::int32_t v = wholeNumberOrZero(task.watchInterval.text);
        const int low = task.watchIntervalUnit == TimeUnit::Seconds ? 2 : 1;
        // An out-of-range value only sets the flag; the converted number is still returned, and
        // the flag is not cleared here.
        if (v < low || v > 9999)
            task.watchInterval.invalid = true;
        return inSeconds(v, task.watchIntervalUnit);
    }
    case Condition::NetUsage: {
        // Text that does not parse is flagged, while a parsed 0 passes unflagged and gives 0
        // seconds.
        const auto minutes = parseWholeNumber(task.netWindowMinutes.text);
        if (!minutes) {
            task.netWindowMinutes.invalid = true;
            return 0;
        }
        return clampToInt(std::int64_t{*minutes} * 60);
    }
    }
    return 0;
}

}  // namespace zt::engine
