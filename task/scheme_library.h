#pragma once
// The scheme library: tasks saved under a name as Schema/<name>.sch, the
// scheme list (ComboBox1) with its save and delete menus, shortcuts that start
// a scheme, and the start of a scheme named on the command line. Headless: it
// says which message to show and the window shows it.
#include "task/history_menu.h"
#include "task/task_file.h"

#include <functional>
#include <optional>

namespace zt::i18n {
class Catalogue;
}
namespace zt::platform {
class Shell;
}

namespace zt::task {

class TaskEditor;

// A message box the window is to show, its texts already looked up.
struct SchemeMessage {
    enum class Icon { Information, Error };
    enum class Buttons { Ok, YesNo };
    Icon icon = Icon::Information;
    QString caption;
    QString text;
    Buttons buttons = Buttons::Ok;
};

// The names of the scheme files in a folder: every entry named *.sch (folders
// too), without the extension, sorted without regard to letter case by the
// user's locale (names equal but for case: upper case first). A missing or
// unreadable folder has none. Letter case counts everywhere else: names that
// differ only in case are different files and so different schemes, saved,
// selected, deleted and started from the command line each by its own name.
QStringList listSchemeNames(const QString& schemaFolder);

// The scheme named by a command-line argument: an item matches when it plus
// ".sch" is the argument's file name (after the last '/' or '\'), or when it
// is the whole argument, letter case included; the last match wins. -1 when
// none does.
int matchCommandLineScheme(const QStringList& items, const QString& argument);
// The argument's file name without its extension, as the error message names it.
QString commandLineSchemeName(const QString& argument);

// Where the program is, for the shortcuts that start it.
struct ProgramLocation {
    QString executable;  // absolute path of the program
    QString icon;        // icon name or image path; the executable's name when empty
};

enum class ShortcutPlace { Desktop, Autostart };

class SchemeLibrary {
public:
    // `validate` is the activation's check of the task fields (it highlights
    // the faulty ones); saving is refused while it fails.
    SchemeLibrary(TaskEditor& editor, const i18n::Catalogue& catalogue, QString schemaFolder,
                  std::function<bool()> validate);

    // The list: its names and the selected one (-1 none).
    const QStringList& items() const { return items_; }
    int selected() const { return selected_; }
    QString selectedName() const;
    QString schemePath(const QString& name) const;

    // Rebuilds the list from the folder; nothing is selected afterwards.
    void ListSchemes();

    // The user picks an entry: it is selected and loaded into the editor.
    TaskFileResult select(int index);
    // The change handling of the list: loads the selected scheme and runs the
    // editor rules of the loaded action and condition once more.
    TaskFileResult selectionChanged();

    // Writes the editor's task as scheme `name` and selects it in the rebuilt
    // list without loading it, so the editor keeps its state.
    bool SaveSchemeFile(const QString& name);

    // The save button: refused when the task does not validate; otherwise the
    // save menu when a scheme is selected, else straight to "save as".
    enum class SaveStep { Refused, ShowSaveMenu, ShowSaveAs };
    SaveStep saveButton();
    // Save (Zapisz1): over the selected scheme. An error to show, if any.
    std::optional<SchemeMessage> save();
    // Save as (Zapiszjako1): the dialog opens in this folder with this name...
    QString saveAsFolder() const;
    QString saveAsSuggestedName() const { return selectedName(); }
    // ...and the chosen file's base name is saved into the Schema folder,
    // whatever folder and extension were chosen.
    std::optional<SchemeMessage> saveAs(const QString& chosenPath);

    // The delete menu, before it opens.
    RemoveMenuState deleteMenuState() const;
    // Delete (Usu1): removes the selected scheme's file and loads the one
    // that took its place. Nothing happens when the file cannot be deleted.
    TaskFileResult deleteSelected();
    // Delete all (Usuwszystkie1): the question to ask first; then, on Yes,
    // deleteAll, which returns the error to show when some file stayed.
    SchemeMessage deleteAllQuestion() const;
    std::optional<SchemeMessage> deleteAll();

    // The shortcut menu: making shortcuts needs a selected scheme.
    bool shortcutsEnabled() const { return selected_ >= 0; }
    // Makes the shortcut for the selected scheme and returns the message that
    // follows it, which is shown whether or not the file could be written.
    SchemeMessage makeShortcut(ShortcutPlace place, platform::Shell& shell, const ProgramLocation& program);
    // "Open the startup folder": the folder, created when missing, then
    // opened with the desktop's file manager.
    QString startupFolder(platform::Shell& shell) const;
    bool openStartupFolder(platform::Shell& shell) const;

    // The command-line start at a paint of the main window. The argument is
    // cleared once acted on. When `activate` is set, the window presses the
    // activation button.
    struct CommandLineOutcome {
        bool activate = false;
        std::optional<SchemeMessage> message;
        TaskFileResult load;
    };
    CommandLineOutcome startFromCommandLine(QString& argument);

private:
    TaskEditor& editor_;
    const i18n::Catalogue& catalogue_;
    QString schemaFolder_;
    std::function<bool()> validate_;
    QStringList items_;
    int selected_ = -1;
};

}  // namespace zt::task
