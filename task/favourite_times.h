#pragma once
// Favourite clock times (Config/000004.cfg, sorted "hh:mm:00" lines without
// duplicates) and the quick time buttons of the time panel. They act on the
// time picker of the checked condition; conditions without one are left alone.
// File errors are quiet.
#include "task/task_editor.h"

#include <QDateTime>
#include <QList>

namespace zt::task {

QString favouriteTimesPath(const QString& configFolder);

struct FavouriteMenuItem {
    enum class Kind { Favourite, Separator, AddCurrent, Clear };
    Kind kind = Kind::Separator;
    // Favourite: the line as a menu caption ("&" doubled so that it shows as
    // itself); AddCurrent and Clear: the catalogue identifier of the caption.
    QString caption;
};

// The favourite-times menu as it is each time it opens: one item per line of
// the file in file order, a separator, "add the current time", and "clear"
// once there is at least one favourite.
QList<FavouriteMenuItem> BuildFavouriteMenu(const QString& configFolder);

// A favourite chosen from the menu, by its caption: today's date with that
// time and 100 ms goes into the picker of the checked condition. False when
// nothing changed.
bool ApplyFavourite(TaskEditor& editor, const QString& caption);

// Stores the checked condition's picker time as "hh:mm:00". The file is
// rewritten sorted and free of duplicates even when nothing was added.
void AddCurrentTimeFavourite(const TaskRecord& task, const QString& configFolder);

// Empties the file when it exists; returns the menu rebuilt afterwards.
QList<FavouriteMenuItem> ClearFavourites(const QString& configFolder);

// SpeedButton9: the picker goes to 00:00:00 and 1 ms.
void ResetPickerTime(TaskEditor& editor);
// SpeedButton16: the picker goes to the current time.
void SetPickerTimeToNow(TaskEditor& editor, const QDateTime& now);

}  // namespace zt::task
