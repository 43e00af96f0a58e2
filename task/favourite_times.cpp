/*
 * Keeps the favourite times in a text file and moves times between that file, a menu and the
 * picker of the task's current condition. The file is read afresh for each menu and each addition,
 * so no list is held in memory between calls. Changes to a picker go through the editor's setTime,
 * which ignores a time equal to the current one.
 */
#include "task/favourite_times.h"

#include "storage/text_file.h"
#include "task/task_file.h"
#include "task/task_file_controls.h"

#include <QCollator>
#include <QFileInfo>
#include <QLocale>

#include <algorithm>

namespace zt::task {

namespace {

QStringList readFavourites(const QString& path)
{
    // A failed read gives an empty list even if some lines had arrived.
    bool ok = false;
    QStringList lines = storage::readLines(path, &ok);
    return ok ? lines : QStringList();
}

// Sorting and removing duplicates must use the same collator: std::unique only drops neighbours,
// and sorting brings equal lines together. Lines that differ only in case count as equal, and one
// of them stays.
QStringList sortedUnique(QStringList lines)
{
    QCollator collator{QLocale()};
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    std::sort(lines.begin(), lines.end(),
              [&collator](const QString& a, const QString& b) { return collator.compare(a, b) < 0; });
    lines.erase(std::unique(lines.begin(), lines.end(),
                            [&collator](const QString& a, const QString& b) { return collator.compare(a, b) == 0; }),
                lines.end());
    return lines;
}

}  // namespace

QString favouriteTimesPath(const QString& configFolder)
{
    return configFolder + QStringLiteral("/000004.cfg");
}

QList<FavouriteMenuItem> BuildFavouriteMenu(const QString& configFolder)
{
    using Kind = FavouriteMenuItem::Kind;
    QList<FavouriteMenuItem> menu;
    // Each line is taken by value because replace changes it in place.
    for (QString line : readFavourites(favouriteTimesPath(configFolder)))
        menu.append({Kind::Favourite, line.replace(u'&', QStringLiteral("&&"))});
    menu.append({Kind::Separator, QString()});
    menu.append({Kind::AddCurrent, QStringLiteral("001340")});
    // The separator and the add item already make two, so a third entry means at least one
    // favourite.
    if (menu.size() > 2)
        menu.append({Kind::Clear, QStringLiteral("001002")});
    return menu;
}

bool ApplyFavourite(TaskEditor& editor, const QString& caption)
{
    const std::optional<QTime> time = parseTimeField(caption);
    const std::optional<Picker> picker = pickerOf(editor.task().condition);
    // Both are needed: a caption that is no time, or a condition without a picker, leaves the
    // editor untouched.
    if (!time || !picker)
        return false;
    editor.setTime(*picker, QTime(time->hour(), time->minute(), time->second(), 100));
    return true;
}

void AddCurrentTimeFavourite(const TaskRecord& task, const QString& configFolder)
{
    const QString path = favouriteTimesPath(configFolder);
    QStringList lines = readFavourites(path);
    // Seconds are cut off, not rounded: 07:30:45 is stored as "07:30:00".
    if (const TimePicker* picker = timePickerOf(task, task.condition))
        lines.append(picker->time.toString(QStringLiteral("hh:mm")) + QStringLiteral(":00"));
    // Runs without a picker too, which still puts the existing lines in order.
    storage::writeLines(path, sortedUnique(lines));
}

QList<FavouriteMenuItem> ClearFavourites(const QString& configFolder)
{
    const QString path = favouriteTimesPath(configFolder);
    // The check keeps clearing from creating a file where there was none.
    if (QFileInfo::exists(path))
        storage::writeLines(path, {});
    return BuildFavouriteMenu(configFolder);
}

void ResetPickerTime(TaskEditor& editor)
{
    // A condition without a picker makes this a no-op.
    if (const std::optional<Picker> picker = pickerOf(editor.task().condition))
        editor.setTime(*picker, QTime(0, 0, 0, 1));
}

void SetPickerTimeToNow(TaskEditor& editor, const QDateTime& now)
{
    if (const std::optional<Picker> picker = pickerOf(editor.task().condition))
        editor.setTime(*picker, now.time());
}

}  // namespace zt::task
