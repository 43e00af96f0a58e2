/*
 * Stores two task files and a pair of flags in the configuration folder, and applies them to the
 * editor at start. The toggles and AutoloadTask meet only through the INI file: a toggle takes the
 * current marks from its caller and writes both flags, and AutoloadTask reads them back. Loading
 * runs in a fixed order, adapter list, saved task, last used task, because each step may build on
 * or override the one before.
 */
#include "task/autoload.h"

#include "storage/ini_file.h"
#include "task/task_editor.h"

#include <QFileInfo>

namespace zt::task {

namespace {

const QString kSection = QStringLiteral("DefaultSettings");
const QString kLastUsedKey = QStringLiteral("AutoloadLastUsed");
const QString kSavedKey = QStringLiteral("AutoloadSaved");

// Each writeInt rewrites the whole file, so the two flags are stored in separate steps. The
// results are dropped, as the callers return the new marks regardless.
void storeChoice(const AutoloadChoice& choice, const QString& configFolder)
{
    storage::IniFile ini(autoloadChoicePath(configFolder));
    ini.writeInt(kSection, kLastUsedKey, choice.lastUsed ? 1 : 0);
    ini.writeInt(kSection, kSavedKey, choice.saved ? 1 : 0);
}

}  // namespace

QString savedDefaultTaskPath(const QString& configFolder)
{
    return configFolder + QStringLiteral("/000020.cfg");
}

QString lastUsedTaskPath(const QString& configFolder)
{
    return configFolder + QStringLiteral("/000021.cfg");
}

QString autoloadChoicePath(const QString& configFolder)
{
    return configFolder + QStringLiteral("/000002.ini");
}

bool SaveDefaultTask(const TaskRecord& task, const QString& configFolder)
{
    return WriteTaskFile(savedDefaultTaskPath(configFolder), task);
}

bool SaveLastUsedTask(const TaskRecord& task, const QString& configFolder)
{
    return WriteTaskFile(lastUsedTaskPath(configFolder), task);
}

// A missing file or an unreadable number counts as off, and a number other than zero as on. The
// flags are taken as they stand, so a file edited by hand can yield both on.
AutoloadChoice readAutoloadChoice(const QString& configFolder)
{
    const storage::IniFile ini(autoloadChoicePath(configFolder));
    return AutoloadChoice{ini.readInt(kSection, kLastUsedKey, 0) != 0, ini.readInt(kSection, kSavedKey, 0) != 0};
}

AutoloadOutcome AutoloadTask(TaskEditor& editor, const QString& configFolder)
{
    const AutoloadChoice stored = readAutoloadChoice(configFolder);
    AutoloadOutcome outcome;

    // The check marks show the stored choice even when a file stops part-way:
    // otherwise the next toggle would overwrite the user's setting.
    outcome.menu.lastUsed = stored.lastUsed;
    // Only a NetUsage task refills the adapter list when it is loaded; fill it
    // first so that any other saved task, or none, still leaves every adapter
    // to choose from.
    editor.refillAdapterList();
    editor.selectItem(Text::ComboBox10, 0);
    if (stored.saved) {
        const QString path = savedDefaultTaskPath(configFolder);
        if (QFileInfo::exists(path)) {
            // Set only once the file is found, and before it is applied: a stored choice without
            // its file shows no mark, while a file that stops part-way keeps it.
            outcome.menu.saved = true;
            outcome.report = ApplyTaskFile(editor, path, false);
            if (outcome.report.outcome == TaskFileResult::Outcome::Stopped)
                return outcome;
        }
    }
    if (stored.lastUsed) {
        const QString path = lastUsedTaskPath(configFolder);
        // Reached only if the saved task did not stop, so replacing its report here hides no stop.
        // When this file is missing, the earlier report remains.
        if (QFileInfo::exists(path))
            outcome.report = ApplyTaskFile(editor, path, false);
    }
    return outcome;
}

AutoloadChoice ToggleAutoloadLastUsed(AutoloadChoice current, const QString& configFolder)
{
    current.lastUsed = !current.lastUsed;
    // Only switching on clears the other mark. From saved alone, one toggle gives last used alone,
    // and a second leaves both off rather than bringing saved back.
    if (current.lastUsed)
        current.saved = false;
    storeChoice(current, configFolder);
    return current;
}

AutoloadChoice ToggleAutoloadSaved(AutoloadChoice current, const QString& configFolder)
{
    current.saved = !current.saved;
    if (current.saved)
        current.lastUsed = false;
    storeChoice(current, configFolder);
    return current;
}

}  // namespace zt::task
