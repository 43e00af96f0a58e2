// Favourite times and the quick time buttons.
#include "task_test_support.h"

#include "task/favourite_times.h"

namespace zt::task::test {
namespace {

using Kind = FavouriteMenuItem::Kind;

// Each test gets its own editor, built before the body runs. The editor holds the task, while the
// favourites live in 000004.cfg, so a test sets up either side on its own.
class FavouriteTest : public TaskTest {
protected:
    FavouriteTest() : editor(makeEditor()) {}
    std::unique_ptr<TaskEditor> editor;
};

TEST_F(FavouriteTest, MenuListsTheFileAndOffersClearOnlyWithFavourites)
{
    QList<FavouriteMenuItem> menu = BuildFavouriteMenu(folder());
    ASSERT_EQ(menu.size(), 2);
    EXPECT_EQ(menu[0].kind, Kind::Separator);
    EXPECT_EQ(menu[1].kind, Kind::AddCurrent);
    EXPECT_EQ(menu[1].caption, QStringLiteral("001340"));

    writeFile(QStringLiteral("000004.cfg"), {QStringLiteral("07:30:00"), QStringLiteral("R&D 09:00")});
    menu = BuildFavouriteMenu(folder());
    // The two lines of the file take indexes 0 and 1, which pushes Clear to the end at index 4.
    ASSERT_EQ(menu.size(), 5);
    EXPECT_EQ(menu[0].caption, QStringLiteral("07:30:00"));
    // Qt menus treat a single ampersand as a shortcut mark, so the caption doubles it to show
    // "R&D".
    EXPECT_EQ(menu[1].caption, QStringLiteral("R&&D 09:00"));
    EXPECT_EQ(menu[4].kind, Kind::Clear);
    EXPECT_EQ(menu[4].caption, QStringLiteral("001002"));

    menu = ClearFavourites(folder());
    EXPECT_EQ(menu.size(), 2);
    EXPECT_TRUE(readFile(QStringLiteral("000004.cfg")).isEmpty());
    // Clearing empties an existing file but must not create one, hence the second call with the
    // file gone.
    QFile::remove(path(QStringLiteral("000004.cfg")));
    ClearFavourites(folder());
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("000004.cfg"))));
}

TEST_F(FavouriteTest, ApplyingSetsThePickerOfTheCheckedTimeConditionOnly)
{
    editor->checkAction(Action::ShowText);
    editor->checkCondition(Condition::AfterDelay);
    EXPECT_TRUE(ApplyFavourite(*editor, QStringLiteral("07:30:00")));
    // The favourite names no milliseconds, yet the delay ends up with 100 of them, so the
    // comparison includes that part.
    EXPECT_EQ(editor->task().delay.time, QTime(7, 30, 0, 100));

    editor->checkCondition(Condition::CpuUsage);
    // Taken after the condition has been switched, so a difference could only come from the
    // refused favourite.
    const QStringList before = BuildTaskLines(editor->task());
    EXPECT_FALSE(ApplyFavourite(*editor, QStringLiteral("08:00:00")));
    EXPECT_EQ(BuildTaskLines(editor->task()), before);

    editor->checkCondition(Condition::AtTime);
    // This condition does have a picker, so the refusal is due to the text not being a plain time.
    EXPECT_FALSE(ApplyFavourite(*editor, QStringLiteral("R&&D 09:00")));
    SetPickerTimeToNow(*editor, QDateTime(QDate(2024, 3, 5), QTime(13, 45, 27, 300)));
    EXPECT_EQ(editor->task().atTime.time, QTime(13, 45, 27, 300));
    ResetPickerTime(*editor);
    // Reset lands one millisecond past midnight, not on zero.
    EXPECT_EQ(editor->task().atTime.time, QTime(0, 0, 0, 1));
}

TEST_F(FavouriteTest, AddingStoresWholeMinutesSortedOnce)
{
    writeFile(QStringLiteral("000004.cfg"), {QStringLiteral("22:00:00"), QStringLiteral("06:15:00"), QStringLiteral("22:00:00")});
    // No condition is checked first: the test relies on a new editor starting with the one this
    // picker belongs to. 13:45:27.001 is stored as 13:45:00, and the second add leaves a single
    // copy.
    editor->setTime(Picker::dt_ogodzinie, QTime(13, 45, 27, 1));
    AddCurrentTimeFavourite(editor->task(), folder());
    AddCurrentTimeFavourite(editor->task(), folder());
    const QStringList expected{QStringLiteral("06:15:00"), QStringLiteral("13:45:00"), QStringLiteral("22:00:00")};
    EXPECT_EQ(readFile(QStringLiteral("000004.cfg")), expected);

    // Without a time condition nothing is added, yet the file is tidied.
    writeFile(QStringLiteral("000004.cfg"), {QStringLiteral("22:00:00"), QStringLiteral("06:15:00")});
    editor->checkAction(Action::ShowText);
    editor->checkCondition(Condition::NetUsage);
    AddCurrentTimeFavourite(editor->task(), folder());
    EXPECT_EQ(readFile(QStringLiteral("000004.cfg")), (QStringList{QStringLiteral("06:15:00"), QStringLiteral("22:00:00")}));
}

}  // namespace
}  // namespace zt::task::test
