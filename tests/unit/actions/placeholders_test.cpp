#include "actions/placeholder_help.h"
#include "actions/placeholders.h"
#include "platform/fake/fakes.h"

#include <gtest/gtest.h>
#include "qt_printers.h"

namespace zt::actions {
namespace {

QDateTime at(int y, int mo, int d, int h = 0, int mi = 0, int s = 0)
{
    return QDateTime(QDate(y, mo, d), QTime(h, mi, s));
}

struct Case {
    const char* text;
    QDateTime now;
    const char* expected;
};

TEST(ExpandPlaceholders, DateAndTimeFields)
{
    const QDateTime march5 = at(2024, 3, 5, 7, 5, 9);  // a Tuesday
    const Case cases[] = {
        {"shot-%Y%m%d-%H%M%S", march5, "shot-20240305-070509"},
        {"day-%j-week-%W-%u", march5, "day-065-week-10-02"},
        {"%y|%Y", march5, "2024|2024"},
        {"%j", at(2023, 1, 1), "001"},
        {"%j", at(2024, 12, 31), "366"},
        {"%j", at(2024, 4, 9), "100"},
        {"%u %w", at(2024, 3, 10), "07 01"},  // Sunday
        {"%u %w", at(2024, 3, 9), "06 07"},   // Saturday
        {"%W", at(2008, 12, 31), "01"},
        {"%W", at(2010, 1, 1), "53"},
        {"%c %D %x", march5, "%c %D %x"},
        {"%%d", march5, "%05"},
        {"100%", march5, "100%"},
        {"%", march5, "%"},
        {"plain text", march5, "plain text"},
        {"", march5, ""},
    };
    fake::FakeSystem system;
    for (const auto& c : cases)
        EXPECT_EQ(ExpandPlaceholders(QString::fromUtf8(c.text), c.now, system), QString::fromUtf8(c.expected))
            << c.text;
}

TEST(ExpandPlaceholders, NamesAndTheirOrder)
{
    fake::FakeSystem system;
    system.computer = QStringLiteral("Desk-%U-%d");
    system.user = QStringLiteral("anna");
    const QDateTime now = at(2024, 3, 5);
    // The computer name is lower-cased before it is inserted, so its own "%U" turns
    // into "%u", which was replaced earlier; so is its "%d": both stay as they are.
    EXPECT_EQ(ExpandPlaceholders(QStringLiteral("%C/%U"), now, system), QStringLiteral("desk-%u-%d/anna"));

    // A name ending in "%" completes a "%U" with the text after it.
    system.computer = QStringLiteral("pc%");
    EXPECT_EQ(ExpandPlaceholders(QStringLiteral("%CU"), now, system), QStringLiteral("pcanna"));

    system.computer.clear();
    system.user.clear();
    EXPECT_EQ(ExpandPlaceholders(QStringLiteral("[%C][%U]"), now, system), QStringLiteral("[][unknown]"));
}

// Counts the questions, to show that texts without names never ask the system.
class CountingSystem : public fake::FakeSystem {
public:
    int asked = 0;
    QString computerName() override { ++asked; return computer; }
    QString userName() override { ++asked; return user; }
};

TEST(ExpandPlaceholders, AsksForNamesOnlyWhenUsed)
{
    CountingSystem system;
    ExpandPlaceholders(QStringLiteral("/home/anna/shots/%Y-%m-%d %H%M%S.jpg"), at(2024, 3, 5), system);
    EXPECT_EQ(system.asked, 0);
    ExpandPlaceholders(QStringLiteral("%C %C"), at(2024, 3, 5), system);
    EXPECT_EQ(system.asked, 1);
}

TEST(PlaceholderHelp, TextsByMode)
{
    const i18n::Catalogue catalogue;  // empty: every text shows as "[id]"
    const auto oneFile = placeholderHelpTexts(catalogue, true);
    const auto folder = placeholderHelpTexts(catalogue, false);
    EXPECT_EQ(oneFile.introduction, QStringLiteral("[001687]"));
    EXPECT_EQ(folder.introduction, QStringLiteral("[001649]"));
    EXPECT_EQ(folder.inputHeading, QStringLiteral("[001673]"));
    EXPECT_EQ(folder.rows[0].first, QStringLiteral("[001651]"));
    EXPECT_EQ(folder.rows[10].second, QStringLiteral("[001672]"));
    EXPECT_EQ(folder.rows[11].first, QStringLiteral("[001683]"));
    EXPECT_EQ(folder.rows[12].second, QStringLiteral("[001686]"));
}

}  // namespace
}  // namespace zt::actions
