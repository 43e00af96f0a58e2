// The scheme list: listing, loading, saving, deleting, the command-line start.
#include "task_test_support.h"

#include "task/scheme_library.h"

#include <QCollator>
#include <QLocale>
#include <algorithm>

namespace zt::task::test {
namespace {

// Runs SchemeLibrary against real .sch files in a Schema folder, with a TaskEditor as the place
// where a chosen scheme ends up. Tests put files on disk, call ListSchemes so that the library
// sees them, act by index or name, then compare three things: the item list with its selection,
// the editor's task and the files left behind. Files written directly stay unknown to the library
// until the next ListSchemes, which also drops the selection. Each written scheme carries its own
// message, and the editor's message therefore tells which file was really loaded.
class SchemeTest : public TaskTest {
protected:
    SchemeTest()
    {
        QDir(folder()).mkdir(QStringLiteral("Schema"));
        editor = makeEditor();
        // The check reads `valid` through `this` at the moment it is called, so a test can switch
        // it off after the library has been built.
        library = std::make_unique<SchemeLibrary>(*editor, catalogue, schema(), [this] { return valid; });
    }

    QString schema() const { return path(QStringLiteral("Schema")); }
    QString schemeFile(const QString& name) const { return schema() + u'/' + name + QStringLiteral(".sch"); }

    // A scheme that shows `message`, so a test can tell which one was loaded.
    void writeScheme(const QString& name, const QString& message)
    {
        // A separate editor builds the file, so the fixture's editor still holds what the test
        // gave it.
        auto e = makeEditor();
        e->checkAction(Action::ShowText);
        e->setText(Text::ComboBox4, message);
        // A failed ASSERT returns from this helper only; the calling test goes on without the
        // file.
        ASSERT_TRUE(WriteTaskFile(schemeFile(name), e->task()));
    }

    // Gives -1 for a name that is not listed. The index holds only for the current list, so look
    // it up again after listing, saving or deleting.
    int indexOf(const QString& name) const { return int(library->items().indexOf(name)); }

    bool valid = true;
    // Declared before the library, which is built on a reference to it, so that the library is
    // destroyed first.
    std::unique_ptr<TaskEditor> editor;
    std::unique_ptr<SchemeLibrary> library;
};

TEST_F(SchemeTest, ListsEverySchEntrySortedWithoutRegardToCase)
{
    writeScheme(QStringLiteral("beta"), QStringLiteral("b"));
    writeScheme(QStringLiteral("Alpha"), QStringLiteral("a"));
    writeScheme(QStringLiteral("Gamma"), QStringLiteral("g"));
    writeFile(QStringLiteral("Schema/notes.txt"), {QStringLiteral("x")});
    // The suffix is matched by exact case: Upper.SCH is no scheme, just as notes.txt is none.
    writeFile(QStringLiteral("Schema/Upper.SCH"), {QStringLiteral("x")});
    // A folder whose name ends in .sch is listed too, although it can never be loaded. The end of
    // this test uses it as the unreadable scheme.
    QDir(schema()).mkdir(QStringLiteral("Old.sch"));
    library->ListSchemes();
    // Comparing plain character codes would put "beta" after "Gamma"; ignoring case puts it
    // between "Alpha" and "Gamma".
    EXPECT_EQ(library->items(), (QStringList{QStringLiteral("Alpha"), QStringLiteral("beta"), QStringLiteral("Gamma"),
                                             QStringLiteral("Old")}));
    EXPECT_EQ(library->selected(), -1);
    // A folder that does not exist gives an empty list, not an error.
    EXPECT_TRUE(listSchemeNames(path(QStringLiteral("missing"))).isEmpty());

    // A name starting with a dot is a scheme like any other: saving one
    // lists and selects it.
    ASSERT_TRUE(library->SaveSchemeFile(QStringLiteral(".late")));
    EXPECT_EQ(library->items().size(), 5);
    EXPECT_EQ(library->selectedName(), QStringLiteral(".late"));
    // Listing again drops the selection that the save made, so the choice below starts from none.
    library->ListSchemes();

    // Choosing the folder changes nothing but the fields cleared first.
    editor->checkAction(Action::PlaySound);
    // The sound file is one of the fields cleared before reading. The action and the repeat mark
    // are not, so after the failed read they must still be as set here.
    editor->setText(Text::ComboBox2, QStringLiteral("/a.wav"));
    editor->setChecked(Check::CheckBox1, true);
    const TaskFileResult r = library->select(indexOf(QStringLiteral("Old")));
    EXPECT_EQ(r.outcome, TaskFileResult::Outcome::Unreadable);
    // Choosing from the list fails without a message id; starting the same kind of scheme by name
    // gives one, as the command-line test shows.
    EXPECT_TRUE(r.messageId.isEmpty());
    EXPECT_EQ(editor->task().action, Action::PlaySound);
    EXPECT_TRUE(editor->task().repeatSound.checked);
    EXPECT_TRUE(editor->task().soundFile.text.isEmpty());
}

TEST_F(SchemeTest, SelectingLoadsTheSchemeAndClearsOldHighlights)
{
    auto e = makeEditor();
    e->checkAction(Action::KeyPress);
    e->setHotKey(0x41);
    ASSERT_TRUE(WriteTaskFile(schemeFile(QStringLiteral("Keys")), e->task()));
    writeScheme(QStringLiteral("Note"), QStringLiteral("hello"));
    library->ListSchemes();

    // The marks are set straight in the record, as if an earlier check had failed. Loading a
    // scheme has to take them away, or they would point at values that are gone.
    editor->record().message.invalid = true;
    editor->record().windowModeInvalid = true;
    ASSERT_TRUE(library->select(indexOf(QStringLiteral("Note"))).ok());
    EXPECT_EQ(editor->task().message.text, QStringLiteral("hello"));
    // The hint has to follow the text, otherwise it would still show the previous scheme's
    // message.
    EXPECT_EQ(editor->task().message.hint, QStringLiteral("hello"));
    EXPECT_FALSE(editor->task().message.invalid);
    EXPECT_FALSE(editor->task().windowModeInvalid);

    ASSERT_TRUE(library->select(indexOf(QStringLiteral("Keys"))).ok());
    EXPECT_EQ(editor->task().hotKey, 0x41);
    // Loading brings the visible fields in line with the action as well: the key press scheme
    // shows these two.
    EXPECT_TRUE(editor->task().endAfterRun.visible);
    EXPECT_TRUE(editor->task().cpuRepeat.visible);
}

TEST_F(SchemeTest, DeletingSelectsTheFollowingOrTheLastScheme)
{
    // The scheme after the deleted one moves into its index and is loaded: deleting Beta at 1
    // brings Gamma to 1. When the deleted one was last there is nothing after it, so the new last
    // one is taken: deleting Gamma at 2 loads Beta at 1.
    const struct {
        std::vector<const char*> schemes;
        const char* deleted;
        const char* loaded;
    } cases[] = {
        {{"Alpha", "Beta", "Gamma"}, "Beta", "Gamma"},
        {{"Alpha", "Beta", "Gamma"}, "Gamma", "Beta"},
        {{"Alpha", "Beta"}, "Alpha", "Beta"},
        {{"Alpha", "Beta"}, "Beta", "Alpha"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deleted);
        // The cases share one folder, so files left by the case before would show up as extra
        // neighbours.
        for (const QString& f : QDir(schema()).entryList(QDir::Files))
            QFile::remove(schema() + u'/' + f);
        for (const char* name : c.schemes)
            writeScheme(QLatin1String(name), QStringLiteral("loaded ") + QLatin1String(name));
        library->ListSchemes();
        // This loads the scheme about to be deleted, so the editor holds its message and the check
        // below passes only if the neighbour is really loaded afterwards.
        library->select(indexOf(QLatin1String(c.deleted)));
        ASSERT_TRUE(library->deleteSelected().ok());
        EXPECT_EQ(library->selectedName(), QLatin1String(c.loaded));
        // The name alone would only prove that the selection moved; the message proves that the
        // file was read too.
        EXPECT_EQ(editor->task().message.text, QStringLiteral("loaded ") + QLatin1String(c.loaded));
        EXPECT_FALSE(QFileInfo::exists(schemeFile(QLatin1String(c.deleted))));
    }

    // The last one: nothing selected, the editor keeps what it had.
    for (const QString& f : QDir(schema()).entryList(QDir::Files))
        QFile::remove(schema() + u'/' + f);
    writeScheme(QStringLiteral("Only"), QStringLiteral("only"));
    library->ListSchemes();
    library->select(0);
    library->deleteSelected();
    EXPECT_TRUE(library->items().isEmpty());
    EXPECT_EQ(library->selected(), -1);
    EXPECT_EQ(editor->task().message.text, QStringLiteral("only"));
}

// Names that differ only in letter case name different files, so they are
// different schemes everywhere: listed apart in a fixed order, saved, selected,
// deleted and started each by its own name.
TEST_F(SchemeTest, NamesDifferingOnlyInCaseAreDifferentSchemes)
{
    const QString lower = QStringLiteral("night");
    const QString upper = QStringLiteral("Night");
    // Reads the message from the file itself, past the library and the editor. The line starts
    // with a six-character code, which mid(6) cuts off; a file without that line gives a null
    // string.
    auto messageIn = [this](const QString& name) {
        for (const QString& line : storage::readLines(schemeFile(name))) {
            if (line.startsWith(QLatin1String("000002")))
                return line.mid(6);
        }
        return QString();
    };
    // Both orders are tried, because a save that ignored case would overwrite or select whichever
    // file was there first.
    for (bool lowerFirst : {true, false}) {
        SCOPED_TRACE(lowerFirst);
        const QString first = lowerFirst ? lower : upper;
        const QString second = lowerFirst ? upper : lower;
        for (const QString& f : QDir(schema()).entryList(QDir::Files))
            QFile::remove(schema() + u'/' + f);
        writeScheme(first, first);
        library->ListSchemes();

        editor->checkAction(Action::ShowText);
        editor->setText(Text::ComboBox4, second);
        ASSERT_TRUE(library->SaveSchemeFile(second));
        // The order does not depend on which file came first: where only case differs, the
        // upper-case letter goes ahead.
        EXPECT_EQ(library->items(), (QStringList{upper, lower}));
        EXPECT_EQ(library->selectedName(), second);

        // Saving again must reach only the selected file; the other one keeps the message it was
        // written with.
        editor->setText(Text::ComboBox4, QStringLiteral("changed"));
        ASSERT_FALSE(library->save().has_value());
        EXPECT_EQ(messageIn(first), first);
        EXPECT_EQ(messageIn(second), QStringLiteral("changed"));

        for (const QString& name : {first, second}) {
            // A fresh variable for each start, since startFromCommandLine takes the argument by
            // reference and empties it.
            QString argument = name + QStringLiteral(".sch");
            library->startFromCommandLine(argument);
            EXPECT_EQ(library->selectedName(), name);
        }

        library->select(indexOf(second));
        ASSERT_TRUE(library->deleteSelected().ok());
        EXPECT_FALSE(QFileInfo::exists(schemeFile(second)));
        EXPECT_EQ(library->items(), QStringList{first});
    }
}

TEST(RemoveMenu, EnablingByEntriesAndSelection)
{
    // The first flag follows the selection. The second needs at least one entry, but is off when
    // the only entry is the selected one: {1, 0} gives {true, false}, while {2, 1} gives both.
    const struct {
        int entries, selected;
        RemoveMenuState state;
    } cases[] = {
        {0, -1, {false, false}}, {1, 0, {true, false}}, {1, -1, {false, true}},
        {2, -1, {false, true}},  {2, 1, {true, true}},  {5, 4, {true, true}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(removeMenuState(c.entries, c.selected), c.state) << c.entries << " " << c.selected;
}

TEST_F(SchemeTest, DeleteAllReportsTheFilesThatStayed)
{
    writeScheme(QStringLiteral("Alpha"), QStringLiteral("a"));
    writeScheme(QStringLiteral("Beta"), QStringLiteral("b"));
    // A folder cannot be removed as a file, not even by root.
    QDir(schema()).mkpath(QStringLiteral("X.sch/inner"));
    library->ListSchemes();
    // Index 0 is Alpha, so there is a selection for deleteAll to drop.
    library->select(0);
    // The library only returns the question and deletes nothing yet; deleteAll is a separate call
    // for after the answer.
    const SchemeMessage question = library->deleteAllQuestion();
    EXPECT_EQ(question.text, QStringLiteral("[001053]"));
    EXPECT_EQ(question.caption, QStringLiteral("[001052]"));
    EXPECT_EQ(question.icon, SchemeMessage::Icon::Information);
    EXPECT_EQ(question.buttons, SchemeMessage::Buttons::YesNo);

    const std::optional<SchemeMessage> error = library->deleteAll();
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->text, QStringLiteral("[001050]"));
    EXPECT_EQ(error->caption, QStringLiteral("[001051]"));
    // After a partial failure the list shows what is still on disk, and nothing is selected even
    // though an entry remains.
    EXPECT_EQ(library->items(), QStringList{QStringLiteral("X")});
    EXPECT_EQ(library->selected(), -1);

    // With the folder gone, all that is left can be removed as a file, and deleteAll returns no
    // message.
    QDir(schema() + QStringLiteral("/X.sch")).removeRecursively();
    writeScheme(QStringLiteral("Gamma"), QStringLiteral("g"));
    library->ListSchemes();
    EXPECT_FALSE(library->deleteAll().has_value());
    EXPECT_TRUE(library->items().isEmpty());
}

TEST_F(SchemeTest, SaveAsWritesIntoTheSchemaFolderAndKeepsTheEditor)
{
    QDir(folder()).mkdir(QStringLiteral("elsewhere"));
    editor->checkAction(Action::RunProgram);
    editor->setText(Text::ComboBox3, QStringLiteral("/usr/bin/backup"));
    editor->checkCondition(Condition::AfterDelay);
    // Taken before the save, it serves twice: the editor must still equal it, and the file must
    // hold exactly its lines.
    const EditorSnapshot before(*editor);

    library->ListSchemes();
    // With nothing selected there is no file to save over, so the button leads straight to
    // choosing a name.
    ASSERT_EQ(library->saveButton(), SchemeLibrary::SaveStep::ShowSaveAs);
    EXPECT_EQ(library->saveAsFolder(), schema() + u'/');
    // Only the base name of the picked path counts: elsewhere/Night.txt becomes Night.sch in the
    // Schema folder, and nothing is written at the picked place.
    EXPECT_FALSE(library->saveAs(path(QStringLiteral("elsewhere/Night.txt"))).has_value());
    EXPECT_TRUE(QFileInfo::exists(schemeFile(QStringLiteral("Night"))));
    EXPECT_FALSE(QFileInfo::exists(path(QStringLiteral("elsewhere/Night.txt"))));
    EXPECT_EQ(library->selectedName(), QStringLiteral("Night"));
    EXPECT_EQ(EditorSnapshot(*editor), before);
    EXPECT_EQ(storage::readLines(schemeFile(QStringLiteral("Night"))), before.lines);

    // With a scheme selected the save menu offers saving over it.
    ASSERT_EQ(library->saveButton(), SchemeLibrary::SaveStep::ShowSaveMenu);
    EXPECT_EQ(library->saveAsSuggestedName(), QStringLiteral("Night"));
    editor->setText(Text::ComboBox3, QStringLiteral("/usr/bin/other"));
    EXPECT_FALSE(library->save().has_value());
    // The lines are built from the editor as it is now, so this fails if save wrote the older
    // program path.
    EXPECT_EQ(storage::readLines(schemeFile(QStringLiteral("Night"))), BuildTaskLines(editor->task()));
}

TEST_F(SchemeTest, SaveIsRefusedOrReportedWhenItCannotHappen)
{
    // The library asks the check on each press, so the refusal takes effect at once and leaves the
    // folder empty.
    valid = false;
    EXPECT_EQ(library->saveButton(), SchemeLibrary::SaveStep::Refused);
    EXPECT_TRUE(QDir(schema()).isEmpty());

    // Without the folder the scheme cannot be written. The message then names the path the user
    // picked, not the one inside the Schema folder.
    QDir(schema()).removeRecursively();
    const std::optional<SchemeMessage> error = library->saveAs(QStringLiteral("/picked/Night.sch"));
    ASSERT_TRUE(error.has_value());
    EXPECT_EQ(error->caption, QStringLiteral("[000095]"));
    EXPECT_EQ(error->text, QStringLiteral("[000096]\r\r\n/picked/Night.sch"));
}

TEST_F(SchemeTest, CommandLineStartsTheNamedScheme)
{
    writeScheme(QStringLiteral("Night"), QStringLiteral("night"));
    writeScheme(QStringLiteral("Day"), QStringLiteral("day"));
    library->ListSchemes();
    // Both kinds of slash end a folder name, and the .sch suffix may be left out. Case has to
    // match, and another suffix is not cut off, so Night.txt does not find Night.
    const struct {
        const char* argument;
        const char* started;  // nullptr: not found
    } cases[] = {
        {"/any/path/Night.sch", "Night"},
        {"Night", "Night"},
        {"C:\\Tasks\\Night.sch", "Night"},
        {"night.sch", nullptr},
        {"Night.txt", nullptr},
        {"/any/Day.sch.bak", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.argument);
        // A known text before each case: a start that succeeds must replace it, one that fails
        // must leave it.
        editor->setText(Text::ComboBox4, QStringLiteral("before"));
        QString argument = QString::fromUtf8(c.argument);
        const auto outcome = library->startFromCommandLine(argument);
        // The argument is used up whether or not the scheme was found, so it cannot start anything
        // a second time.
        EXPECT_TRUE(argument.isEmpty());
        if (c.started) {
            EXPECT_TRUE(outcome.activate);
            EXPECT_FALSE(outcome.message.has_value());
            EXPECT_EQ(library->selectedName(), QLatin1String(c.started));
            EXPECT_EQ(editor->task().message.text, QStringLiteral("night"));
        } else {
            EXPECT_FALSE(outcome.activate);
            ASSERT_TRUE(outcome.message.has_value());
            EXPECT_EQ(outcome.message->caption, QStringLiteral("[001201]"));
            // The name is worked out from the table again, because `argument` is empty by now.
            EXPECT_EQ(outcome.message->text,
                      QStringLiteral("[001200] '%1' [001202]").arg(commandLineSchemeName(QString::fromUtf8(c.argument))));
            EXPECT_EQ(editor->task().message.text, QStringLiteral("before"));
        }
    }
    EXPECT_EQ(commandLineSchemeName(QStringLiteral("night.sch")), QStringLiteral("night"));

    // Last match wins; an item equal to the whole argument matches too.
    const QStringList items{QStringLiteral("a/b"), QStringLiteral("b"), QStringLiteral("x")};
    EXPECT_EQ(matchCommandLineScheme(items, QStringLiteral("a/b")), 0);
    // Without folder and suffix this is "b", the item at index 1.
    EXPECT_EQ(matchCommandLineScheme(items, QStringLiteral("/q/b.sch")), 1);
    EXPECT_EQ(matchCommandLineScheme({QStringLiteral("b"), QStringLiteral("b")}, QStringLiteral("b.sch")), 1);

    // A scheme that cannot be read is not started with whatever the editor holds.
    QDir(schema()).mkdir(QStringLiteral("Broken.sch"));
    library->ListSchemes();
    QString argument = QStringLiteral("Broken");
    const auto outcome = library->startFromCommandLine(argument);
    EXPECT_FALSE(outcome.activate);
    EXPECT_EQ(outcome.load.messageId, QStringLiteral("001099"));
}

// The list is ordered as the user's language collates, whatever the language,
// without regard to case; names equal but for case in a fixed order.
TEST_F(SchemeTest, ListOrderIsTheCollationOfTheUsersLanguage)
{
    const QStringList names{QStringLiteral("zebra"), QStringLiteral("Zebra"), QStringLiteral("Łódź"),
                            QStringLiteral("lodz"), QStringLiteral("Ärger"), QStringLiteral("arger"),
                            QStringLiteral("night 10"), QStringLiteral("Night 9"), QStringLiteral("night-9"),
                            QStringLiteral("éclair"), QStringLiteral("Eclair"), QStringLiteral("straße"),
                            QStringLiteral("STRASSE"), QStringLiteral("_first"), QStringLiteral("1 one")};
    for (const QString& name : names)
        writeFile(QStringLiteral("Schema/") + name + QStringLiteral(".sch"), {QStringLiteral("x")});
    // A default-constructed QLocale copies the current default. It is put back at the end, since
    // the default belongs to the whole process and other tests would inherit the last language.
    const QLocale saved;
    for (const char* language : {"C", "pl_PL", "de_DE", "en_US", "sv_SE"}) {
        QLocale::setDefault(QLocale(QLatin1String(language)));
        // The braces matter: with round ones this line would declare a function.
        QCollator collator{QLocale()};
        collator.setCaseSensitivity(Qt::CaseInsensitive);
        QStringList expected = names;
        // Names that collate as equal, such as "zebra" and "Zebra", are ordered by character code,
        // so Zebra comes first. std::sort does not keep equal elements in place, so without this
        // the expected order would not be fixed.
        std::sort(expected.begin(), expected.end(), [&collator](const QString& a, const QString& b) {
            const int order = collator.compare(a, b);
            return order != 0 ? order < 0 : a < b;
        });
        EXPECT_EQ(listSchemeNames(schema()), expected) << language;
    }
    QLocale::setDefault(saved);
}

}  // namespace
}  // namespace zt::task::test
