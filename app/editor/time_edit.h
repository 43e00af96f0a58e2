#pragma once
// A time picker showing hours, minutes and seconds on a 24-hour or a 12-hour
// clock. The 12-hour form uses English AM/PM whatever the user's locale, so the
// field stays as narrow and as readable as the 24-hour one.
#include <QTimeEdit>

namespace zt::app {

class TimeEdit : public QTimeEdit {
    Q_OBJECT
public:
    explicit TimeEdit(QWidget* parent = nullptr);
    void setTwelveHourClock(bool twelveHour);
};

}  // namespace zt::app
