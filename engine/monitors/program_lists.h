#pragma once
// What is running: the titles of the open windows and the file names of the
// running programs, as the AfterProgramEnds condition and the close-program
// action offer and match them.
#include "platform/processes.h"
#include "platform/windows.h"
#include "task/task_record.h"

#include <QString>
#include <QStringList>

namespace zt::engine {

// Sorted ignoring letter case; of entries equal but for case the first one stays.
QStringList sortedUniqueIgnoringCase(const QStringList& items);
// The part after the last "/".
QString fileNamePart(const QString& path);

// ListWindowTitles: empty when there is no window system.
QStringList listWindowTitles(platform::Windows& windows);
// ListProcessNames: file names of the running programs, blank names left out.
QStringList listProcessNames(platform::Processes& processes);

// WatchedProgramRunning: `name` equals (whole text, ignoring case) a window
// title or a program file name. True when `by` is None, and when windows are to
// be matched but there is no window system to ask: a measurement that could
// not be made must not read as "the program ended".
bool watchedProgramRunning(const QString& name, task::WatchBy by, platform::Windows& windows,
                           platform::Processes& processes);

}  // namespace zt::engine
