/*
 * Keeps the drop-down lists of four input fields in step with plain list files. An operation finds
 * the field in the editor's record, changes its items in memory, writes the whole list back to the
 * file named by historyPath and then announces the change through the editor. The screenshot field
 * has two files, and the state of its one-file check box decides which of them is read or written.
 * When that box changes, the editor's signal swaps the list, so that list and file stay matched.
 */
#include "task/history.h"

#include "storage/text_file.h"
#include "task/task_file_controls.h"

namespace zt::task {

namespace {

Text controlOf(HistoryField field)
{
    switch (field) {
    case HistoryField::Messages: return Text::ComboBox4;
    case HistoryField::SoundFiles: return Text::ComboBox2;
    case HistoryField::Programs: return Text::ComboBox3;
    case HistoryField::Screenshots: return Text::ComboBox7;
    }
    return Text::ComboBox4;
}

QStringList readHistory(const QString& path)
{
    // A failed read gives an empty list, even if some lines had already been read.
    bool ok = false;
    QStringList entries = storage::readLines(path, &ok);
    return ok ? entries : QStringList();
}

// Selecting an entry puts it into the field without running its change
// handling, as picking the item index of a combo box does.
void select(Field& field, int index)
{
    // An index outside the list, such as 0 in an empty one, means no selection and an empty text.
    field.selected = index >= 0 && index < field.items.size() ? index : -1;
    field.text = field.selected >= 0 ? field.items.at(field.selected) : QString();
}

}  // namespace

QString historyPath(const QString& configFolder, HistoryField field, bool screenshotOneFile)
{
    const char* name = "000010.cfg";
    switch (field) {
    case HistoryField::Messages: name = "000010.cfg"; break;
    case HistoryField::SoundFiles: name = "000011.cfg"; break;
    case HistoryField::Programs: name = "000012.cfg"; break;
    case HistoryField::Screenshots: name = screenshotOneFile ? "000014.cfg" : "000015.cfg"; break;
    }
    return configFolder + u'/' + QLatin1String(name);
}

void ShowScreenshotHistory(Field& comboBox7, bool oneFileMode, const QString& configFolder)
{
    comboBox7.text.clear();
    comboBox7.hint.clear();
    comboBox7.items = readHistory(historyPath(configFolder, HistoryField::Screenshots, oneFileMode));
    comboBox7.selected = -1;
}

Histories::Histories(TaskEditor& editor, QString configFolder)
    : editor_(editor), configFolder_(std::move(configFolder))
{
    // Every change of CheckBox10, by the user or by a task file being read.
    modeSwitch_ = QObject::connect(&editor_, &TaskEditor::screenshotModeChanged, &editor_, [this](bool oneFile) {
        ShowScreenshotHistory(editor_.record().screenshotPath, oneFile, configFolder_);
    });
}

Histories::~Histories()
{
    // The editor is the connection's context and can outlive this object, so the lambda's captured
    // this must be cut off here.
    QObject::disconnect(modeSwitch_);
}

Field& Histories::fieldOf(HistoryField field)
{
    return task::fieldOf(editor_.record(), controlOf(field));
}

const Field& Histories::fieldOf(HistoryField field) const
{
    return task::fieldOf(editor_.task(), controlOf(field));
}

QString Histories::pathOf(HistoryField field) const
{
    return historyPath(configFolder_, field, editor_.task().screenshotOneFile.checked);
}

void Histories::loadAll()
{
    for (HistoryField f : {HistoryField::Messages, HistoryField::SoundFiles, HistoryField::Programs,
                           HistoryField::Screenshots}) {
        Field& field = fieldOf(f);
        field.items = readHistory(pathOf(f));
        field.selected = -1;
    }
    Q_EMIT editor_.changed();
}

void Histories::add(HistoryField f)
{
    Field& field = fieldOf(f);
    const QString typed = field.text;
    if (typed.trimmed().isEmpty())
        return;
    QStringList entries = field.items;
    // The loop stops at the first match, since add itself never leaves two spellings of a text.
    // Typing A over the list B, a gives A, B: the new spelling replaces the old one.
    for (qsizetype i = 0; i < entries.size(); ++i) {
        if (entries.at(i).compare(typed, Qt::CaseInsensitive) == 0) {
            entries.removeAt(i);
            break;
        }
    }
    entries.prepend(typed);
    storage::writeLines(pathOf(f), entries);
    field.items = entries;
    select(field, 0);
    Q_EMIT editor_.changed();
}

void Histories::remove(HistoryField f)
{
    Field& field = fieldOf(f);
    if (field.selected < 0 || field.selected >= field.items.size())
        return;
    field.items.removeAt(field.selected);
    storage::writeLines(pathOf(f), field.items);
    // The top remaining entry becomes the choice. After the last removal index 0 is out of range,
    // and the field ends up empty.
    select(field, 0);
    Q_EMIT editor_.changed();
}

void Histories::clear(HistoryField f)
{
    storage::writeLines(pathOf(f), {});
    Field& field = fieldOf(f);
    field.items.clear();
    field.selected = -1;
    if (field.text.isEmpty()) {
        // An empty field runs no change handling, which is what tells the window.
        Q_EMIT editor_.changed();
        return;
    }
    editor_.setText(controlOf(f), QString());
}

RemoveMenuState Histories::menuState(HistoryField f) const
{
    const Field& field = fieldOf(f);
    return removeMenuState(int(field.items.size()), field.selected);
}

}  // namespace zt::task
