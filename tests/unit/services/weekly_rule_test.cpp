// The last-check file and the weekly rule of the automatic check.
#include "services/last_check.h"
#include "storage/text_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zt::services;

TEST(LastCheckTest, ReadsTheDayAndFallsBackTo2009)
{
    // The folder starts empty, so the first read below has no file to open and must give the
    // fallback day.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("000002.cfg"));
    // The time of day, 100 ms past 00:00:01, belongs to a stored day as well as to the fallback,
    // since the file holds a date alone.
    const QDateTime never(QDate(2009, 1, 1), QTime(0, 0, 1, 100));
    EXPECT_EQ(readLastCheck(path), never);

    ASSERT_TRUE(writeLastCheck(path, QDate(2026, 3, 9)));
    EXPECT_EQ(zt::storage::readLines(path), QStringList{QStringLiteral("2026-03-09")});
    EXPECT_EQ(readLastCheck(path), QDateTime(QDate(2026, 3, 9), QTime(0, 0, 1, 100)));

    // Parts in the wrong order, an impossible day, free text and an empty line each give the
    // fallback.
    for (const char* bad : {"9.3.2026", "2026-02-30", "garbage", ""}) {
        zt::storage::writeLines(path, {QString::fromLatin1(bad)});
        EXPECT_EQ(readLastCheck(path), never) << bad;
    }
}

TEST(LastCheckTest, AWeekInEitherDirectionMakesTheCheckDue)
{
    const QDateTime last(QDate(2026, 3, 9), QTime(0, 0, 1, 100));
    struct Case {
        QDateTime now;
        bool due;
    };
    // The limit is inclusive: 6 days 23 hours is not due, but exactly 7 days is, forwards or
    // backwards.
    const Case cases[] = {
        {last.addDays(6).addSecs(23 * 3600), false},  // six whole days
        {last.addDays(7), true},
        {last.addDays(-6), false},
        {last.addDays(-7), true},  // the clock was set back
        {last, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(weekSinceLastCheck(last, c.now), c.due) << c.now.toString().toStdString();
}
