// Histories of entered values and the screenshot mode switch.
#include "task_test_support.h"

#include "task/history.h"

namespace zt::task::test {
namespace {

// Histories works on the editor it is given, so the editor must be declared first: members are
// built in declaration order and destroyed in reverse.
class HistoryTest : public TaskTest {
protected:
    HistoryTest() : editor(makeEditor()), histories(*editor, folder()) {}

    // Returns a reference into the live task, so a call after an operation sees its result without
    // fetching anything again.
    const Field& sounds() const { return editor->task().soundFile; }

    std::unique_ptr<TaskEditor> editor;
    Histories histories;
};

TEST_F(HistoryTest, AddPutsTheTypedTextFirstReplacingAnyCaseVariant)
{
    // The entry to be replaced sits second, so the test can tell moving to the front from
    // replacing in place.
    writeFile(QStringLiteral("000011.cfg"), {QStringLiteral("d:\\b.wav"), QStringLiteral("c:\\music\\A.MP3")});
    histories.loadAll();
    ASSERT_EQ(sounds().items.size(), 2);

    // Text made only of blanks is not worth an entry, so the file keeps its two lines.
    editor->setText(Text::ComboBox2, QStringLiteral("   "));
    histories.add(HistoryField::SoundFiles);
    EXPECT_EQ(readFile(QStringLiteral("000011.cfg")).size(), 2);

    editor->setText(Text::ComboBox2, QStringLiteral("C:\\Music\\a.mp3"));
    histories.add(HistoryField::SoundFiles);
    // The old spelling at index 1 is dropped and the new one goes in at index 0, so the list still
    // has two entries.
    const QStringList expected{QStringLiteral("C:\\Music\\a.mp3"), QStringLiteral("d:\\b.wav")};
    EXPECT_EQ(sounds().items, expected);
    EXPECT_EQ(readFile(QStringLiteral("000011.cfg")), expected);
    // The added entry also becomes the chosen one, so the remove command could act on it at once.
    EXPECT_EQ(sounds().selected, 0);
    EXPECT_EQ(sounds().text, expected.first());

    // The first entry again: only its letter case can change.
    editor->setText(Text::ComboBox2, QStringLiteral("c:\\MUSIC\\a.mp3"));
    histories.add(HistoryField::SoundFiles);
    EXPECT_EQ(readFile(QStringLiteral("000011.cfg")), (QStringList{QStringLiteral("c:\\MUSIC\\a.mp3"), QStringLiteral("d:\\b.wav")}));

    // Blanks are part of what was typed.
    editor->setText(Text::ComboBox2, QStringLiteral(" d:\\b.wav"));
    histories.add(HistoryField::SoundFiles);
    // The leading blank makes this a different entry from "d:\b.wav", so the list grows from two
    // to three.
    EXPECT_EQ(sounds().items.size(), 3);
    EXPECT_EQ(sounds().items.first(), QStringLiteral(" d:\\b.wav"));
}

TEST_F(HistoryTest, RemoveTakesTheChosenEntryAndClearEmptiesEverything)
{
    editor->setText(Text::ComboBox4, QStringLiteral("only"));
    histories.add(HistoryField::Messages);
    // The first flag offers remove, the second clear. A single entry that is chosen needs only
    // remove, since taking it empties the list anyway.
    EXPECT_EQ(histories.menuState(HistoryField::Messages), (RemoveMenuState{true, false}));
    // Index -1 drops the choice but keeps the entry, so the menu swaps remove for clear.
    editor->selectItem(Text::ComboBox4, -1);
    EXPECT_EQ(histories.menuState(HistoryField::Messages), (RemoveMenuState{false, true}));
    histories.remove(HistoryField::Messages);  // nothing chosen: nothing removed
    EXPECT_EQ(editor->task().message.items.size(), 1);

    editor->selectItem(Text::ComboBox4, 0);
    histories.remove(HistoryField::Messages);
    EXPECT_TRUE(editor->task().message.items.isEmpty());
    EXPECT_EQ(editor->task().message.selected, -1);
    EXPECT_TRUE(readFile(QStringLiteral("000010.cfg")).isEmpty());
    // Removing the last entry leaves an empty file behind instead of deleting it.
    EXPECT_TRUE(QFileInfo::exists(path(QStringLiteral("000010.cfg"))));

    for (const char* p : {"/bin/a", "/bin/b"}) {
        editor->setText(Text::ComboBox3, QLatin1String(p));
        histories.add(HistoryField::Programs);
    }
    // The newest entry goes first, so after adding a and then b, index 1 is /bin/a. Once it is
    // removed, the field shows the remaining /bin/b.
    editor->selectItem(Text::ComboBox3, 1);
    histories.remove(HistoryField::Programs);
    EXPECT_EQ(editor->task().program.text, QStringLiteral("/bin/b"));
    histories.clear(HistoryField::Programs);
    EXPECT_TRUE(editor->task().program.items.isEmpty());
    EXPECT_TRUE(editor->task().program.text.isEmpty());
    EXPECT_TRUE(readFile(QStringLiteral("000012.cfg")).isEmpty());
    // With an empty list there is nothing to remove or clear, so both flags are off.
    EXPECT_EQ(histories.menuState(HistoryField::Programs), (RemoveMenuState{false, false}));

    // Clearing a list while its field shows no text still tells the window.
    editor->setText(Text::ComboBox3, QStringLiteral("/bin/c"));
    histories.add(HistoryField::Programs);
    editor->selectItem(Text::ComboBox3, -1);
    int changes = 0;
    // Connected only after the add and the deselection, so the count covers the clear alone. The
    // text is already blank by then, so the one signal has to come from the list being emptied.
    QObject::connect(editor.get(), &TaskEditor::changed, [&changes] { ++changes; });
    histories.clear(HistoryField::Programs);
    EXPECT_TRUE(editor->task().program.items.isEmpty());
    EXPECT_EQ(changes, 1);
}

// Only an entry picked from the list is chosen: once the text changes in any
// other way, "remove" has nothing to take, so it cannot take the wrong entry.
TEST_F(HistoryTest, EditingOrLoadingTheTextLeavesNoEntryChosen)
{
    // This leaves /bin/b at index 0 and /bin/a at index 1. The edits below count on that order, as
    // one of them types exactly the text of entry 1.
    for (const char* p : {"/bin/a", "/bin/b"}) {
        editor->setText(Text::ComboBox3, QLatin1String(p));
        histories.add(HistoryField::Programs);
    }
    const QStringList both{QStringLiteral("/bin/b"), QStringLiteral("/bin/a")};
    // The name labels a failure through SCOPED_TRACE, and the function makes one change to the
    // text of a field whose entry is chosen.
    struct Edit {
        const char* name;
        std::function<void()> change;
    };
    // The cases cover both setTypedText and setText. Retyping /bin/a leaves the text equal to
    // entry 1, so comparing old and new text would not be enough to decide that the choice is
    // gone.
    const Edit edits[] = {
        {"typing", [&] { editor->setTypedText(Text::ComboBox3, QStringLiteral("/bin/a2")); }},
        {"clearing", [&] { editor->setTypedText(Text::ComboBox3, QString()); }},
        {"typing the same text again", [&] { editor->setTypedText(Text::ComboBox3, QStringLiteral("/bin/a")); }},
        {"a text set for the user", [&] { editor->setText(Text::ComboBox3, QStringLiteral("/usr/bin/x")); }},
    };
    for (const Edit& e : edits) {
        SCOPED_TRACE(e.name);
        // Chosen afresh in each round, because the previous edit left the selection at -1. The
        // assertion after it proves that remove was on offer before the edit.
        editor->selectItem(Text::ComboBox3, 1);
        ASSERT_TRUE(histories.menuState(HistoryField::Programs).removeEnabled);
        e.change();
        EXPECT_EQ(editor->task().program.selected, -1);
        EXPECT_EQ(histories.menuState(HistoryField::Programs), (RemoveMenuState{false, true}));
        // With nothing chosen, remove must leave both the list in memory and the file as they
        // were.
        histories.remove(HistoryField::Programs);
        EXPECT_EQ(editor->task().program.items, both);
        EXPECT_EQ(readFile(QStringLiteral("000012.cfg")), both);
    }

    // With a single entry that is no longer chosen, the menu offers clear, not remove.
    editor->setText(Text::ComboBox4, QStringLiteral("Tea"));
    histories.add(HistoryField::Messages);
    // Adding had chosen "Tea" at index 0. One more typed character drops that choice, while the
    // entry stays in the list.
    editor->setTypedText(Text::ComboBox4, QStringLiteral("Tea!"));
    EXPECT_EQ(histories.menuState(HistoryField::Messages), (RemoveMenuState{false, true}));

    // Loading a task, even one that leaves a field's text as it was.
    editor->checkAction(Action::Screenshot);
    editor->setText(Text::ComboBox7, QStringLiteral("/shots/"));
    histories.add(HistoryField::Screenshots);
    editor->checkAction(Action::RunProgram);
    editor->setText(Text::ComboBox3, QStringLiteral("/bin/a"));
    ASSERT_TRUE(WriteTaskFile(path(QStringLiteral("s.sch")), editor->task()));
    // Entry 1 is /bin/a, the same text that was just saved. Loading therefore does not alter the
    // field's text, and the choice must still be dropped.
    editor->selectItem(Text::ComboBox3, 1);
    // The choice made by the add above has survived the switch to another action, so the final
    // loop has something to see reset here.
    ASSERT_EQ(editor->task().screenshotPath.selected, 0);
    ASSERT_TRUE(ApplyTaskFile(*editor, path(QStringLiteral("s.sch")), false).ok());
    EXPECT_EQ(editor->task().program.text, QStringLiteral("/bin/a"));
    EXPECT_EQ(editor->task().screenshotPath.text, QStringLiteral("/shots/"));
    // Fields that the loaded action does not use are checked too, since a stale choice there would
    // let remove take an entry later.
    for (const Field* f : {&editor->task().program, &editor->task().screenshotPath, &editor->task().message,
                           &editor->task().soundFile})
        EXPECT_EQ(f->selected, -1);
}

// With the box ticked the list comes from 000014.cfg, without it from 000015.cfg.
TEST_F(HistoryTest, ScreenshotListFollowsTheOneFileModeHoweverItChanges)
{
    writeFile(QStringLiteral("000014.cfg"), {QStringLiteral("/shots/a.jpg"), QStringLiteral("/shots/b.jpg")});
    editor->checkAction(Action::Screenshot);
    // There is no loadAll call here: ticking the box must itself bring in the two lines of
    // 000014.cfg.
    editor->setChecked(Check::CheckBox10, true);
    EXPECT_EQ(editor->task().screenshotPath.items.size(), 2);
    editor->setText(Text::ComboBox7, QStringLiteral("/typed.jpg"));

    editor->setChecked(Check::CheckBox10, false);
    // 000015.cfg has not been written yet, so the other mode starts with an empty list. The typed
    // path goes as well, as it belonged to the mode just left.
    EXPECT_TRUE(editor->task().screenshotPath.items.isEmpty());
    EXPECT_TRUE(editor->task().screenshotPath.text.isEmpty());
    EXPECT_TRUE(editor->task().screenshotPath.hint.isEmpty());

    // Adding goes to the history of the mode now in force.
    editor->setText(Text::ComboBox7, QStringLiteral("/shots/"));
    histories.add(HistoryField::Screenshots);
    EXPECT_EQ(readFile(QStringLiteral("000015.cfg")), QStringList{QStringLiteral("/shots/")});
    // The two lines are still there, so the add went to the folder history alone.
    EXPECT_EQ(readFile(QStringLiteral("000014.cfg")).size(), 2);

    // A task file that sets the box switches the list too.
    auto other = makeEditor();
    other->checkAction(Action::Screenshot);
    other->setChecked(Check::CheckBox10, true);
    other->setText(Text::ComboBox7, QStringLiteral("/shots/a.jpg"));
    ASSERT_TRUE(WriteTaskFile(path(QStringLiteral("s.sch")), other->task()));
    ASSERT_TRUE(ApplyTaskFile(*editor, path(QStringLiteral("s.sch")), false).ok());
    EXPECT_EQ(editor->task().screenshotPath.items.size(), 2);
    // Unlike a switch made by hand, which blanks the text, loading must end with the path from the
    // task file in place. If the list switch came last and cleared the field, this would fail.
    EXPECT_EQ(editor->task().screenshotPath.text, QStringLiteral("/shots/a.jpg"));
}

TEST_F(HistoryTest, StartUpLoadsEveryListAndUnreadableFilesGiveEmptyLists)
{
    writeFile(QStringLiteral("000010.cfg"), {QStringLiteral("hello")});
    writeFile(QStringLiteral("000015.cfg"), {QStringLiteral("/shots/")});
    // A directory under the history's name makes opening it as a file fail, for reading and later
    // for writing.
    QDir(folder()).mkdir(QStringLiteral("000012.cfg"));
    histories.loadAll();
    EXPECT_EQ(editor->task().message.items, QStringList{QStringLiteral("hello")});
    // Nothing has ticked the box, so the screenshot list comes from 000015.cfg.
    EXPECT_EQ(editor->task().screenshotPath.items, QStringList{QStringLiteral("/shots/")});
    EXPECT_TRUE(editor->task().program.items.isEmpty());

    // A write that fails leaves the list on screen in its new state.
    editor->setText(Text::ComboBox3, QStringLiteral("/bin/x"));
    // The directory still blocks the file, so this add can change the list in memory only.
    histories.add(HistoryField::Programs);
    EXPECT_EQ(editor->task().program.items, QStringList{QStringLiteral("/bin/x")});
}

}  // namespace
}  // namespace zt::task::test
