#pragma once
// What the main window's task editor works with: the models, the platform
// services it reaches directly (preview player, cursor, shell) and the
// start-up values. The program passes its ProgramModel's parts; tests pass
// models over fakes.
#include "task/autoload.h"
#include "task/scheme_library.h"

#include <QDateTime>
#include <QPoint>
#include <cstdint>
#include <functional>
#include <optional>

namespace zt::i18n {
class Catalogue;
}
namespace zt::platform {
class AudioPlayer;
class Shell;
}
namespace zt::task {
class TaskEditor;
class Histories;
}

namespace zt::app {

class EditorDialogs;

struct EditorContext {
    EditorContext(task::TaskEditor& editor, task::SchemeLibrary& schemes, task::Histories& histories,
                  const i18n::Catalogue& catalogue, platform::AudioPlayer& previewPlayer, platform::Shell& shell,
                  EditorDialogs& dialogs)
        : editor(editor), schemes(schemes), histories(histories), catalogue(catalogue),
          previewPlayer(previewPlayer), shell(shell), dialogs(dialogs)
    {
    }

    task::TaskEditor& editor;
    task::SchemeLibrary& schemes;
    task::Histories& histories;
    const i18n::Catalogue& catalogue;
    platform::AudioPlayer& previewPlayer;
    platform::Shell& shell;
    EditorDialogs& dialogs;
    QString configFolder;
    task::ProgramLocation program;
    // The cursor position in screen pixels, as the mouse action clicks it.
    std::function<QPoint()> cursorPos;
    // The latest processor load, nothing before the first sample.
    std::function<std::optional<std::uint8_t>()> cpuLoad;
    // ExpandPlaceholders at the current time.
    std::function<QString(const QString&)> expandPlaceholders;
    // The autoload menu's check marks as start-up read them; changes are
    // reported through `autoloadChanged`.
    task::AutoloadChoice autoload;
    std::function<void(const task::AutoloadChoice&)> autoloadChanged;
    // The wall clock the editor's notes of the day follow; the system's when empty.
    std::function<QDateTime()> now;
    QDateTime currentTime() const { return now ? now() : QDateTime::currentDateTime(); }
    bool twelveHourClock = false;
    // The custom input-field colour (00BBGGRR); nothing keeps the desktop's.
    std::optional<std::uint32_t> inputColour;
};

}  // namespace zt::app
