#include "task/task_file.h"

#include "storage/keyed_lines.h"
#include "storage/text_file.h"
#include "task/task_editor.h"
#include "task/task_file_controls.h"
#include "task/task_file_password.h"

namespace zt::task {

namespace {

QString flag(bool on)
{
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Key and value are joined with no separator, so the key's fixed width is what tells them apart:
// key 000002 with value 1 becomes 0000021.
QString line(const char* key, const QString& value)
{
    return QLatin1String(key) + value;
}

// A spin field's value as the control reports it: its number, or 0 when the
// text is not one.
int spinValue(const Field& field)
{
    bool ok = false;
    // toInt also fails on a number too large for an int, so "3000000000" gives 0 just as an empty
    // text does, while " 7 " gives 7.
    const int value = field.text.trimmed().toInt(&ok);
    return ok ? value : 0;
}

// Writes the action code first, because the reader needs it to know what the keys from 000002 on
// stand for. Key 000003, for example, is the sound file for TextAndSound but the repeat flag for
// PlaySound. Actions without settings of their own write the code line alone.
void appendActionLines(QStringList& out, const TaskRecord& t)
{
    out << line("000001", actionCode(t.action));
    switch (t.action) {
    case Action::ShutDown:
        out << line("000002", flag(t.shutdownNoForce.checked)) << line("000003", flag(t.shutdownHiddenOption.checked));
        break;
    case Action::LogOff:
        out << line("000002", flag(t.logoffNoForce.checked));
        break;
    case Action::Restart:
        out << line("000002", flag(t.restartNoForce.checked));
        break;
    case Action::Standby:
    case Action::Hibernate:
    case Action::LockComputer:
    case Action::ScreensaverOff:
        break;
    case Action::ShowText:
        out << line("000002", t.message.text);
        break;
    case Action::PlaySound:
        out << line("000002", t.soundFile.text) << line("000003", flag(t.repeatSound.checked));
        break;
    case Action::TextAndSound:
        out << line("000002", t.message.text) << line("000003", t.soundFile.text)
            << line("000004", flag(t.repeatSound.checked));
        break;
    case Action::RunProgram:
        out << line("000002", t.program.text) << line("000003", flag(t.bringToFront.checked))
            << line("000004", t.programParameters.text.trimmed());
        break;
    case Action::CloseProgram:
        // Only FileName gives 2; a group with no button checked is written as 1 and comes back as
        // Title.
        out << line("000002", t.closeBy == CloseBy::FileName ? QStringLiteral("2") : QStringLiteral("1"))
            << line("000003", t.closeTarget.text) << line("000004", flag(t.closeGracefully.checked));
        break;
    case Action::KeyPress:
        out << line("000002", QString::number(t.hotKey));
        break;
    case Action::Stopwatch:
        out << line("000002", t.stopwatchLabel.text) << line("000003", flag(t.stopwatchStartPaused.checked))
            << line("000004", QString::number(spinValue(t.stopwatchHours)))
            << line("000005", QString::number(spinValue(t.stopwatchMinutes)))
            << line("000006", QString::number(spinValue(t.stopwatchSeconds)));
        break;
    case Action::Screenshot: {
        // A quality outside 1 to 100 is replaced by 85, the same value the reader assumes when key
        // 000004 is absent. So 0 and 101 are both written as 85, while 100 is kept.
        const bool qualityInRange = t.screenshotQuality >= 1 && t.screenshotQuality <= 100;
        out << line("000002", t.screenshotPath.text)
            << line("000003", t.screenshotOneFile.checked ? QStringLiteral("1") : QStringLiteral("2"))
            << line("000004", qualityInRange ? QString::number(t.screenshotQuality) : QStringLiteral("85"));
        break;
    }
    case Action::MouseClick: {
        // Without the fixed point the coordinates in the fields are not stored; both lines are
        // still written, with 200, which is also what the reader puts in the fields in that case.
        const bool fixed = t.mouseFixedPoint.checked;
        out << line("000002", QString::number(t.mouseButton)) << line("000003", flag(fixed))
            << line("000004", fixed ? t.mouseX.text : QStringLiteral("200"))
            << line("000005", fixed ? t.mouseY.text : QStringLiteral("200"));
        break;
    }
    }
}

// Gives the adapter in the form readNetUsage expects: "0" for the first list entry, which stands
// for all adapters, and otherwise the adapter's name. The name is stored rather than its index
// because the list is refilled on loading and positions may differ. With nothing selected, or an
// index beyond the list, the field's text is used.
QString netAdapterValue(const Field& adapter)
{
    if (adapter.selected == 0)
        return QStringLiteral("0");
    if (adapter.selected > 0 && adapter.selected < adapter.items.size())
        return adapter.items.at(adapter.selected);
    return adapter.text;
}

void appendConditionLines(QStringList& out, const TaskRecord& t)
{
    out << line("000010", conditionCode(t.condition));
    // Conditions with a time picker need just the one time line, so they are finished here; the
    // switch below handles the conditions that measure something.
    if (const TimePicker* picker = timePickerOf(t, t.condition)) {
        out << line("000011", formatTimeField(picker->time));
        return;
    }
    switch (t.condition) {
    case Condition::CpuUsage:
        out << line("000011", t.cpuCompare == CpuCompare::Below ? QStringLiteral("1") : QStringLiteral("2"))
            << line("000012", t.cpuThreshold.text) << line("000013", t.cpuWindow.text)
            << line("000014", t.cpuWindowUnit == TimeUnit::Seconds ? QStringLiteral("1") : QStringLiteral("2"))
            << line("000105", flag(t.cpuRepeat.checked));
        break;
    case Condition::AfterProgramEnds:
        out << line("000011", t.watchedProgram.text)
            << line("000012", t.watchBy == WatchBy::Title ? QStringLiteral("1") : QStringLiteral("2"))
            << line("000013", t.watchInterval.text)
            << line("000014", t.watchIntervalUnit == TimeUnit::Seconds ? QStringLiteral("1") : QStringLiteral("2"))
            << line("000105", flag(t.watchRepeat.checked));
        break;
    case Condition::NetUsage: {
        // A direction that is neither Download nor Upload, including no button checked, is written
        // as 3 and read back as Total.
        const QString direction = t.netDirection == NetDirection::Download ? QStringLiteral("1")
                                  : t.netDirection == NetDirection::Upload ? QStringLiteral("2")
                                                                           : QStringLiteral("3");
        // NetUsage has one value more than the other two, which moves its repeat flag to 000106.
        // Key 000105 holds the minutes of the window here, but the repeat flag for CpuUsage and
        // AfterProgramEnds.
        out << line("000011", netAdapterValue(t.netAdapter)) << line("000012", direction)
            << line("000013", t.netCompare == NetCompare::Below ? QStringLiteral("1") : QStringLiteral("2"))
            << line("000014", t.netRate.text) << line("000105", t.netWindowMinutes.text)
            << line("000106", flag(t.netRepeat.checked));
        break;
    }
    default:
        break;
    }
}

// Thrown inside the reader only: the reading stops where a required entry is
// missing or malformed, leaving what was applied so far.
struct StopReading {
    // A sentence fragment that ApplyTaskFile puts after the colon of its message, such as "the
    // entry 000011 is missing".
    QString reason;
};

// Replays the keyed lines into the editor. The editor is held by reference and must outlive the
// reader. Each access to a required key may throw StopReading halfway through a method, so the
// order of the calls also decides what has already been changed when the reading stops.
class TaskFileReader {
public:
    TaskFileReader(TaskEditor& editor, storage::KeyedLines lines)
        : editor_(editor), lines_(std::move(lines))
    {
    }

    void readAction();
    void readCondition();
    void readExtras();

private:
    bool has(const char* key) const { return lines_.contains(QLatin1String(key)); }

    // Access to a required entry: an absent key ends the whole reading. Entries that may be absent
    // have to be tested with has() first.
    QString value(const char* key) const
    {
        const int i = lines_.find(QLatin1String(key));
        if (i < 0)
            throw StopReading{QStringLiteral("the entry %1 is missing").arg(QLatin1String(key))};
        return lines_.values.at(i);
    }

    // Any value other than "1" counts as off, also an empty one, but a missing key still stops the
    // reading.
    bool isOn(const char* key) const { return value(key) == QLatin1String("1"); }

    // The whole value must be a decimal number that fits an int; "12a" or an empty value stops the
    // reading instead of counting as 0.
    int number(const char* key) const
    {
        const QString text = value(key);
        bool ok = false;
        const int n = text.toInt(&ok, 10);
        if (!ok)
            throw StopReading{QStringLiteral("the entry %1 (\"%2\") is not a whole number").arg(QLatin1String(key), text)};
        return n;
    }

    QTime time(const char* key) const
    {
        const QString text = value(key);
        const std::optional<QTime> t = parseTimeField(text);
        if (!t)
            throw StopReading{QStringLiteral("the entry %1 (\"%2\") is not a time").arg(QLatin1String(key), text)};
        return *t;
    }

    void setFlag(Check box, const char* key) { editor_.setChecked(box, isOn(key)); }

    void readCloseProgram();
    void readMouseClick();
    void readNetUsage();

    TaskEditor& editor_;
    storage::KeyedLines lines_;
};

// Checks the action's button and fills in its settings. An unknown action code is not an error:
// the method returns with the action unchanged, and the condition and extras are still read. A
// missing code stops everything.
void TaskFileReader::readAction()
{
    Action action;
    if (!actionFromCode(value("000001"), &action))
        return;
    // checkAction runs the click only if the button was not checked yet. The explicit click makes
    // the action's rules run even when the editor already had this action; otherwise they simply
    // run twice.
    auto checkAndClick = [this](Action a) {
        editor_.checkAction(a);
        editor_.clickAction(a);
    };
    switch (action) {
    case Action::ShutDown:
        checkAndClick(action);
        // Both options are cleared first, so a file without these keys turns them off instead of
        // keeping what the previous task had set.
        editor_.setChecked(Check::CheckBox11, false);
        editor_.setChecked(Check::CheckBox14, false);
        if (has("000002"))
            setFlag(Check::CheckBox11, "000002");
        if (has("000003"))
            setFlag(Check::CheckBox14, "000003");
        break;
    case Action::LogOff:
        checkAndClick(action);
        editor_.setChecked(Check::CheckBox13, false);
        if (has("000002"))
            setFlag(Check::CheckBox13, "000002");
        break;
    case Action::Restart:
        checkAndClick(action);
        editor_.setChecked(Check::CheckBox15, false);
        if (has("000002"))
            setFlag(Check::CheckBox15, "000002");
        break;
    case Action::Standby:
    case Action::Hibernate:
    case Action::LockComputer:
    case Action::ScreensaverOff:
        checkAndClick(action);
        break;
    case Action::ShowText:
        // The text goes in between check and click, so the explicit click runs its rules with the
        // loaded message already in place.
        editor_.checkAction(action);
        editor_.setText(Text::ComboBox4, value("000002"));
        editor_.clickAction(action);
        break;
    case Action::TextAndSound:
        editor_.checkAction(action);
        editor_.setText(Text::ComboBox4, value("000002"));
        // Only the message is set before this click; the sound file and its repeat flag follow it,
        // unlike PlaySound, where both come before the click.
        editor_.clickAction(action);
        editor_.setText(Text::ComboBox2, value("000003"));
        setFlag(Check::CheckBox1, "000004");
        break;
    case Action::PlaySound:
        editor_.checkAction(action);
        editor_.setText(Text::ComboBox2, value("000002"));
        setFlag(Check::CheckBox1, "000003");
        editor_.clickAction(action);
        break;
    case Action::RunProgram:
        editor_.checkAction(action);
        editor_.setText(Text::ComboBox3, value("000002"));
        editor_.clickAction(action);
        // The parameters belong to files that also carry the focus option;
        // older files without it leave both fields alone.
        if (has("000003")) {
            setFlag(Check::CheckBox7, "000003");
            // A file with the focus option but no parameter line keeps whatever Edit6 held before.
            if (has("000004"))
                editor_.setText(Text::Edit6, value("000004"));
        }
        break;
    case Action::CloseProgram:
        checkAndClick(action);
        readCloseProgram();
        break;
    case Action::KeyPress:
        checkAndClick(action);
        // A hot key is 16 bits wide, so only the low 16 bits of the number are kept: 65601 becomes
        // 65.
        editor_.setHotKey(static_cast<std::uint16_t>(number("000002") & 0xFFFF));
        break;
    case Action::Stopwatch:
        checkAndClick(action);
        editor_.setText(Text::Edit3, value("000002"));
        setFlag(Check::CheckBox9, "000003");
        // Going through number() stops the reading on a text that is not a number, and normalises
        // the rest: "05" arrives in the field as "5".
        editor_.setText(Text::SpinEdit1, QString::number(number("000004")));
        editor_.setText(Text::SpinEdit2, QString::number(number("000005")));
        editor_.setText(Text::SpinEdit3, QString::number(number("000006")));
        break;
    case Action::Screenshot:
        checkAndClick(action);
        // The one-file flag comes before the path because changing it makes the window reload the
        // history list of ComboBox7; the path is then set after that reload has been requested.
        // The writer's "2" for the other mode reads as off.
        setFlag(Check::CheckBox10, "000003");
        editor_.setText(Text::ComboBox7, value("000002"));
        editor_.setScreenshotQuality(has("000004") ? number("000004") : 85);
        break;
    case Action::MouseClick:
        checkAndClick(action);
        readMouseClick();
        break;
    }
}

// Restores the mode before the target, since the mode decides which list the target is looked up
// in. With an unknown mode the target is not read at all, but the option in 000004 still is.
void TaskFileReader::readCloseProgram()
{
    const QString by = value("000002");
    const CloseBy closeBy = by == QLatin1String("1") ? CloseBy::Title
                            : by == QLatin1String("2") ? CloseBy::FileName
                                                       : CloseBy::None;
    if (closeBy != CloseBy::None) {
        // setCloseBy runs the click only on a change of mode. The click that follows refills the
        // list in either case, so the target is compared with the windows or processes present
        // now.
        editor_.setCloseBy(closeBy);
        if (closeBy == CloseBy::Title)
            editor_.RadioButton10Click();
        else
            editor_.RadioButton12Click();
        const QString target = value("000003");
        // The old choice is cleared first, so a failed match cannot leave it standing. A target
        // that is not in the list, such as a program not running at the moment, is kept as typed
        // text.
        editor_.selectItem(Text::ComboBox6, -1);
        if (!editor_.selectItemMatching(Text::ComboBox6, target, Qt::CaseInsensitive))
            editor_.setText(Text::ComboBox6, target);
    }
    if (has("000004"))
        setFlag(Check::CheckBox16, "000004");
}

void TaskFileReader::readMouseClick()
{
    const int button = number("000002");
    // The items run from 0 to 3; any other number, such as 4, becomes -1, no choice.
    editor_.setMouseButton(button >= 0 && button <= 3 ? button : -1);
    if (isOn("000003")) {
        editor_.setChecked(Check::CheckBox12, true);
        editor_.setText(Text::Edit4, value("000004"));
        editor_.setText(Text::Edit5, value("000005"));
    } else {
        editor_.setChecked(Check::CheckBox12, false);
        // Coordinates in the file are ignored when the point is not fixed; the fields go back to
        // 200 whatever the lines say.
        editor_.setText(Text::Edit4, QStringLiteral("200"));
        editor_.setText(Text::Edit5, QStringLiteral("200"));
    }
    // The point fields and the fixed-point option are refreshed once more,
    // whatever changed above.
    editor_.runChange(Text::Edit4);
    editor_.runChange(Text::Edit5);
    editor_.CheckBox12Click();
}

void TaskFileReader::readCondition()
{
    const QString code = value("000010");
    // Read before the condition code is looked at, so a file without 000011 stops here even if its
    // code is unknown. With the entry present, an unknown code leaves the condition as it is and
    // the reading goes on to the extras.
    const QString first = value("000011");
    Condition condition;
    if (!conditionFromCode(code, &condition))
        return;
    switch (condition) {
    case Condition::AtTime:
        editor_.checkCondition(condition);
        editor_.setTime(Picker::dt_ogodzinie, time("000011"));
        // The writer stores 000111 only while the daily repeat option is visible, so its absence
        // means off. When present, the flag is set first and the click run again, so that the
        // condition's rules see the loaded flag.
        if (!has("000111")) {
            editor_.setChecked(Check::CheckBox17, false);
        } else {
            setFlag(Check::CheckBox17, "000111");
            editor_.clickCondition(condition);
        }
        break;
    case Condition::AfterDelay:
    case Condition::IdleRepeating:
    case Condition::AfterIdle:
    case Condition::Cyclic:
        editor_.checkCondition(condition);
        // The result of pickerOf is used without a check, so a condition added to this group must
        // have a picker there too.
        editor_.setTime(*pickerOf(condition), time("000011"));
        break;
    case Condition::CpuUsage:
        editor_.checkCondition(condition);
        editor_.setCpuCompare(first == QLatin1String("1") ? CpuCompare::Below : CpuCompare::Above);
        editor_.setText(Text::Edit1, value("000012"));
        editor_.setText(Text::Edit2, value("000013"));
        // Only "1" means seconds; any other value is taken as minutes.
        editor_.setCpuWindowUnit(isOn("000014") ? TimeUnit::Seconds : TimeUnit::Minutes);
        setFlag(Check::CheckBox6, "000105");
        break;
    case Condition::AfterProgramEnds: {
        editor_.checkCondition(condition);
        const QString by = value("000012");
        // An unknown mode leaves the current one checked, and the entries after it are still read.
        if (by == QLatin1String("1"))
            editor_.setWatchBy(WatchBy::Title);
        else if (by == QLatin1String("2"))
            editor_.setWatchBy(WatchBy::FileName);
        editor_.setText(Text::Edit7, value("000013"));
        editor_.setWatchIntervalUnit(isOn("000014") ? TimeUnit::Seconds : TimeUnit::Minutes);
        setFlag(Check::CheckBox18, "000105");
        // The program name is set after setWatchBy, whose click refills the list of this field.
        // The hint is written directly into the record last, so no handler run before it can
        // replace it.
        editor_.setText(Text::ComboBox9, first);
        editor_.record().watchedProgram.hint = first;
        break;
    }
    case Condition::NetUsage:
        editor_.checkCondition(condition);
        readNetUsage();
        break;
    }
}

void TaskFileReader::readNetUsage()
{
    // The list must be rebuilt before the adapter is chosen, because refilling clears the
    // selection and hint.
    editor_.refillAdapterList();
    const QString adapter = value("000011");
    // If the machine has no adapters the list is empty, and index 0 then selects nothing.
    if (adapter == QLatin1String("0"))
        editor_.selectItem(Text::ComboBox10, 0);
    else
        editor_.selectItemMatching(Text::ComboBox10, adapter, Qt::CaseSensitive);
    Field& list = editor_.record().netAdapter;
    // An adapter that is not found by its exact name leaves nothing selected and the hint empty;
    // the stored name is not put into the field as text.
    list.hint = list.selected >= 0 ? list.text : QString();

    const QString direction = value("000012");
    if (direction == QLatin1String("1"))
        editor_.setNetDirection(NetDirection::Download);
    else if (direction == QLatin1String("2"))
        editor_.setNetDirection(NetDirection::Upload);
    else if (direction == QLatin1String("3"))
        editor_.setNetDirection(NetDirection::Total);
    // Unchecking the group first makes the next call a change even if the wanted button was
    // already checked, so its handling runs. CheckBox20 below is cleared before being set for the
    // same reason.
    editor_.setNetCompare(NetCompare::None);
    editor_.setNetCompare(isOn("000013") ? NetCompare::Below : NetCompare::Above);
    editor_.setText(Text::Edit10, value("000014"));
    editor_.setText(Text::Edit9, value("000105"));
    editor_.setChecked(Check::CheckBox20, false);
    if (isOn("000106"))
        editor_.setChecked(Check::CheckBox20, true);
}

// Reads the settings that do not depend on the kind of action or condition. Only 000110 may be
// absent, and 000017 when 000016 is off; a file lacking another of these keys stops at that point.
void TaskFileReader::readExtras()
{
    setFlag(Check::CheckBox4, "000015");
    if (isOn("000016")) {
        editor_.setChecked(Check::CheckBox5, true);
        // The password line exists only when the password is on, so it is read only in this
        // branch; the other branch empties the field.
        editor_.setText(Text::MaskEdit1, unscramblePassword(value("000017")));
    } else {
        editor_.setChecked(Check::CheckBox5, false);
        editor_.setText(Text::MaskEdit1, QString());
    }
    const int mode = number("000020");
    // Window modes outside 0 to 3 become -1, no choice.
    editor_.setWindowMode(mode >= 0 && mode <= 3 ? mode : -1);
    setFlag(Check::CheckBox2, "000021");
    setFlag(Check::CheckBox3, "000030");
    // setChecked runs handling only when the state changes, so the visibility rule is applied
    // explicitly for a file that repeats the current state.
    editor_.reapplyEndAfterRunVisibility();
    // The writer leaves 000110 out while the quiet option is hidden. The check box then keeps its
    // state, and the visibility is worked out again either way.
    if (has("000110"))
        setFlag(Check::CheckBox8, "000110");
    editor_.reapplyQuietVisibility();
}

}  // namespace

// Always gives two digits for hours, minutes and seconds, as in 07:05:00:001, because
// parseTimeField reads by position. An invalid time gives an empty string, which parseTimeField
// rejects.
QString formatTimeField(const QTime& time)
{
    return time.toString(QStringLiteral("hh:mm:ss:zzz"));
}

// Reads two digits each at positions 0, 3 and 6. Separators are not checked, and anything after
// the seconds is ignored: the milliseconds are set to 1, so "07:05:30:250" gives 07:05:30.001.
// "7:05:30" fails because position 1 holds a colon, and "24:00:00" because the hour is out of
// range.
std::optional<QTime> parseTimeField(const QString& text)
{
    auto twoDigits = [&text](qsizetype at) -> int {
        // isDigit also accepts decimal digits of other scripts; the comparison with '9' limits
        // them to ASCII, which the subtraction of '0' below relies on.
        if (text.size() < at + 2 || !text.at(at).isDigit() || !text.at(at + 1).isDigit()
            || text.at(at).unicode() > '9' || text.at(at + 1).unicode() > '9')
            return -1;
        return (text.at(at).unicode() - '0') * 10 + (text.at(at + 1).unicode() - '0');
    };
    const int h = twoDigits(0);
    const int m = twoDigits(3);
    const int s = twoDigits(6);
    if (h < 0 || m < 0 || s < 0 || !QTime::isValid(h, m, s, 1))
        return std::nullopt;
    return QTime(h, m, s, 1);
}

// The quiet and daily repeat flags are stored only while their options are visible, so a hidden
// check mark does not reach the file. The reader treats the gaps differently: without 000111 an
// AtTime task turns the daily repeat off, without 000110 the quiet option keeps its state.
QStringList BuildTaskLines(const TaskRecord& t)
{
    QStringList out;
    appendActionLines(out, t);
    appendConditionLines(out, t);
    out << line("000015", flag(t.preActionScreenshot.checked)) << line("000016", flag(t.passwordOn.checked));
    if (t.passwordOn.checked)
        out << line("000017", scramblePassword(acceptedPassword(t.password.text)));
    out << line("000020", QString::number(t.windowMode)) << line("000021", flag(t.hiddenOption.checked))
        << line("000030", flag(t.endAfterRun.checked));
    if (t.quiet.visible)
        out << line("000110", flag(t.quiet.checked));
    if (t.dailyRepeat.visible)
        out << line("000111", flag(t.dailyRepeat.checked));
    return out;
}

bool WriteTaskFile(const QString& path, const TaskRecord& task)
{
    // With the password on, the lines include the scrambled password, so the file is created for
    // its owner only.
    const auto access = task.passwordOn.checked ? storage::FileAccess::OwnerOnly : storage::FileAccess::Normal;
    return storage::writeLines(path, BuildTaskLines(task), access);
}

namespace {

TaskFileResult applyTaskFileLines(TaskEditor& editor, const QString& path, bool reportErrors)
{
    editor.setText(Text::ComboBox2, QString());
    editor.setText(Text::ComboBox3, QString());
    editor.setText(Text::ComboBox4, QString());
    editor.setText(Text::MaskEdit1, QString());
    // The texts a task brings were not picked from the history lists.
    for (Text list : {Text::ComboBox2, Text::ComboBox3, Text::ComboBox4, Text::ComboBox7})
        editor.deselectItem(list);

    TaskFileResult result;
    bool readable = false;
    const QStringList lines = storage::readLines(path, &readable);
    if (!readable) {
        result.outcome = TaskFileResult::Outcome::Unreadable;
        if (reportErrors)
            result.messageId = QStringLiteral("001099");
        return result;
    }

    TaskFileReader reader(editor, storage::splitKeyedLines(lines, true));
    try {
        reader.readAction();
        reader.readCondition();
        reader.readExtras();
    } catch (const StopReading& stop) {
        result.outcome = TaskFileResult::Outcome::Stopped;
        result.message = QStringLiteral("The task file \"%1\" could not be read to the end: %2.").arg(path, stop.reason);
        return result;
    }
    if (editor.task().action == Action::ScreensaverOff)
        editor.clickAction(Action::ScreensaverOff);
    return result;
}

}  // namespace

TaskFileResult ApplyTaskFile(TaskEditor& editor, const QString& path, bool reportErrors)
{
    // A file runs a handler for nearly every line; the window shows only
    // where they end.
    return editor.asOneChange([&] { return applyTaskFileLines(editor, path, reportErrors); });
}

}  // namespace zt::task
