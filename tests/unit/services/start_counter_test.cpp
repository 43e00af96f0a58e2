// The start counter and the donation reminder.
#include "services/start_counter.h"
#include "storage/text_file.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace zt::services;

// Counts program starts in a small text file and checks when the donation question is due. Each
// counter reads the file, countStart adds one and tells whether to ask, and answer records the
// reply. The file is the only link between one start and the next, so successive calls of
// startsThatAsk in a test continue the same count.
class StartCounterTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    QString path = dir.filePath(QStringLiteral("000003.cfg"));

    // Counts `starts` starts, each with a fresh counter as at program start;
    // the numbers of the starts that asked.
    QList<int> startsThatAsk(int starts, bool acceptAtFirstQuestion = false)
    {
        QList<int> asked;
        for (int i = 0; i < starts; ++i) {
            StartCounter counter(path);
            if (counter.countStart()) {
                asked << counter.count();
                counter.answer(acceptAtFirstQuestion);
            }
        }
        return asked;
    }
};

TEST_F(StartCounterTest, EveryFiftiethStartAsksUntilAccepted)
{
    EXPECT_EQ(startsThatAsk(120), (QList<int>{50, 100}));
    // The count is on the first line and the accepted flag on the second.
    EXPECT_EQ(zt::storage::readLines(path), (QStringList{QStringLiteral("120"), QStringLiteral("0")}));

    // The count goes on from 120, so start 150 is the one that asks, and this time the answer is
    // yes.
    EXPECT_EQ(startsThatAsk(30, true), QList<int>{150});
    // Starts 200 and 250 fall in this run but stay silent, because the question was accepted.
    EXPECT_EQ(startsThatAsk(100), QList<int>{});
    EXPECT_EQ(zt::storage::readLines(path), (QStringList{QStringLiteral("250"), QStringLiteral("1")}));
}

TEST_F(StartCounterTest, AMalformedFileCountsFromZeroAndIsRewritten)
{
    // 2147483647 is the largest int and cannot be counted up, so it is treated like text or a
    // negative number: zero, then 1 after this start.
    for (const QStringList& content : {QStringList{QStringLiteral("lots"), QStringLiteral("1")},
                                       QStringList{QStringLiteral("-5")}, QStringList{},
                                       QStringList{QStringLiteral("2147483647"), QStringLiteral("0")}}) {
        zt::storage::writeLines(path, content);
        StartCounter counter(path);
        EXPECT_FALSE(counter.countStart());
        EXPECT_EQ(counter.count(), 1);
        EXPECT_EQ(zt::storage::readLines(path).value(0), QStringLiteral("1"));
    }
    // The accepted flag survives a bad count.
    zt::storage::writeLines(path, {QStringLiteral("x49"), QStringLiteral("1")});
    StartCounter counter(path);
    counter.countStart();
    EXPECT_TRUE(counter.accepted());
}

TEST_F(StartCounterTest, AnUnwritableFileDoesNotStopTheCount)
{
    // The parent folder does not exist, so the file cannot be written and the count lives in
    // memory only.
    StartCounter counter(dir.filePath(QStringLiteral("missing-folder/000003.cfg")));
    EXPECT_FALSE(counter.countStart());
    counter.answer(true);
    EXPECT_EQ(counter.count(), 1);
}
