#pragma once
// How the countdown, its hints and the result windows print clock times, in a
// 24-hour form or, with the twelve-hour flag, a 12-hour form with the locale's
// AM/PM text.
#include <QDateTime>
#include <QLocale>

namespace zt::engine {

class ClockFormats {
public:
    explicit ClockFormats(bool twelveHour = false, QLocale locale = QLocale::system())
        : twelveHour_(twelveHour), locale_(std::move(locale)) {}

    bool twelveHour() const { return twelveHour_; }
    void setTwelveHour(bool on) { twelveHour_ = on; }

    // "HH:mm" or "hh:mm ampm": start, end and action times.
    QString shortTime(const QDateTime& t) const;
    // "HH:mm:ss" or "hh:mm:ss ampm": result window captions.
    QString longTime(const QDateTime& t) const;
    // "yyyy-mm-dd HH:mm:ss" or "yyyy-mm-dd hh:mm:ss ampm": hints.
    QString fullStamp(const QDateTime& t) const;
    // "yyyy-mm-dd " in front of a time in hints.
    static QString datePrefix(const QDateTime& t);
    // "HH:mm" and "yyyy-mm-dd HH:mm:ss" whatever the flag, for the few places
    // that always show the 24-hour form.
    static QString shortTime24(const QDateTime& t);
    static QString fullStamp24(const QDateTime& t);

private:
    QString hours(const QTime& t) const;
    QString suffix(const QTime& t) const;

    bool twelveHour_;
    QLocale locale_;
};

}  // namespace zt::engine
