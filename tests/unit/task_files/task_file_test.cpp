// Task files: the writer's lines, the reader driving the editor, failures.
#include "task_test_support.h"

#include "task/task_file_password.h"

#include <QFileInfo>

#include <algorithm>
#include <functional>
#include <random>

namespace zt::task::test {
namespace {

// Checks how an editor's task becomes the lines of a .sch file and how such a file is applied back
// to an editor. A line is a six-character key followed directly by its value, and the helpers here
// build, drop or replace lines by that key. Most tests set up a TaskEditor through its setters,
// pass its task to BuildTaskLines or WriteTaskFile, then run ApplyTaskFile on an editor left in a
// different state and compare fields or snapshots. The rest cover unreadable, incomplete and
// foreign files, and the time and password conversions on their own.
QStringList linesOf(std::initializer_list<const char*> lines)
{
    QStringList out;
    for (const char* l : lines)
        out << QString::fromUtf8(l);
    return out;
}

// Drops the lines whose text starts with key, working on its own copy so the caller's list stays
// intact. A plain prefix test is enough because the keys all have six characters: "000001" removes
// "0000011" but not "0000101", whose key is "000010".
QStringList withoutKey(QStringList lines, const char* key)
{
    lines.erase(std::remove_if(lines.begin(), lines.end(),
                               [key](const QString& l) { return l.startsWith(QLatin1String(key)); }),
                lines.end());
    return lines;
}

// Swaps the whole value and keeps the line's place: key "000020" with value "two" gives
// "000020two". If no line has the key, the list comes back unchanged and nothing is added, so a
// test has to start from lines that contain it.
QStringList replacedKey(QStringList lines, const char* key, const QString& value)
{
    for (QString& l : lines) {
        if (l.startsWith(QLatin1String(key)))
            l = QLatin1String(key) + value;
    }
    return lines;
}

class TaskFileTest : public TaskTest {};

// Pins the exact lines and their order for a fresh editor on which just the action and the time
// were set. No condition is checked here, yet "0000101" is expected: key 000010 with value 1,
// followed by the time under key 000011.
TEST_F(TaskFileTest, ShutDownForcedAtHalfPastTenWritesTheLinesInOrder)
{
    auto e = makeEditor();
    e->checkAction(Action::ShutDown);
    // The millisecond part is 1 because parseTimeField returns times with exactly one millisecond.
    // Times given to editors in these tests use the same value, so that a time compares equal
    // after it has been written and read.
    e->setTime(Picker::dt_ogodzinie, QTime(22, 30, 0, 1));
    EXPECT_EQ(BuildTaskLines(e->task()),
              linesOf({"0000011", "0000020", "0000030", "0000101", "00001122:30:00:001", "0000150", "0000160",
                       "0000200", "0000211", "0000300"}));

    // The two trailing options are written exactly while their boxes are set visible.
    e->checkAction(Action::PlaySound);
    // Guards the check below: the last two lines are the trailing options just while both are
    // visible. The ShutDown task above ended at "0000300" without them; for PlaySound they follow
    // as key 000110 with value 0 and key 000111 with value 1.
    ASSERT_TRUE(e->task().quiet.visible && e->task().dailyRepeat.visible);
    e->setChecked(Check::CheckBox17, true);
    const QStringList lines = BuildTaskLines(e->task());
    EXPECT_EQ(lines.mid(lines.size() - 2), linesOf({"0001100", "0001111"}));
}

// Covers values the writer changes on the way out. Key 000004 appears with three meanings, as
// screenshot quality, mouse position and program parameters, so a key can be understood only
// together with the action of its task.
TEST_F(TaskFileTest, WriterSpecialValues)
{
    auto e = makeEditor();
    e->checkAction(Action::Screenshot);
    // Quality 0 is not written as 0 but as 85, giving "000004" + "85". Quality 100 goes out as it
    // is.
    e->setScreenshotQuality(0);
    EXPECT_TRUE(BuildTaskLines(e->task()).contains(QStringLiteral("00000485")));
    e->setScreenshotQuality(100);
    EXPECT_TRUE(BuildTaskLines(e->task()).contains(QStringLiteral("000004100")));

    e->checkAction(Action::MouseClick);
    e->setChecked(Check::CheckBox12, true);
    e->setText(Text::Edit4, QStringLiteral("640"));
    // With CheckBox12 cleared again, the typed 640 is not written. Both coordinates, keys 000004
    // and 000005, get the value 200 instead.
    e->setChecked(Check::CheckBox12, false);
    QStringList lines = BuildTaskLines(e->task());
    EXPECT_TRUE(lines.contains(QStringLiteral("000004200")) && lines.contains(QStringLiteral("000005200")));

    e->checkAction(Action::RunProgram);
    // The outer spaces are trimmed in the file, so "  -x  " becomes "000004-x". The same lines
    // must have no 000017 entry, the key that holds the password, since the password option is off
    // here.
    e->setText(Text::Edit6, QStringLiteral("  -x  "));
    lines = BuildTaskLines(e->task());
    EXPECT_TRUE(lines.contains(QStringLiteral("000004-x")));
    EXPECT_FALSE(std::any_of(lines.begin(), lines.end(), [](const QString& l) { return l.startsWith(QLatin1String("000017")); }));
}

// A task built by clicks, written, and read into an editor that was left in
// another state, ends where the clicks ended.
struct RoundTrip {
    // Becomes part of the generated test's name, so it must be unique in the table and made of
    // letters, digits and underscores, as GoogleTest requires.
    const char* name;
    // Runs on a newly made editor, so an entry sets just what differs from the initial state.
    std::function<void(TaskEditor&)> build;
};

// Gives the condition entries below one simple action in common, so that they differ from one
// another in their condition. It also serves as a table entry by itself.
void showText(TaskEditor& e)
{
    e.checkAction(Action::ShowText);
    e.setText(Text::ComboBox4, QStringLiteral("Time to go"));
}

// One entry for each generated round trip. The position of an entry counts as well:
// LineOrderInTheFileDoesNotMatter picks its task by distance from the end, so adding or moving
// entries near the end changes the task it shuffles.
const RoundTrip kRoundTrips[] = {
    {"ShutDown", [](TaskEditor& e) { e.checkAction(Action::ShutDown); e.setChecked(Check::CheckBox11, true); }},
    {"LogOff", [](TaskEditor& e) { e.checkAction(Action::LogOff); e.setChecked(Check::CheckBox13, true); }},
    {"Restart", [](TaskEditor& e) { e.checkAction(Action::Restart); e.setChecked(Check::CheckBox15, true); }},
    {"Standby", [](TaskEditor& e) { e.checkAction(Action::Standby); }},
    {"Hibernate", [](TaskEditor& e) { e.checkAction(Action::Hibernate); e.setChecked(Check::CheckBox17, true); }},
    {"LockComputer", [](TaskEditor& e) { e.checkAction(Action::LockComputer); }},
    {"ShowText", showText},
    {"PlaySound", [](TaskEditor& e) {
         e.checkAction(Action::PlaySound);
         e.setText(Text::ComboBox2, QStringLiteral("/music/a b.mp3"));
         e.setChecked(Check::CheckBox1, true);
         e.setChecked(Check::CheckBox8, true);
     }},
    {"TextAndSound", [](TaskEditor& e) {
         e.checkAction(Action::TextAndSound);
         e.setText(Text::ComboBox4, QStringLiteral("Tea"));
         e.setText(Text::ComboBox2, QStringLiteral("/music/bell.wav"));
         e.setChecked(Check::CheckBox1, true);
     }},
    {"RunProgram", [](TaskEditor& e) {
         e.checkAction(Action::RunProgram);
         e.setText(Text::ComboBox3, QStringLiteral("/usr/bin/backup"));
         e.setChecked(Check::CheckBox7, true);
         // Spaces and quotes inside the parameters have to survive as one line's value; trimming
         // applies to the ends.
         e.setText(Text::Edit6, QStringLiteral("--all \"x y\""));
     }},
    {"CloseProgramByTitle", [](TaskEditor& e) {
         e.checkAction(Action::CloseProgram);
         e.setCloseBy(CloseBy::Title);
         e.selectItemMatching(Text::ComboBox6, QStringLiteral("Mail Reader"), Qt::CaseSensitive);
         e.setChecked(Check::CheckBox16, true);
     }},
    {"CloseProgramByFileName", [](TaskEditor& e) {
         e.checkAction(Action::CloseProgram);
         e.setCloseBy(CloseBy::FileName);
         // The target is typed here, whereas the entry above selects one from the list, so
         // ComboBox6 is covered for both ways of filling it.
         e.setText(Text::ComboBox6, QStringLiteral("not-running"));
     }},
    {"ScreensaverOff", [](TaskEditor& e) { e.checkAction(Action::ScreensaverOff); }},
    {"KeyPress", [](TaskEditor& e) { e.checkAction(Action::KeyPress); e.setHotKey(0x4000 | 0x2000 | 0x41); }},
    {"Stopwatch", [](TaskEditor& e) {
         e.checkAction(Action::Stopwatch);
         e.setText(Text::Edit3, QStringLiteral("Eggs"));
         e.setChecked(Check::CheckBox9, true);
         // Three different numbers, so that two fields swapped by the writer or the reader would
         // show in the comparison.
         e.setText(Text::SpinEdit1, QStringLiteral("1"));
         e.setText(Text::SpinEdit2, QStringLiteral("2"));
         e.setText(Text::SpinEdit3, QStringLiteral("3"));
     }},
    {"Screenshot", [](TaskEditor& e) {
         e.checkAction(Action::Screenshot);
         e.setChecked(Check::CheckBox10, true);
         e.setText(Text::ComboBox7, QStringLiteral("/shots/%Y.jpg"));
         // Differs from 85, the value a file without a quality line yields, so a quality lost on
         // the way cannot pass unnoticed.
         e.setScreenshotQuality(42);
     }},
    {"MouseClick", [](TaskEditor& e) {
         e.checkAction(Action::MouseClick);
         e.setMouseButton(3);
         // Needed for the two positions below to reach the file; with the box cleared the writer
         // puts 200 in both places.
         e.setChecked(Check::CheckBox12, true);
         e.setText(Text::Edit4, QStringLiteral("640"));
         e.setText(Text::Edit5, QStringLiteral("480"));
     }},
    {"AtTimeDaily", [](TaskEditor& e) {
         showText(e);
         e.setTime(Picker::dt_ogodzinie, QTime(7, 5, 9, 1));
         e.setChecked(Check::CheckBox17, true);
     }},
    {"AfterDelay", [](TaskEditor& e) {
         showText(e);
         e.checkCondition(Condition::AfterDelay);
         e.setTime(Picker::dt_zaokreslony, QTime(1, 2, 3, 1));
         e.setChecked(Check::CheckBox3, true);
     }},
    {"Cyclic", [](TaskEditor& e) {
         showText(e);
         e.checkCondition(Condition::Cyclic);
         e.setTime(Picker::dt_cyklicznie, QTime(0, 10, 0, 1));
     }},
    {"IdleRepeating", [](TaskEditor& e) {
         showText(e);
         e.checkCondition(Condition::IdleRepeating);
         e.setTime(Picker::dt_bezczynnosc, QTime(0, 20, 0, 1));
     }},
    {"AfterIdle", [](TaskEditor& e) {
         showText(e);
         e.checkCondition(Condition::AfterIdle);
         e.setTime(Picker::dt_po_bezczynnosci, QTime(2, 0, 0, 1));
     }},
    {"CpuUsage", [](TaskEditor& e) {
         showText(e);
         e.checkCondition(Condition::CpuUsage);
         e.setCpuCompare(CpuCompare::Above);
         e.setText(Text::Edit1, QStringLiteral("80"));
         e.setText(Text::Edit2, QStringLiteral("5"));
         e.setCpuWindowUnit(TimeUnit::Minutes);
         e.setChecked(Check::CheckBox6, true);
     }},
    {"AfterProgramEnds", [](TaskEditor& e) {
         e.checkAction(Action::Hibernate);
         e.checkCondition(Condition::AfterProgramEnds);
         e.setWatchBy(WatchBy::FileName);
         e.setText(Text::ComboBox9, QStringLiteral("mailer"));
         e.setText(Text::Edit7, QStringLiteral("30"));
         e.setWatchIntervalUnit(TimeUnit::Seconds);
         e.setChecked(Check::CheckBox18, true);
     }},
    {"NetUsage", [](TaskEditor& e) {
         showText(e);
         e.checkCondition(Condition::NetUsage);
         // selectItem chooses by position, so the list has to be filled before entry 2 can be
         // selected.
         e.refillAdapterList();
         e.selectItem(Text::ComboBox10, 2);
         e.setNetDirection(NetDirection::Total);
         e.setNetCompare(NetCompare::Above);
         e.setText(Text::Edit10, QStringLiteral("300"));
         e.setText(Text::Edit9, QStringLiteral("7"));
         e.setChecked(Check::CheckBox20, true);
     }},
    {"ExtrasWithPassword", [](TaskEditor& e) {
         e.checkAction(Action::LockComputer);
         e.setChecked(Check::CheckBox4, true);
         e.setChecked(Check::CheckBox5, true);
         // Exactly ten characters, the longest password the field accepts, and it holds both ends
         // of the accepted range, the space (32) and the tilde (126).
         e.setText(Text::MaskEdit1, QStringLiteral("a b~!Z09$%"));
         e.setWindowMode(2);
         e.setChecked(Check::CheckBox2, false);
         e.setChecked(Check::CheckBox3, true);
     }},
};

// TaskTest supplies the folder and the editors, and WithParamInterface supplies GetParam(), which
// TEST_P needs.
class TaskFileRoundTrip : public TaskTest, public ::testing::WithParamInterface<RoundTrip> {};

// Builds a task in one editor, writes it, loads it into a second one and expects both to match.
// The target starts with another action, condition, password and window mode, so a field the
// reader skipped would keep its old value and show up as a difference.
TEST_P(TaskFileRoundTrip, LoadedTaskMatchesTheClickedOne)
{
    auto source = makeEditor();
    GetParam().build(*source);
    ASSERT_TRUE(WriteTaskFile(path(QStringLiteral("task.sch")), source->task()));

    // A target in a quite different state: every field of the file has to land.
    auto target = makeEditor();
    target->checkAction(Action::RunProgram);
    target->setText(Text::ComboBox3, QStringLiteral("/bin/other"));
    target->setChecked(Check::CheckBox7, true);
    target->checkCondition(Condition::NetUsage);
    target->refillAdapterList();
    target->selectItem(Text::ComboBox10, 1);
    target->setChecked(Check::CheckBox20, true);
    target->setChecked(Check::CheckBox4, true);
    target->setChecked(Check::CheckBox5, true);
    target->setText(Text::MaskEdit1, QStringLiteral("old"));
    target->setWindowMode(3);

    // Puts a refusal in place before loading, so that the last check can show that the load
    // removed it.
    target->refuse({{QStringLiteral("ComboBox4"), QStringLiteral("002150")}});
    int changes = 0;
    // Connected after the target has been prepared, so the signals of that setup are not counted
    // and the expected 1 belongs to ApplyTaskFile alone.
    QObject::connect(target.get(), &TaskEditor::changed, target.get(), [&] { ++changes; });
    const TaskFileResult result = ApplyTaskFile(*target, path(QStringLiteral("task.sch")), true);
    ASSERT_TRUE(result.ok()) << result.message.toStdString();
    EXPECT_EQ(EditorSnapshot(*target), EditorSnapshot(*source));
    EXPECT_EQ(target->task().password.text, source->task().password.text);
    EXPECT_EQ(changes, 1) << "the window refreshes once, from the loaded task";
    EXPECT_TRUE(target->state().refusals.isEmpty()) << "a loaded task ends what a refusal said";
}

INSTANTIATE_TEST_SUITE_P(EveryActionAndCondition, TaskFileRoundTrip, ::testing::ValuesIn(kRoundTrips),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(TaskFileTest, LineOrderInTheFileDoesNotMatter)
{
    auto source = makeEditor();
    kRoundTrips[std::size(kRoundTrips) - 3].build(*source);  // CpuUsage
    QStringList lines = BuildTaskLines(source->task());
    // The fixed seed keeps the shuffled order the same from run to run, so a failure can be
    // repeated.
    std::shuffle(lines.begin(), lines.end(), std::mt19937(7));
    writeFile(QStringLiteral("shuffled.sch"), lines);
    auto target = makeEditor();
    ASSERT_TRUE(ApplyTaskFile(*target, path(QStringLiteral("shuffled.sch")), false).ok());
    EXPECT_EQ(EditorSnapshot(*target), EditorSnapshot(*source));
}

TEST_F(TaskFileTest, OptionalKeysKeepOrDefaultTheirFields)
{
    // AtTime without the daily repeat: CheckBox17 unchecked.
    auto e = makeEditor();
    e->checkAction(Action::PlaySound);
    // The box is checked in the same editor that then loads the file, so a cleared box afterwards
    // can come only from the default for the missing 000111 line.
    e->setChecked(Check::CheckBox17, true);
    writeFile(QStringLiteral("a.sch"), withoutKey(BuildTaskLines(e->task()), "000111"));
    ASSERT_TRUE(ApplyTaskFile(*e, path(QStringLiteral("a.sch")), false).ok());
    EXPECT_FALSE(e->task().dailyRepeat.checked);

    // RunProgram without "000003" leaves CheckBox7 and Edit6 alone, even with "000004".
    auto written = makeEditor();
    written->checkAction(Action::RunProgram);
    written->setText(Text::Edit6, QStringLiteral("--from-file"));
    // The file still carries "000004--from-file". Since 000003 is gone, the reader must not use
    // it, and the "--kept" typed below stays.
    writeFile(QStringLiteral("b.sch"), withoutKey(BuildTaskLines(written->task()), "000003"));
    e->checkAction(Action::RunProgram);
    e->setChecked(Check::CheckBox7, true);
    e->setText(Text::Edit6, QStringLiteral("--kept"));
    ASSERT_TRUE(ApplyTaskFile(*e, path(QStringLiteral("b.sch")), false).ok());
    EXPECT_TRUE(e->task().bringToFront.checked);
    EXPECT_EQ(e->task().programParameters.text, QStringLiteral("--kept"));

    // Screenshot without a quality gets 85.
    written->checkAction(Action::Screenshot);
    // Stored as 40 and then cut from the file, so the expected 85 comes from neither the file nor
    // an earlier setting made here.
    written->setScreenshotQuality(40);
    writeFile(QStringLiteral("c.sch"), withoutKey(BuildTaskLines(written->task()), "000004"));
    ASSERT_TRUE(ApplyTaskFile(*e, path(QStringLiteral("c.sch")), false).ok());
    EXPECT_EQ(e->task().screenshotQuality, 85);
}

TEST_F(TaskFileTest, ListEntriesAreMatchedAsTheirControlsDo)
{
    auto written = makeEditor();
    written->checkAction(Action::CloseProgram);
    // Spelled in another case than the list entry. After loading, entry 1 is selected and the text
    // is the list's own spelling, "Mail Reader".
    written->setText(Text::ComboBox6, QStringLiteral("mail READER"));
    written->checkCondition(Condition::NetUsage);
    written->refillAdapterList();
    written->selectItem(Text::ComboBox10, 0);
    const QStringList lines = BuildTaskLines(written->task());
    // Entry 0 of the adapter list is stored as the value "0". With this condition key 000011 holds
    // the adapter, while with a time condition it holds the time.
    ASSERT_TRUE(lines.contains(QStringLiteral("0000110")));

    // The close target matches an entry without regard to case and selects it.
    auto e = makeEditor();
    writeFile(QStringLiteral("all.sch"), lines);
    ASSERT_TRUE(ApplyTaskFile(*e, path(QStringLiteral("all.sch")), false).ok());
    EXPECT_EQ(e->task().closeTarget.selected, 1);
    EXPECT_EQ(e->task().closeTarget.text, QStringLiteral("Mail Reader"));
    EXPECT_EQ(e->task().netAdapter.selected, 0);

    // An adapter that is not present leaves the list without a selection.
    writeFile(QStringLiteral("gone.sch"), replacedKey(lines, "000011", QStringLiteral("ppp9")));
    ASSERT_TRUE(ApplyTaskFile(*e, path(QStringLiteral("gone.sch")), false).ok());
    EXPECT_EQ(e->task().netAdapter.selected, -1);
    EXPECT_TRUE(e->task().netAdapter.hint.isEmpty());
    writeFile(QStringLiteral("wlan.sch"), replacedKey(lines, "000011", QStringLiteral("wlan0")));
    // Selecting a real adapter first gives the second load of gone.sch something to clear;
    // otherwise an adapter left behind could not be noticed. The final line is then the bare key
    // "000011" with an empty value.
    ASSERT_TRUE(ApplyTaskFile(*e, path(QStringLiteral("wlan.sch")), false).ok());
    EXPECT_EQ(e->task().netAdapter.selected, 2);
    EXPECT_EQ(e->task().netAdapter.hint, QStringLiteral("wlan0"));

    // Nothing of the adapter chosen before stays behind to be saved again.
    ASSERT_TRUE(ApplyTaskFile(*e, path(QStringLiteral("gone.sch")), false).ok());
    EXPECT_EQ(e->task().netAdapter.selected, -1);
    EXPECT_TRUE(e->task().netAdapter.text.isEmpty());
    EXPECT_TRUE(BuildTaskLines(e->task()).contains(QStringLiteral("000011")));
}

TEST_F(TaskFileTest, ReadsAFileMadeOnWindows)
{
    // ANSI code page, CR LF, lines in no particular order.
    auto e = makeEditor();
    const TaskFileResult r = ApplyTaskFile(*e, QStringLiteral(ZT_FIXTURES_DIR "/task/windows_made.sch"), true);
    ASSERT_TRUE(r.ok()) << r.message.toStdString();
    EXPECT_EQ(e->task().action, Action::ShowText);
    // Letters outside ASCII reveal a wrong code page, which would turn them into other characters.
    // The escapes keep the expected text independent of the encoding of this source.
    EXPECT_EQ(e->task().message.text, QStringLiteral("Za\u017C\u00F3\u0142\u0107 g\u0119\u015Bl\u0105 ja\u017A\u0144"));
    EXPECT_EQ(e->task().atTime.time, QTime(9, 15, 0, 1));
    EXPECT_EQ(e->task().password.text, QStringLiteral("tajne"));
    EXPECT_EQ(e->task().windowMode, 2);
}

// Hours, minutes and seconds are read from fixed positions, two digits each. In "7:05:09:000" the
// colon stands where the second hour digit belongs, so it is rejected, while "23:59:59" passes
// without milliseconds. Milliseconds are written but not restored: "07:05:09:250" reads back as
// 07:05:09 and 1 ms.
TEST(TimeField, ReadsHoursMinutesSecondsAndRebuildsWithOneMillisecond)
{
    EXPECT_EQ(formatTimeField(QTime(7, 5, 9, 250)), QStringLiteral("07:05:09:250"));
    const struct {
        const char* text;
        std::optional<QTime> time;
    } cases[] = {
        {"07:05:09:250", QTime(7, 5, 9, 1)},
        {"23:59:59", QTime(23, 59, 59, 1)},
        {"00.00.00", QTime(0, 0, 0, 1)},  // only the digit positions count
        {"7:05:09:000", std::nullopt},
        {"24:00:00:000", std::nullopt},
        {"12:60:00:000", std::nullopt},
        {"12:3", std::nullopt},
        {"", std::nullopt},
        {"\xd9\xa1\xd9\xa2:00:00", std::nullopt},  // digits of another script
    };
    for (const auto& c : cases)
        EXPECT_EQ(parseTimeField(QString::fromUtf8(c.text)), c.time) << c.text;
}

// A file that stops part-way keeps what was applied before the fault, leaves
// the rest as it was, and tells why.
TEST_F(TaskFileTest, ReadingStopsAtAMissingOrMalformedEntry)
{
    auto source = makeEditor();
    source->checkAction(Action::Stopwatch);
    source->setText(Text::Edit3, QStringLiteral("Eggs"));
    source->setText(Text::SpinEdit1, QStringLiteral("4"));
    source->setTime(Picker::dt_ogodzinie, QTime(6, 0, 0, 1));
    source->setWindowMode(1);
    const QStringList good = BuildTaskLines(source->task());

    const struct {
        const char* name;
        QStringList lines;
        const char* mentions;
        // Say which parts must have been applied when reading stops; the checks at the end of the
        // loop choose the file's value or the editor's earlier one by them.
        bool actionRead, conditionRead;
    } cases[] = {
        {"missing window mode", withoutKey(good, "000020"), "000020", true, true},
        {"window mode not a number", replacedKey(good, "000020", QStringLiteral("two")), "two", true, true},
        {"stopwatch minutes not a number", replacedKey(good, "000005", QStringLiteral("5m")), "000005", true, false},
        {"single hour digit", replacedKey(good, "000011", QStringLiteral("6:00:00:001")), "000011", true, false},
        {"missing action", withoutKey(good, "000001"), "000001", false, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        auto e = makeEditor();
        e->setWindowMode(3);
        e->setTime(Picker::dt_ogodzinie, QTime(1, 1, 1, 1));
        writeFile(QStringLiteral("bad.sch"), c.lines);
        const TaskFileResult r = ApplyTaskFile(*e, path(QStringLiteral("bad.sch")), false);
        EXPECT_EQ(r.outcome, TaskFileResult::Outcome::Stopped);
        EXPECT_TRUE(r.message.contains(QLatin1String(c.mentions))) << r.message.toStdString();
        // A stopped read explains itself in message alone; messageId is used for a file that
        // cannot be read, and then only if the caller asks for it.
        EXPECT_TRUE(r.messageId.isEmpty());
        EXPECT_EQ(e->task().windowMode, 3);
        EXPECT_EQ(e->task().action == Action::Stopwatch, c.actionRead);
        EXPECT_EQ(e->task().stopwatchLabel.text == QStringLiteral("Eggs"), c.actionRead);
        EXPECT_EQ(e->task().stopwatchHours.text == QStringLiteral("4"), c.actionRead);
        EXPECT_EQ(e->task().atTime.time, c.conditionRead ? QTime(6, 0, 0, 1) : QTime(1, 1, 1, 1));
    }
}

// An unknown code, unlike a missing one, does not stop the reader. Action 99 and condition 9 leave
// Hibernate and AfterIdle selected, and the time line is not used, but 000015 and 000020 are still
// applied, giving the screenshot option and window mode 2.
TEST_F(TaskFileTest, UnknownCodesLeaveTheirPartAndTheRestIsRead)
{
    auto e = makeEditor();
    e->checkAction(Action::Hibernate);
    e->checkCondition(Condition::AfterIdle);
    writeFile(QStringLiteral("odd.sch"),
              linesOf({"00000199", "00001009", "00001112:00:00:000", "0000151", "0000160", "0000202", "0000211",
                       "0000300"}));
    ASSERT_TRUE(ApplyTaskFile(*e, path(QStringLiteral("odd.sch")), false).ok());
    EXPECT_EQ(e->task().action, Action::Hibernate);
    EXPECT_EQ(e->task().condition, Condition::AfterIdle);
    EXPECT_TRUE(e->task().preActionScreenshot.checked);
    EXPECT_EQ(e->task().windowMode, 2);
}

TEST_F(TaskFileTest, UnreadableFileFailsAfterClearingTheTextFields)
{
    // A folder bearing a task file's name exists but cannot be read as a file, so the loop covers
    // this failure beside a path that does not exist.
    QDir(folder()).mkdir(QStringLiteral("Old.sch"));
    for (const QString& name : {QStringLiteral("missing.sch"), QStringLiteral("Old.sch")}) {
        auto e = makeEditor();
        e->checkAction(Action::TextAndSound);
        e->setText(Text::ComboBox4, QStringLiteral("msg"));
        e->setText(Text::ComboBox2, QStringLiteral("/a.wav"));
        e->setText(Text::Edit3, QStringLiteral("label"));
        const TaskFileResult quiet = ApplyTaskFile(*e, path(name), false);
        EXPECT_EQ(quiet.outcome, TaskFileResult::Outcome::Unreadable);
        EXPECT_TRUE(quiet.messageId.isEmpty() && quiet.message.isEmpty());
        // The message and the sound file are emptied even though nothing could be read, while the
        // stopwatch label and the action remain. Callers cannot count on an unchanged editor after
        // this failure.
        EXPECT_TRUE(e->task().message.text.isEmpty());
        EXPECT_TRUE(e->task().soundFile.text.isEmpty());
        EXPECT_EQ(e->task().stopwatchLabel.text, QStringLiteral("label"));
        EXPECT_EQ(e->task().action, Action::TextAndSound);
        // The last argument decides whether the failure is reported: true yields the message id,
        // false leaves both message fields empty.
        EXPECT_EQ(ApplyTaskFile(*e, path(name), true).messageId, QStringLiteral("001099"));
    }
}

// Storing moves each character up by one, so 32..126 becomes 33..127. No stored character can then
// be a line break, which would split the entry in two.
TEST(PasswordShift, EveryAcceptedCharacterStaysOnOneLineAndComesBack)
{
    QString all;
    for (char16_t c = 32; c <= 126; ++c)
        all.append(QChar(c));
    const QString stored = scramblePassword(all);
    ASSERT_EQ(stored.size(), all.size());
    for (QChar c : stored) {
        EXPECT_TRUE(c.unicode() >= 33 && c.unicode() <= 127) << int(c.unicode());
    }
    EXPECT_EQ(unscramblePassword(stored), all);
    // Wrapping within 0..255, for stored values that did not come from the field.
    EXPECT_EQ(unscramblePassword(QString(QChar(0))), QString(QChar(255)));

    // The tab, the delete character and the accented letter are dropped first and the rest is cut
    // to ten characters, so "k", "l" and "m" are lost while "j" still fits.
    EXPECT_EQ(acceptedPassword(QStringLiteral("ab\tc\x7f\u00e9defghijklm")), QStringLiteral("abcdefghij"));
    EXPECT_FALSE(isPasswordCharacter(QChar(u'\n')));
}

TEST_F(TaskFileTest, PasswordIsStoredShiftedInAnOwnerOnlyFile)
{
    auto e = makeEditor();
    e->setChecked(Check::CheckBox5, true);
    e->setText(Text::MaskEdit1, QStringLiteral("Se cret~10"));
    ASSERT_TRUE(WriteTaskFile(path(QStringLiteral("p.sch")), e->task()));
    const QStringList lines = readFile(QStringLiteral("p.sch"));
    // Each character is moved up by one: "S" becomes "T", the space "!", the tilde 0x7F, and "10"
    // turns into "21".
    EXPECT_TRUE(lines.contains(QStringLiteral("000017Tf!dsfu\u007f21")));
    // The mask selects the group and other permission bits; all of them must be clear.
    EXPECT_EQ(QFileInfo(path(QStringLiteral("p.sch"))).permissions() & 0x0077, QFileDevice::Permissions());

    auto other = makeEditor();
    ASSERT_TRUE(ApplyTaskFile(*other, path(QStringLiteral("p.sch")), false).ok());
    EXPECT_TRUE(other->task().passwordOn.checked);
    EXPECT_EQ(other->task().password.text, QStringLiteral("Se cret~10"));

    // Without the password option no password is kept or written.
    e->setChecked(Check::CheckBox5, false);
    ASSERT_TRUE(WriteTaskFile(path(QStringLiteral("p.sch")), e->task()));
    // The receiving editor still holds the password from the first load, so the empty text below
    // shows that loading a task without one clears it.
    ASSERT_TRUE(ApplyTaskFile(*other, path(QStringLiteral("p.sch")), false).ok());
    EXPECT_FALSE(other->task().passwordOn.checked);
    EXPECT_TRUE(other->task().password.text.isEmpty());
}

}  // namespace
}  // namespace zt::task::test
