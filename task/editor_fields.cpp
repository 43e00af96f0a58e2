// The field side of the task editor: texts, their change and pointer
// handling, hints, drop-down lists and the radio buttons of the panels.
#include "i18n/catalogue.h"
#include "task/task_editor.h"
#include "task/task_file_password.h"

namespace zt::task {

namespace {


// Compares with the ASCII range because QChar::isDigit would also accept the digits of other
// scripts.
bool isAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

}  // namespace

// --- Texts -------------------------------------------------------------------

void TaskEditor::setText(Text which, const QString& text)
{
    // An equal text returns before runChange, so the selection, the hint and the invalid mark all
    // stay as they were.
    Field& f = field(which);
    if (f.text == text)
        return;
    // An entry counts as chosen only while the text is the one picked from
    // the list, as a combo box's index is cleared when its text is edited.
    f.selected = -1;
    // Stored before runChange is called, because the handlers there read the new text for the hint
    // and for the password check box.
    f.text = text;
    runChange(which);
}

// Decides per character, not per text. Two fields are restricted: edit_cyklicznie takes digits and
// MaskEdit1 takes password characters; the others take everything.
bool TaskEditor::acceptsTypedCharacter(Text which, QChar c)
{
    if (which == Text::edit_cyklicznie)
        return isAsciiDigit(c);
    // The stored form shifts each character code; only these survive it on one line.
    if (which == Text::MaskEdit1)
        return isPasswordCharacter(c);
    return true;
}

// Refused characters are dropped and the rest is kept, so "1a2" typed into edit_cyklicznie is
// stored as "12". The selection has to be dropped separately: with "12" already stored, typing
// "12x" filters back to "12" and setText returns early without touching it.
void TaskEditor::setTypedText(Text which, const QString& text)
{
    ChangeScope scope(*this);
    // Whatever the text now reads, the user typed it rather than picked it.
    deselectItem(which);
    QString kept;
    kept.reserve(text.size());
    for (QChar c : text) {
        if (acceptsTypedCharacter(which, c))
            kept.append(c);
    }
    // Cut after the filtering, so refused characters do not use up the permitted length.
    if (which == Text::MaskEdit1)
        kept.truncate(kPasswordMaxLength);
    setText(which, kept);
}

// The reaction to a changed text: it refreshes the hint, drops the invalid mark or both. setText
// calls it after a real change; refillAdapterList and the CPU window unit handlers call it
// directly because they bypass setText.
void TaskEditor::runChange(Text which)
{
    ChangeScope scope(*this);
    Field& f = field(which);
    switch (which) {
    case Text::ComboBox2:
        // The sound file and the message clear each other's mark as well as their own, here and
        // under ComboBox4, so editing either field removes the highlight from both.
        record_.soundFile.invalid = false;
        record_.message.invalid = false;
        // Sent on each pass through this branch, so that a preview of the former file does not
        // play on beside the new name.
        Q_EMIT soundPreviewStopRequested();
        f.hint = hintOrFallback(f.text, "001642");
        break;
    case Text::ComboBox3:
        f.invalid = false;
        f.hint = hintOrFallback(f.text, "001634");
        break;
    case Text::ComboBox4:
        f.hint = f.text;
        record_.message.invalid = false;
        record_.soundFile.invalid = false;
        break;
    case Text::ComboBox6:
        f.invalid = false;
        f.hint = f.text;
        break;
    case Text::ComboBox7:
        f.invalid = false;
        f.hint = screenshotHint();
        break;
    case Text::Edit3:
        f.hint = f.text;
        break;
    case Text::Edit6:
        f.hint = hintOrFallback(f.text, "001633");
        break;
    case Text::MaskEdit1:
        // The protection is on exactly while there is a password to ask for.
        setChecked(Check::CheckBox5, !f.text.isEmpty());
        f.invalid = false;
        break;
    default:
        // Edits, spin fields and lists whose only reaction is to drop the
        // highlight that a failed validation left on them.
        f.invalid = false;
        break;
    }
}

// Rebuilds the hint on hover, since selectItem can replace a text without going through runChange.
// The scope is opened with Edit::No because a hint changes here and no value of the task does.
void TaskEditor::mouseEnter(Text which)
{
    ChangeScope scope(*this, Edit::No);
    Field& f = field(which);
    switch (which) {
    case Text::ComboBox2: f.hint = hintOrFallback(f.text, "001642"); break;
    case Text::ComboBox3: f.hint = hintOrFallback(f.text, "001634"); break;
    case Text::ComboBox6:
    case Text::Edit3: f.hint = f.text; break;
    case Text::ComboBox7: f.hint = screenshotHint(); break;
    case Text::Edit6: f.hint = hintOrFallback(f.text, "001633"); break;
    default: break;
    }
}

// A text of blanks only counts as empty and gives the catalogue text. Anything else is returned as
// it stands, with its leading and trailing blanks.
QString TaskEditor::hintOrFallback(const QString& text, const char* fallbackId) const
{
    if (text.trimmed().isEmpty())
        return catalogue_.text(QLatin1String(fallbackId));
    return text;
}

// Shows the path with its placeholders expanded when that service is set, otherwise the raw path.
QString TaskEditor::screenshotHint() const
{
    const QString& path = record_.screenshotPath.text;
    if (path.trimmed().isEmpty())
        return catalogue_.text(QStringLiteral("001643"));
    return services_.expandPlaceholders ? services_.expandPlaceholders(path) : path;
}

// --- Lists -------------------------------------------------------------------

void TaskEditor::selectItem(Text which, int index)
{
    ChangeScope scope(*this);
    Field& f = field(which);
    // The two kinds of bad index differ. With three items, -1 clears both selection and text,
    // while 3 drops the selection but leaves the text standing.
    if (index < 0 || index >= f.items.size()) {
        f.selected = -1;
        if (index < 0)
            f.text.clear();
        return;
    }
    // Selection and text are written together and directly. Going through setText would reset the
    // selection to -1 whenever the text differs.
    f.selected = index;
    f.text = f.items.at(index);
}

// Forgets which entry was picked but keeps the text. Returning before the scope means that nothing
// is opened when there is no selection to drop.
void TaskEditor::deselectItem(Text which)
{
    Field& f = field(which);
    if (f.selected < 0)
        return;
    ChangeScope scope(*this);
    f.selected = -1;
}

// Compares whole entries and takes the first match, so a duplicate further down is never chosen.
// Without a match the text stays, the selection goes and the caller gets false.
bool TaskEditor::selectItemMatching(Text which, const QString& text, Qt::CaseSensitivity cs)
{
    Field& f = field(which);
    for (int i = 0; i < f.items.size(); ++i) {
        if (f.items.at(i).compare(text, cs) == 0) {
            selectItem(which, i);
            return true;
        }
    }
    ChangeScope scope(*this);
    f.selected = -1;
    return false;
}

// Rebuilds the list from the adapters present now and leaves it without a selection; the caller
// has to select one afterwards.
void TaskEditor::refillAdapterList()
{
    ChangeScope scope(*this, Edit::No);
    Field& f = record_.netAdapter;
    f.hint.clear();
    // A fixed list shows no text without a selection, so no earlier adapter
    // can be saved with a task that no longer selects it.
    f.selected = -1;
    f.text.clear();
    f.items.clear();
    // A service that is not set counts as one that found no adapters.
    const QStringList adapters = services_.adapterNames ? services_.adapterNames() : QStringList();
    // The catalogue entry leads the list only when there is an adapter to follow it, so real
    // adapters start at index 1. Two adapters give three entries, none gives an empty list.
    if (!adapters.isEmpty()) {
        f.items.append(catalogue_.text(QStringLiteral("001704")));
        f.items.append(adapters);
    }
    // The text was cleared directly, so the change handling is run by hand; for this field it
    // drops the invalid mark.
    runChange(Text::ComboBox10);
}

// Clearing a drop-down list also clears its text; the first entry is then
// taken so that the field names something that is running right now.
void TaskEditor::fillCloseTargets(const QStringList& names)
{
    Field& f = record_.closeTarget;
    f.items = names;
    f.selected = -1;
    f.text.clear();
    // Names "a" and "b" end as selection 0 with text "a". An empty list ends with selection -1 and
    // an empty text and hint.
    if (f.selected < 0 && !f.items.isEmpty()) {
        f.selected = 0;
        f.text = f.items.first();
    }
    // Set by hand because filling the list does not pass through runChange.
    f.hint = f.text;
}

// Works like fillCloseTargets, on the field of the watched program: the former text is lost even
// when the new list still contains it.
void TaskEditor::fillWatchedPrograms(const QStringList& names)
{
    Field& f = record_.watchedProgram;
    f.items = names;
    f.selected = -1;
    f.text.clear();
    if (f.selected < 0 && !f.items.isEmpty()) {
        f.selected = 0;
        f.text = f.items.first();
    }
    f.hint = f.text;
}

// Without the service the list is empty, and filling a field from it then clears that field.
QStringList TaskEditor::windowTitles() const
{
    return services_.windowTitles ? services_.windowTitles() : QStringList();
}

QStringList TaskEditor::processNames() const
{
    return services_.processNames ? services_.processNames() : QStringList();
}

// --- Radio buttons of the panels ----------------------------------------------

void TaskEditor::setCloseBy(CloseBy by)
{
    // Choosing the current mode again does not rebuild the list, so a typed target survives.
    // SpeedButton19Click is the way to refresh it within the same mode.
    if (record_.closeBy == by)
        return;
    ChangeScope scope(*this);
    record_.closeBy = by;
    if (by == CloseBy::Title)
        RadioButton10Click();
    else if (by == CloseBy::FileName)
        RadioButton12Click();
}

// Also reached without setCloseBy, through the refresh button, so it sets the mode itself instead
// of relying on the caller.
void TaskEditor::RadioButton10Click()
{
    ChangeScope scope(*this);
    record_.closeBy = CloseBy::Title;
    fillCloseTargets(windowTitles());
    record_.closeGracefully.visible = true;
}

void TaskEditor::RadioButton12Click()
{
    ChangeScope scope(*this);
    record_.closeBy = CloseBy::FileName;
    fillCloseTargets(processNames());
    // Ending a process by name never asks its windows, so there is nothing to do gracefully.
    record_.closeGracefully.visible = false;
}

// Refreshes the list by running the handler of the current mode again, which replaces the text
// with the first entry found.
void TaskEditor::SpeedButton19Click()
{
    if (record_.closeBy == CloseBy::Title)
        RadioButton10Click();
    else if (record_.closeBy == CloseBy::FileName)
        RadioButton12Click();
}

// Follows the pattern of setCloseBy: a repeated choice leaves the field alone, a new one replaces
// list and text through the click handler.
void TaskEditor::setWatchBy(WatchBy by)
{
    if (record_.watchBy == by)
        return;
    ChangeScope scope(*this);
    record_.watchBy = by;
    if (by == WatchBy::Title)
        RadioButton22Click();
    else if (by == WatchBy::FileName)
        RadioButton23Click();
}

void TaskEditor::RadioButton22Click()
{
    ChangeScope scope(*this);
    record_.watchBy = WatchBy::Title;
    fillWatchedPrograms(windowTitles());
}

void TaskEditor::RadioButton23Click()
{
    ChangeScope scope(*this);
    record_.watchBy = WatchBy::FileName;
    fillWatchedPrograms(processNames());
}

// Reads the names again for the current mode; whatever the field held gives way to the first
// entry.
void TaskEditor::SpeedButton28Click()
{
    if (record_.watchBy == WatchBy::Title)
        RadioButton22Click();
    else if (record_.watchBy == WatchBy::FileName)
        RadioButton23Click();
}

// The number in Edit2 is not converted with the unit: 30 seconds becomes 30 minutes.
void TaskEditor::setCpuWindowUnit(TimeUnit unit)
{
    if (record_.cpuWindowUnit == unit)
        return;
    ChangeScope scope(*this);
    record_.cpuWindowUnit = unit;
    if (unit == TimeUnit::Seconds)
        RadioButton15Click();
    else if (unit == TimeUnit::Minutes)
        RadioButton16Click();
}

void TaskEditor::RadioButton15Click()
{
    ChangeScope scope(*this);
    record_.cpuWindowUnit = TimeUnit::Seconds;
    record_.cpuWindow.hint = QStringLiteral("10-9999");
    // The accepted range has just changed with the unit, so a mark left by the former range is
    // dropped.
    runChange(Text::Edit2);
}

void TaskEditor::RadioButton16Click()
{
    ChangeScope scope(*this);
    record_.cpuWindowUnit = TimeUnit::Minutes;
    record_.cpuWindow.hint = QStringLiteral("1-9999");
    runChange(Text::Edit2);
}

void TaskEditor::setWatchIntervalUnit(TimeUnit unit)
{
    if (record_.watchIntervalUnit == unit)
        return;
    ChangeScope scope(*this);
    record_.watchIntervalUnit = unit;
    if (unit == TimeUnit::Seconds)
        RadioButton24Click();
    else if (unit == TimeUnit::Minutes)
        RadioButton25Click();
}

// Switches the unit and the hint that states its range; the number already entered stays as it is.
void TaskEditor::RadioButton24Click()
{
    ChangeScope scope(*this);
    record_.watchIntervalUnit = TimeUnit::Seconds;
    record_.watchInterval.hint = QStringLiteral("[10-9999]");
}

void TaskEditor::RadioButton25Click()
{
    ChangeScope scope(*this);
    record_.watchIntervalUnit = TimeUnit::Minutes;
    record_.watchInterval.hint = QStringLiteral("[1-9999]");
}

void TaskEditor::setCpuCompare(CpuCompare compare)
{
    ChangeScope scope(*this);
    record_.cpuCompare = compare;
}

void TaskEditor::setNetDirection(NetDirection direction)
{
    ChangeScope scope(*this);
    record_.netDirection = direction;
}

void TaskEditor::setNetCompare(NetCompare compare)
{
    ChangeScope scope(*this);
    record_.netCompare = compare;
}

// --- Other controls ------------------------------------------------------------

void TaskEditor::setTime(Picker which, const QTime& time)
{
    TimePicker& p = picker(which);
    // QTime compares milliseconds too, so 00:00:00.000 and 00:00:00.001 count as different times.
    // An equal time leaves the invalid mark in place.
    if (p.time == time)
        return;
    ChangeScope scope(*this);
    p.time = time;
    p.invalid = false;
}

void TaskEditor::setHotKey(std::uint16_t hotKey)
{
    ChangeScope scope(*this);
    record_.hotKey = hotKey;
}

void TaskEditor::setScreenshotQuality(int quality)
{
    ChangeScope scope(*this);
    record_.screenshotQuality = quality;
}

void TaskEditor::setMouseButton(int item)
{
    ChangeScope scope(*this);
    // Items 0 to 3 are kept and everything else becomes -1, so 4 and -7 are both stored as -1.
    record_.mouseButton = item >= 0 && item <= 3 ? item : -1;
}

void TaskEditor::setWindowMode(int item)
{
    ChangeScope scope(*this);
    // The same range rule as for the mouse button: outside 0 to 3 the record holds -1.
    record_.windowMode = item >= 0 && item <= 3 ? item : -1;
}

// Returns a reference into the record, so callers write straight into the task. Each Text value
// needs its own case, or its edits would land in the message field through the fallback at the
// end.
Field& TaskEditor::field(Text which)
{
    switch (which) {
    case Text::ComboBox2: return record_.soundFile;
    case Text::ComboBox3: return record_.program;
    case Text::ComboBox4: return record_.message;
    case Text::ComboBox6: return record_.closeTarget;
    case Text::ComboBox7: return record_.screenshotPath;
    case Text::ComboBox9: return record_.watchedProgram;
    case Text::ComboBox10: return record_.netAdapter;
    case Text::Edit1: return record_.cpuThreshold;
    case Text::Edit2: return record_.cpuWindow;
    case Text::Edit3: return record_.stopwatchLabel;
    case Text::Edit4: return record_.mouseX;
    case Text::Edit5: return record_.mouseY;
    case Text::Edit6: return record_.programParameters;
    case Text::Edit7: return record_.watchInterval;
    case Text::Edit9: return record_.netWindowMinutes;
    case Text::Edit10: return record_.netRate;
    case Text::edit_cyklicznie: return record_.cyclicValue;
    case Text::SpinEdit1: return record_.stopwatchHours;
    case Text::SpinEdit2: return record_.stopwatchMinutes;
    case Text::SpinEdit3: return record_.stopwatchSeconds;
    case Text::MaskEdit1: return record_.password;
    }
    return record_.message;
}

}  // namespace zt::task
