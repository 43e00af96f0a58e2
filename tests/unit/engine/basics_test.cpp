// The small rules the scheduler is built from: whole numbers, clock formats,
// due times, field validation and the countdown's texts.
#include "engine/clock_formats.h"
#include "engine/countdown_texts.h"
#include "engine/due_time.h"
#include "engine/task_validation.h"
#include "engine/whole_number.h"

#include <gtest/gtest.h>

#include <functional>

namespace zt::engine {
namespace {

// Checks the engine's rules as plain functions, with fixed inputs and no scheduler. Texts typed by
// the user pass through the whole-number parser, whose forms the field validation also accepts;
// due times then turn a task and a moment into seconds, and the text functions turn seconds into
// what the countdown shows. Validation and the due-time calculation both write invalid marks into
// the record they are given, so the tests start from a new record or set the fields anew before
// each step.
TEST(WholeNumber, AcceptsWhatTheFieldsAcceptAndNothingElse)
{
    // A text and its number; an empty optional means that the text is refused.
    struct Case {
        const char* text;
        std::optional<std::int32_t> value;
    };
    // Spaces are allowed in front but not behind, and a sign may stand before a hexadecimal
    // prefix, so "-$10" is -16. Decimal numbers must fit into 32 signed bits. Hexadecimal ones may
    // use all 32 bits and wrap, so $FFFFFFFF is -1, while the 33 bits of $100000000 are refused.
    const Case cases[] = {
        {"42", 42},
        {"  42", 42},
        {"-7", -7},
        {"+7", 7},
        {"$1F", 31},
        {"0x1f", 31},
        {"-$10", -16},
        {"$FFFFFFFF", -1},
        {"2147483647", 2147483647},
        {"-2147483648", INT32_MIN},
        {"2147483648", std::nullopt},
        {"$100000000", std::nullopt},
        {"", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"$", std::nullopt},
        {"42 ", std::nullopt},
        {"4 2", std::nullopt},
        {"12a", std::nullopt},
        {"1.5", std::nullopt},
        {"\u0664\u0662", std::nullopt},  // digits of another script
    };
    for (const Case& c : cases)
        EXPECT_EQ(parseWholeNumber(QString::fromUtf8(c.text)), c.value) << c.text;
}

TEST(ClockFormats, TwentyFourAndTwelveHourForms)
{
    // Five past midnight is the case where the two forms differ most: hour 0 is written 00 in one
    // and 12 AM in the other.
    const QDateTime morning(QDate(2010, 3, 7), QTime(0, 5, 3));
    const QDateTime afternoon(QDate(2010, 3, 7), QTime(13, 7, 9));
    // The first argument selects the twelve-hour form. The locale is fixed to English, so the AM
    // and PM texts do not depend on the machine that runs the test.
    const ClockFormats h24(false, QLocale(QLocale::English));
    const ClockFormats h12(true, QLocale(QLocale::English));

    EXPECT_EQ(h24.shortTime(morning), QStringLiteral("00:05"));
    EXPECT_EQ(h24.longTime(afternoon), QStringLiteral("13:07:09"));
    EXPECT_EQ(h24.fullStamp(afternoon), QStringLiteral("2010-03-07 13:07:09"));
    EXPECT_EQ(h12.shortTime(morning), QStringLiteral("12:05 AM"));
    EXPECT_EQ(h12.longTime(afternoon), QStringLiteral("01:07:09 PM"));
    // The twelve-hour setting changes the time part only; the date keeps its year-month-day order,
    // and the hour keeps its leading zero.
    EXPECT_EQ(h12.fullStamp(afternoon), QStringLiteral("2010-03-07 01:07:09 PM"));
    // Ends in a space, so a time can be appended directly.
    EXPECT_EQ(ClockFormats::datePrefix(afternoon), QStringLiteral("2010-03-07 "));
}

// The target counts as a tenth of a second after its clock time, and parts of a second are
// dropped. Less than one whole second ahead counts as passed, and a passed time gives 86400 less
// the whole seconds since then.
TEST(SecondsUntilClockTime, TodayTomorrowAndTheLastSecond)
{
    const QDate day(2024, 3, 5);
    struct Case {
        QTime now;
        QTime target;
        int expected;
    };
    // For 10:00:05 and a target of 10:00:00 the time passed is 4.9 s, so 86400 - 4 = 86396. Just
    // before midnight the target is looked up on today's date: 00:00:00 passed 86398.9 s ago, and
    // 86400 - 86398 gives 2, though it is really 1.1 s away.
    const Case cases[] = {
        {QTime(10, 0, 0), QTime(10, 0, 2), 2},              // 2.1 s ahead
        {QTime(10, 0, 0), QTime(10, 0, 1), 1},              // 1.1 s ahead: activation refuses it
        {QTime(10, 0, 0, 500), QTime(10, 0, 0), 86400},     // passed 0.4 s ago
        {QTime(10, 0, 0, 50), QTime(10, 0, 0), 86400},      // 50 ms ahead: as good as passed
        {QTime(10, 0, 5), QTime(10, 0, 0), 86396},          // passed 4.9 s ago
        {QTime(23, 0, 0), QTime(22, 59, 0), 86341},         // 59.9 s ago: a day less 59 whole seconds
        {QTime(23, 59, 59), QTime(0, 0, 0), 2},             // tomorrow, 1.1 s ahead, counted from today
        {QTime(8, 0, 0), QTime(23, 0, 0), 15 * 3600},
    };
    for (const Case& c : cases) {
        // UTC keeps a daylight saving change on the test machine from shifting the distances.
        EXPECT_EQ(secondsUntilClockTime(QDateTime(day, c.now, Qt::UTC), c.target), c.expected)
            << c.now.toString().toStdString() << " -> " << c.target.toString().toStdString();
    }
}

// One record is used throughout and each step sets the condition it needs, so values of earlier
// conditions stay in it. That the results still come out right shows that only the fields of the
// current condition are read.
TEST(DueSeconds, ByConditionAndScreensaverAlwaysFifteen)
{
    const QDateTime now(QDate(2024, 3, 5), QTime(10, 0, 0), Qt::UTC);
    task::TaskRecord t;
    t.action = task::Action::ShowText;

    t.condition = task::Condition::AfterDelay;
    // 3600 + 120 + 3 = 3723; the extra millisecond does not count.
    t.delay.time = QTime(1, 2, 3, 1);
    EXPECT_EQ(computeDueSeconds(t, now), 3723);

    t.condition = task::Condition::CpuUsage;
    t.cpuWindow.text = QStringLiteral("9");
    t.cpuWindowUnit = task::TimeUnit::Minutes;
    // The unit is applied to the number: 9 minutes are 540 seconds.
    EXPECT_EQ(computeDueSeconds(t, now), 540);

    t.condition = task::Condition::AfterProgramEnds;
    t.watchInterval.text = QStringLiteral("1");
    t.watchIntervalUnit = task::TimeUnit::Seconds;
    // A value outside its range is marked and still returned, so a caller cannot tell from the
    // seconds alone that the field was refused.
    EXPECT_EQ(computeDueSeconds(t, now), 1);
    EXPECT_TRUE(t.watchInterval.invalid);

    t.condition = task::Condition::NetUsage;
    t.netWindowMinutes.text = QStringLiteral("five");
    // A text that is not a number has no value to return, so the result is 0 along with the mark.
    EXPECT_EQ(computeDueSeconds(t, now), 0);
    EXPECT_TRUE(t.netWindowMinutes.invalid);

    t.action = task::Action::ScreensaverOff;
    // The action is looked at before the condition, so the fixed 15 seconds win over a clock time.
    t.condition = task::Condition::AtTime;
    EXPECT_EQ(computeDueSeconds(t, now), 15);
}

// A task that passes every check; each row breaks one field.
task::TaskRecord validTask()
{
    task::TaskRecord t;
    // Neither this action nor this condition asks for a text field. A row that switches to
    // PlaySound, for example, brings in the rule for the sound file, which is blank by default and
    // so fails without further changes.
    t.action = task::Action::ShutDown;
    t.condition = task::Condition::AfterDelay;
    return t;
}

TEST(ValidateTaskFields, EachRuleMarksItsFieldOnly)
{
    using task::TaskRecord;
    // One row: how to spoil a valid task, and how to recognise that the right field was marked.
    // Some predicates also demand that the neighbouring field stays unmarked.
    struct Case {
        const char* name;
        std::function<void(TaskRecord&)> breakIt;
        std::function<bool(const TaskRecord&)> marked;
    };
    // The rows stand just outside the limits. A mouse position may be 0 to 3000, so 3001 and -1
    // fail; a threshold may be 1 to 100, so 0 and 101 fail. The smallest window depends on its
    // unit: 9 fails in seconds, but passes in minutes further below.
    const Case cases[] = {
        {"ShowText blank message", [](TaskRecord& t) { t.action = task::Action::ShowText; t.message.text = QStringLiteral("  "); },
         [](const TaskRecord& t) { return t.message.invalid; }},
        {"PlaySound blank file", [](TaskRecord& t) { t.action = task::Action::PlaySound; },
         [](const TaskRecord& t) { return t.soundFile.invalid; }},
        {"TextAndSound both blank", [](TaskRecord& t) { t.action = task::Action::TextAndSound; },
         [](const TaskRecord& t) { return t.message.invalid && t.soundFile.invalid; }},
        {"RunProgram blank", [](TaskRecord& t) { t.action = task::Action::RunProgram; t.program.text = QStringLiteral(" "); },
         [](const TaskRecord& t) { return t.program.invalid; }},
        {"CloseProgram empty", [](TaskRecord& t) { t.action = task::Action::CloseProgram; },
         [](const TaskRecord& t) { return t.closeTarget.invalid; }},
        {"Screenshot empty", [](TaskRecord& t) { t.action = task::Action::Screenshot; },
         [](const TaskRecord& t) { return t.screenshotPath.invalid; }},
        {"Cyclic zero", [](TaskRecord& t) { t.condition = task::Condition::Cyclic; t.cyclicValue.text = QStringLiteral("0"); },
         [](const TaskRecord& t) { return t.cyclicValue.invalid; }},
        {"Cyclic empty", [](TaskRecord& t) { t.condition = task::Condition::Cyclic; t.cyclicValue.text.clear(); },
         [](const TaskRecord& t) { return t.cyclicValue.invalid; }},
        {"watched program empty", [](TaskRecord& t) { t.condition = task::Condition::AfterProgramEnds; },
         [](const TaskRecord& t) { return t.watchedProgram.invalid && !t.watchInterval.invalid; }},
        {"check interval not whole", [](TaskRecord& t) {
             t.condition = task::Condition::AfterProgramEnds; t.watchedProgram.text = QStringLiteral("x"); t.watchInterval.text = QStringLiteral("5 "); },
         [](const TaskRecord& t) { return t.watchInterval.invalid; }},
        {"mouse X above 3000", [](TaskRecord& t) {
             t.action = task::Action::MouseClick; t.mouseFixedPoint.checked = true; t.mouseX.text = QStringLiteral("3001"); },
         [](const TaskRecord& t) { return t.mouseX.invalid && !t.mouseY.invalid; }},
        {"mouse Y negative", [](TaskRecord& t) {
             t.action = task::Action::MouseClick; t.mouseFixedPoint.checked = true; t.mouseY.text = QStringLiteral("-1"); },
         [](const TaskRecord& t) { return t.mouseY.invalid; }},
        {"password empty", [](TaskRecord& t) { t.passwordOn.checked = true; },
         [](const TaskRecord& t) { return t.password.invalid; }},
        {"no window mode", [](TaskRecord& t) { t.windowMode = -1; },
         [](const TaskRecord& t) { return t.windowModeInvalid; }},
        {"threshold 0", [](TaskRecord& t) { t.condition = task::Condition::CpuUsage; t.cpuThreshold.text = QStringLiteral("0"); },
         [](const TaskRecord& t) { return t.cpuThreshold.invalid && !t.cpuWindow.invalid; }},
        {"threshold 101", [](TaskRecord& t) { t.condition = task::Condition::CpuUsage; t.cpuThreshold.text = QStringLiteral("101"); },
         [](const TaskRecord& t) { return t.cpuThreshold.invalid; }},
        {"window 9 seconds", [](TaskRecord& t) { t.condition = task::Condition::CpuUsage; t.cpuWindow.text = QStringLiteral("9"); },
         [](const TaskRecord& t) { return t.cpuWindow.invalid; }},
        {"window 10000 minutes", [](TaskRecord& t) {
             t.condition = task::Condition::CpuUsage; t.cpuWindowUnit = task::TimeUnit::Minutes; t.cpuWindow.text = QStringLiteral("10000"); },
         [](const TaskRecord& t) { return t.cpuWindow.invalid; }},
    };
    for (const Case& c : cases) {
        // A new record for each row, so that marks set for one row cannot satisfy the next.
        TaskRecord t = validTask();
        c.breakIt(t);
        EXPECT_FALSE(validateTaskFields(t)) << c.name;
        EXPECT_TRUE(c.marked(t)) << c.name;
    }

    // Fields the rules accept, including the whole-number forms.
    TaskRecord ok = validTask();
    ok.action = task::Action::MouseClick;
    ok.mouseFixedPoint.checked = true;
    // Leading spaces and a hexadecimal form, giving 16. It passes here because the fields use the
    // same number rules as the parser.
    ok.mouseX.text = QStringLiteral("  $10");
    // The upper limit itself is still accepted, as is the 100 of the threshold.
    ok.mouseY.text = QStringLiteral("3000");
    ok.condition = task::Condition::CpuUsage;
    ok.cpuThreshold.text = QStringLiteral("+100");
    ok.cpuWindowUnit = task::TimeUnit::Minutes;
    ok.cpuWindow.text = QStringLiteral("9");
    EXPECT_TRUE(validateTaskFields(ok));
}

// Four fields are broken at once, one for the action, two for the condition and one for the window
// mode. All of them have to be marked in a single pass, so the user does not find the faults one
// after another.
TEST(ValidateTaskFields, EveryCheckRunsWithoutStoppingAtTheFirst)
{
    task::TaskRecord t = validTask();
    t.action = task::Action::RunProgram;
    t.condition = task::Condition::CpuUsage;
    t.cpuThreshold.text = QStringLiteral("x");
    t.cpuWindow.text = QStringLiteral("x");
    t.windowMode = 7;
    // The list is optional: the calls in the test above leave it out and get the result and the
    // marks alone.
    QList<task::Refusal> refusals;
    EXPECT_FALSE(validateTaskFields(t, &refusals));
    EXPECT_TRUE(t.program.invalid);
    EXPECT_TRUE(t.cpuThreshold.invalid);
    EXPECT_TRUE(t.cpuWindow.invalid);
    EXPECT_TRUE(t.windowModeInvalid);
    // Each refused field once, in the order the user should fix them, with
    // what it accepts (the window's unit decides the range it names).
    const QList<task::Refusal> expected{{QStringLiteral("ComboBox3"), QStringLiteral("002153")},
                                        {QStringLiteral("Edit1"), QStringLiteral("002161")},
                                        {QStringLiteral("Edit2"), QStringLiteral("002162")},
                                        {QStringLiteral("ComboBox5"), QStringLiteral("002166")}};
    // The order is compared too, so adding or moving a check in the validation can break this test
    // even if the same fields are marked.
    EXPECT_EQ(refusals, expected);
}

TEST(CountdownTexts, BigTimeAndHeadlineCut)
{
    EXPECT_EQ(formatHms(9), QStringLiteral("00:00:09"));
    // Hours are not wrapped into days, so 25 hours stay 25, and the field grows beyond two digits
    // when needed: 100 hours and 61 seconds become 100:01:01.
    EXPECT_EQ(formatHms(25 * 3600), QStringLiteral("25:00:00"));
    EXPECT_EQ(formatHms(100 * 3600 + 61), QStringLiteral("100:01:01"));
    // Shows the three numbers as they were typed, without carrying over: 75 minutes stay 75 and do
    // not become 01:15:00. Two digits are the minimum width, not a limit.
    EXPECT_EQ(formatTyped(0, 75, 0), QStringLiteral("00:75:00"));
    EXPECT_EQ(formatTyped(0, 100, 7), QStringLiteral("00:100:07"));
    EXPECT_EQ(formatTyped(123456, 5, 59), QStringLiteral("123456:05:59"));

    const QString at44(44, QLatin1Char('a'));
    const QString at45(45, QLatin1Char('a'));
    EXPECT_EQ(cutHeadline(at44), at44);
    // The dots appear from 45 characters on, even when nothing had to be cut off, while 44
    // characters are left alone.
    EXPECT_EQ(cutHeadline(at45), at45 + QStringLiteral("..."));
}

}  // namespace
}  // namespace zt::engine
