#pragma once
// The sound preview of the editor: play and stop the chosen sound file on the
// preview player, with the play and stop buttons swapping places.
#include "app/editor/named_children.h"

#include <QObject>

class QWidget;

namespace zt::platform {
class AudioPlayer;
}
namespace zt::task {
class TaskEditor;
}
namespace zt::i18n {
class Catalogue;
}

namespace zt::app {

class EditorDialogs;

class SoundPreview : public QObject {
    Q_OBJECT
public:
    // `named` finds the window's controls; `root` is the part of the window
    // the preview belongs to.
    SoundPreview(QWidget& root, const NamedChildren& named, task::TaskEditor& editor, platform::AudioPlayer& player,
                 EditorDialogs& dialogs, const i18n::Catalogue& catalogue, QObject* parent = nullptr);
    // The player outlives the window: it must not report to a preview that is gone.
    ~SoundPreview() override;

    bool playing() const { return playing_; }
    // btn_sound_play.
    void play();
    // btn_sound_pause, the end of the sound, a new sound file, another action,
    // the window hiding and activation: the play button comes back.
    void stop();

Q_SIGNALS:
    // A field's highlight changed outside the editor's handlers.
    void fieldsChanged();

private:
    void showButtons();

    QWidget& root_;
    const NamedChildren& named_;
    task::TaskEditor& editor_;
    platform::AudioPlayer& player_;
    EditorDialogs& dialogs_;
    const i18n::Catalogue& catalogue_;
    bool playing_ = false;
};

}  // namespace zt::app
