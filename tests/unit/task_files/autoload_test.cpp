// Start-up autoload of the saved default or last used task, and its menu.
#include "task_test_support.h"

#include "storage/ini_file.h"
#include "task/autoload.h"

namespace zt::task::test {
namespace {

// Runs the start-up autoload against a private folder that holds a choice file, 000002.ini, and up
// to two task files, 000020.cfg (saved default) and 000021.cfg (last used). Each load test writes
// the files for a case, runs AutoloadTask on a fresh editor, and checks the resulting task. The
// first one also checks the menu marks and the reported outcome. The remaining tests go the other
// way: the menu toggles must store what they return, and the two save functions must write the
// same lines as BuildTaskLines.
class AutoloadTest : public TaskTest {
protected:
    void writeTask(const QString& name, const QString& message, bool broken = false)
    {
        auto e = makeEditor();
        e->checkAction(Action::ShowText);
        e->setText(Text::ComboBox4, message);
        QStringList lines = BuildTaskLines(e->task());
        // 000020 is here the key of the window mode line, not the file name. The reader gets to it
        // after the action, so a file without it stops with its message already applied.
        if (broken)
            lines.removeIf([](const QString& l) { return l.startsWith(QLatin1String("000020")); });
        writeFile(name, lines);
    }
    void writeChoice(const char* lines) { writeFile(QStringLiteral("000002.ini"), QString::fromLatin1(lines).split(u'\n')); }
};

TEST_F(AutoloadTest, AppliesTheChosenFilesLastUsedWinning)
{
    // With both choices on, the saved file is applied first and the last used one over it, so
    // "last" remains. When the saved file stops part-way the last used file is not applied, and
    // "saved" remains. A missing saved file also clears its menu mark, while a missing last used
    // file leaves its mark set.
    const struct {
        const char* name;
        const char* ini;  // nullptr: no file
        bool savedFile, lastFile, savedBroken;
        const char* message;
        AutoloadChoice menu;
        TaskFileResult::Outcome outcome;
    } cases[] = {
        {"no choice file", nullptr, true, true, false, "", {false, false}, TaskFileResult::Outcome::Applied},
        {"saved", "[DefaultSettings]\nAutoloadSaved=1", true, true, false, "saved", {false, true}, TaskFileResult::Outcome::Applied},
        {"last used", "[DefaultSettings]\nAutoloadLastUsed=1\nAutoloadSaved=0", true, true, false, "last", {true, false}, TaskFileResult::Outcome::Applied},
        {"both: saved then last used", "[DefaultSettings]\nAutoloadLastUsed=1\nAutoloadSaved=1", true, true, false, "last", {true, true}, TaskFileResult::Outcome::Applied},
        {"saved without its file", "[DefaultSettings]\nAutoloadSaved=1", false, true, false, "", {false, false}, TaskFileResult::Outcome::Applied},
        {"last used without its file", "[DefaultSettings]\nAutoloadLastUsed=1", true, false, false, "", {true, false}, TaskFileResult::Outcome::Applied},
        {"saved file stops part-way", "[DefaultSettings]\nAutoloadLastUsed=1\nAutoloadSaved=1", true, true, true, "saved", {true, true}, TaskFileResult::Outcome::Stopped},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one folder, so files of the case before would otherwise be loaded here;
        // the first case needs the choice file to be absent.
        QFile::remove(path(QStringLiteral("000002.ini")));
        QFile::remove(path(QStringLiteral("000020.cfg")));
        QFile::remove(path(QStringLiteral("000021.cfg")));
        if (c.ini)
            writeChoice(c.ini);
        if (c.savedFile)
            writeTask(QStringLiteral("000020.cfg"), QStringLiteral("saved"), c.savedBroken);
        if (c.lastFile)
            writeTask(QStringLiteral("000021.cfg"), QStringLiteral("last"));

        auto e = makeEditor();
        const AutoloadOutcome out = AutoloadTask(*e, folder());
        EXPECT_EQ(e->task().message.text, QLatin1String(c.message));
        EXPECT_EQ(out.menu, c.menu);
        EXPECT_EQ(out.report.outcome, c.outcome);
    }
}

TEST_F(AutoloadTest, AdapterListIsFilledWhateverTaskIsLoaded)
{
    // The list is filled nowhere else before a NetUsage task is loaded, so a
    // start without one must still leave every adapter to choose from.
    auto netTask = makeEditor();
    netTask->checkCondition(Condition::NetUsage);
    netTask->refillAdapterList();
    // Entry 0 stands for all adapters and the fixture's two follow it, so 2 is wlan0, which cannot
    // be mistaken for the default selection 0.
    netTask->selectItem(Text::ComboBox10, 2);
    writeFile(QStringLiteral("net.cfg"), BuildTaskLines(netTask->task()));

    const struct {
        const char* name;
        const char* ini;
        const char* savedFile;  // nullptr: none
        int selected;
    } cases[] = {
        {"nothing to load", "[DefaultSettings]\nAutoloadSaved=0", nullptr, 0},
        {"saved task without NetUsage", "[DefaultSettings]\nAutoloadSaved=1", "text", 0},
        {"saved task missing", "[DefaultSettings]\nAutoloadSaved=1", nullptr, 0},
        {"saved NetUsage task", "[DefaultSettings]\nAutoloadSaved=1", "net", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Besides clearing the case before, this is needed because QFile::copy does not overwrite
        // an existing file.
        QFile::remove(path(QStringLiteral("000020.cfg")));
        writeChoice(c.ini);
        if (c.savedFile && QByteArray(c.savedFile) == "text")
            writeTask(QStringLiteral("000020.cfg"), QStringLiteral("saved"));
        else if (c.savedFile)
            QFile::copy(path(QStringLiteral("net.cfg")), path(QStringLiteral("000020.cfg")));
        auto e = makeEditor();
        AutoloadTask(*e, folder());
        EXPECT_EQ(e->task().netAdapter.items.size(), 3);
        EXPECT_EQ(e->task().netAdapter.selected, c.selected);
    }
}

TEST_F(AutoloadTest, MenuTogglesExcludeEachOtherAndStoreBoth)
{
    // Created before the first toggle writes anything, so the checks below rely on readInt seeing
    // the current contents of the file.
    const storage::IniFile ini(autoloadChoicePath(folder()));
    // The initialiser order is last used, then saved. A missing key reads as -1 and so counts as
    // off, just like a stored 0.
    auto stored = [&] {
        return AutoloadChoice{ini.readInt(QStringLiteral("DefaultSettings"), QStringLiteral("AutoloadLastUsed"), -1) == 1,
                              ini.readInt(QStringLiteral("DefaultSettings"), QStringLiteral("AutoloadSaved"), -1) == 1};
    };
    AutoloadChoice menu = ToggleAutoloadLastUsed({}, folder());
    EXPECT_EQ(menu, (AutoloadChoice{true, false}));
    EXPECT_EQ(stored(), menu);
    // Switching one choice on switches the other off: {true, false} becomes {false, true}.
    // Toggling the same one again leaves both off.
    menu = ToggleAutoloadSaved(menu, folder());
    EXPECT_EQ(menu, (AutoloadChoice{false, true}));
    EXPECT_EQ(stored(), menu);
    menu = ToggleAutoloadSaved(menu, folder());
    EXPECT_EQ(menu, (AutoloadChoice{false, false}));
    // stored() cannot tell 0 from a missing key, so this checks that switching off writes an
    // explicit 0.
    EXPECT_EQ(ini.readInt(QStringLiteral("DefaultSettings"), QStringLiteral("AutoloadSaved"), -1), 0);
    EXPECT_EQ(readAutoloadChoice(folder()), menu);
}

TEST_F(AutoloadTest, DefaultAndLastUsedFilesCarryTheTaskLines)
{
    auto e = makeEditor();
    e->checkAction(Action::Hibernate);
    ASSERT_TRUE(SaveDefaultTask(e->task(), folder()));
    ASSERT_TRUE(SaveLastUsedTask(e->task(), folder()));
    EXPECT_EQ(readFile(QStringLiteral("000020.cfg")), BuildTaskLines(e->task()));
    EXPECT_EQ(readFile(QStringLiteral("000021.cfg")), BuildTaskLines(e->task()));
    // The folder does not exist, so the save has to report failure through its result.
    EXPECT_FALSE(SaveDefaultTask(e->task(), path(QStringLiteral("no/such/folder"))));
}

}  // namespace
}  // namespace zt::task::test
