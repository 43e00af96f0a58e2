/*
 * Plays the edited task's sound file on a player it is handed and swaps two buttons to match. The
 * playing_ flag alone decides which button is visible: play() sets it once the player has started,
 * and stop() clears it, whether called directly, from the player's done handler or on the editor's
 * stop request. A missing file is marked on its field, while a player that fails to start brings
 * up an error dialog.
 */
#include "app/editor/sound_preview.h"

#include "app/editor/editor_dialogs.h"
#include "i18n/catalogue.h"
#include "platform/audio.h"
#include "task/task_editor.h"

#include <QAbstractButton>
#include <QFileInfo>
#include <QWidget>

namespace zt::app {

SoundPreview::SoundPreview(QWidget& root, const NamedChildren& named, task::TaskEditor& editor,
                           platform::AudioPlayer& player, EditorDialogs& dialogs, const i18n::Catalogue& catalogue,
                           QObject* parent)
    : QObject(parent)
    , root_(root)
    , named_(named)
    , editor_(editor)
    , player_(player)
    , dialogs_(dialogs)
    , catalogue_(catalogue)
{
    player_.setDoneHandler([this] { stop(); });
    connect(&editor_, &task::TaskEditor::soundPreviewStopRequested, this, &SoundPreview::stop);
    showButtons();
}

SoundPreview::~SoundPreview()
{
    player_.setDoneHandler({});
}

void SoundPreview::play()
{
    const QString path = editor_.task().soundFile.text;
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        editor_.record().soundFile.invalid = true;
        Q_EMIT fieldsChanged();
        return;
    }
    player_.setFileName(path);
    if (player_.status() != platform::PlayerStatus::Idle)
        player_.stop(false);
    // Lowercasing the suffix lets "Bell.MP3" take the mp3 branch.
    const QString extension = QFileInfo(path).suffix().toLower();
    bool started = false;
    if (extension == QLatin1String("mp3")) {
        player_.selectInput(platform::AudioInput::Mp3);
        // The player runs only if the file passes the check; a rejected file ends in the same
        // error dialog as a failed start.
        started = player_.isValidMp3(path) && player_.run();
    } else if (extension == QLatin1String("wav")) {
        player_.selectInput(platform::AudioInput::Wav);
        started = player_.run();
    } else {
        return;  // other kinds of file play nothing
    }
    if (!started) {
        task::SchemeMessage error;
        error.icon = task::SchemeMessage::Icon::Error;
        error.caption = catalogue_.text(QStringLiteral("001013"));
        error.text = catalogue_.text(QStringLiteral("001014"));
        dialogs_.message(root_.window(), error);
        return;
    }
    playing_ = true;
    showButtons();
}

void SoundPreview::stop()
{
    // The flag and the buttons are reset whatever the player's status, so the done handler can use
    // this method too; only a player in Playing is told to stop.
    playing_ = false;
    showButtons();
    if (player_.status() == platform::PlayerStatus::Playing)
        player_.stop(false);
}

void SoundPreview::showButtons()
{
    named_.find<QAbstractButton>(QStringLiteral("btn_sound_play"))->setVisible(!playing_);
    named_.find<QAbstractButton>(QStringLiteral("btn_sound_pause"))->setVisible(playing_);
}

}  // namespace zt::app
