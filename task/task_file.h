#pragma once
// Task files: a task record as keyed lines. Schemes, the saved default task and
// the last used task all carry the same lines.
#include "task/task_record.h"

#include <QStringList>
#include <QTime>
#include <optional>

namespace zt::task {

class TaskEditor;

// A time picker's time of day as "hh:mm:ss:zzz".
QString formatTimeField(const QTime& time);
// Hours, minutes and seconds from characters 1-2, 4-5 and 7-8, rebuilt with
// 1 ms; nothing when those are not two-digit numbers of a valid time.
std::optional<QTime> parseTimeField(const QString& text);

// The lines of a task file for the record, in the order readers of older files
// expect them (they sort anyway): action, its parameters, condition, its
// parameters, the extra options, then the two options that exist only while
// their check box is set visible.
QStringList BuildTaskLines(const TaskRecord& task);

// Writes the lines, replacing the file; readable by the owner only when the
// task carries an abort password. False when the file could not be written.
bool WriteTaskFile(const QString& path, const TaskRecord& task);

struct TaskFileResult {
    enum class Outcome {
        Applied,     // every field was read
        Unreadable,  // the file could not be read; the editor is as before, apart from step one
        Stopped,     // reading stopped part-way; the fields read so far keep their new values
    };
    Outcome outcome = Outcome::Applied;
    // Catalogue identifier of the error to show, when the caller asked for
    // error reports and the file could not be read.
    QString messageId;
    // Why the reading stopped part-way. A half-applied task is always reported,
    // whether or not the caller asked for error reports, and the caller must
    // not go on with the task.
    QString message;

    bool ok() const { return outcome == Outcome::Applied; }
};

// Puts a task file into the editor, driving it the way the window's controls
// would, so the editor rules run exactly where loading a task runs them.
TaskFileResult ApplyTaskFile(TaskEditor& editor, const QString& path, bool reportErrors);

}  // namespace zt::task
