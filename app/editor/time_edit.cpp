/*
 * Pairs each clock format with a fixed locale; a new field starts on 24 hours, and stepping wraps
 * around at the ends.
 */
#include "app/editor/time_edit.h"

namespace zt::app {

TimeEdit::TimeEdit(QWidget* parent)
    : QTimeEdit(parent)
{
    setTwelveHourClock(false);
    setWrapping(true);
}

void TimeEdit::setTwelveHourClock(bool twelveHour)
{
    if (twelveHour) {
        // The AP marker is spelled by the widget's locale.
        setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        setDisplayFormat(QStringLiteral("hh:mm:ss AP"));
    } else {
        setLocale(QLocale::c());
        setDisplayFormat(QStringLiteral("HH:mm:ss"));
    }
}

}  // namespace zt::app
