/*
 * Reads wall time through Qt and elapsed time straight from the kernel, both in whole
 * milliseconds.
 */
#include "platform/linux/linux_clock.h"

#include <QThread>
#include <ctime>

namespace zt::platform::linux_impl {

QDateTime LinuxClock::now() const { return QDateTime::currentDateTime(); }

ClockReading LinuxClock::read() const
{
    // One sample feeds both fields, so they cannot disagree by a tick between two readings.
    const qint64 ms = QDateTime::currentMSecsSinceEpoch();
    return {QDateTime::fromMSecsSinceEpoch(ms), ms};
}

std::int64_t LinuxClock::monotonicMs() const
{
    timespec ts{};
    clock_gettime(CLOCK_BOOTTIME, &ts);
    // The fraction is cut off, not rounded: 5 s and 1,999,999 ns give 5001.
    return std::int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1'000'000;
}

void LinuxClock::sleepMs(int ms) { QThread::msleep(static_cast<unsigned long>(ms)); }

}  // namespace zt::platform::linux_impl
