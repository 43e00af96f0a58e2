/*
 * Fills the contents of the message and sound windows and drives the audio players behind them.
 * Both window actions build a plain struct from catalogue texts and their inputs, check that the
 * sound file exists, and only then hand it to StartActionPlayer, whose result decides whether a
 * stop control shows. The preview functions work on the player passed to them but report a result
 * code instead of window content. Nothing is kept here between calls: what is playing is read from
 * the player's own status.
 */
#include "actions/sound_actions.h"

#include "actions/paths.h"

#include <QFileInfo>

namespace zt::actions {

using platform::AudioInput;
using platform::PlayerStatus;

namespace {

QString text(const i18n::Catalogue& catalogue, const char* id)
{
    return catalogue.text(QLatin1String(id));
}

QString timedCaption(const QString& time, const QString& title)
{
    return QStringLiteral("(") + time + QStringLiteral(") ") + title;
}

// A folder fails here just like a missing file, while a link that leads to a file passes, because
// QFileInfo follows links.
bool soundFileExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo(path).isFile();
}

// The status line over the file name, with the blank line the window has always shown.
QString statusAboveFileName(const QString& status, const QString& fileName)
{
    return status + QStringLiteral("\r\r\n") + fileName;
}

}  // namespace

std::optional<AudioInput> inputForPath(const QString& path)
{
    const QString name = fileNamePart(path);
    // The last dot decides: "a.mp3.WAV" selects the WAV input, "a.mp3.bak" selects none. Searching
    // the name part alone keeps a dot in a folder name from counting.
    const qsizetype dot = name.lastIndexOf(QLatin1Char('.'));
    if (dot < 0)
        return std::nullopt;
    const QString extension = name.mid(dot).toLower();
    if (extension == QLatin1String(".mp3"))
        return AudioInput::Mp3;
    if (extension == QLatin1String(".wav"))
        return AudioInput::Wav;
    return std::nullopt;
}

bool StartActionPlayer(platform::AudioPlayer& player, const QString& path, bool loop)
{
    if (player.status() == PlayerStatus::Playing)
        player.stop(false);
    player.setFileName(path);
    player.setLoop(loop);
    // An unknown extension does not end the attempt: run() is still called with the input the
    // player already has, whereas PreviewPlay gives up at this point.
    if (const auto input = inputForPath(path))
        player.selectInput(*input);
    return player.run();
}

void StopActionSound(platform::AudioPlayer& player)
{
    if (player.status() == PlayerStatus::Playing)
        player.stop(true);
}

MessageWindowContent ShowTextAction(const i18n::Catalogue& catalogue, const QString& time,
                                    const ShowTextInputs& inputs, platform::AudioPlayer& actionPlayer)
{
    MessageWindowContent content;
    content.caption = timedCaption(time, text(catalogue, "000600"));
    content.finishCaption = text(catalogue, "000601");
    content.abortHint = text(catalogue, "000602");
    content.boldFontsItem = text(catalogue, "001723");
    content.textboxItem = text(catalogue, "001721");
    content.optionsHint = text(catalogue, "001722");
    content.copyItem = text(catalogue, "000312");
    content.label1.text = inputs.message;

    // Without sound the player is left alone, and an empty message stays empty in the window.
    if (!inputs.withSound)
        return content;

    const bool exists = soundFileExists(inputs.soundPath);
    if (exists)
        content.stopSoundVisible = StartActionPlayer(actionPlayer, inputs.soundPath, inputs.repeatSound);

    // A message of blanks counts as none and gives way to the sound's status. A message with real
    // text is kept even when the file is missing; stopSoundVisible then simply stays false.
    if (inputs.message.trimmed().isEmpty()) {
        const QString fileName = fileNamePart(inputs.soundPath);
        if (exists) {
            content.label1.text = statusAboveFileName(text(catalogue, "000701"), fileName);
            content.label1.hint = fileName;
        } else {
            content.label1.text = statusAboveFileName(text(catalogue, "000703"), fileName);
            content.label1.hint = content.label1.text;
            content.label1.red = true;
            content.label1.bold = true;
        }
    }
    return content;
}

SoundWindowContent PlaySoundAction(const i18n::Catalogue& catalogue, const QString& time,
                                   const PlaySoundInputs& inputs, platform::AudioPlayer& actionPlayer)
{
    SoundWindowContent content;
    content.caption = timedCaption(time, text(catalogue, "000700"));
    content.label2 = fileNamePart(inputs.soundPath);
    content.label3 = time;
    content.finishCaption = text(catalogue, "000702");
    content.abortHint = text(catalogue, "000602");
    content.showWindow = !inputs.quiet;
    content.countdownEnabled = inputs.quiet;

    if (soundFileExists(inputs.soundPath)) {
        content.label1.text = text(catalogue, "000701");
        // A player that did not start leaves nothing to stop.
        const bool started = StartActionPlayer(actionPlayer, inputs.soundPath, inputs.repeatSound);
        content.stopButtonVisible = started;
        // Both flags need a started player; the countdown window's button also needs quiet mode,
        // where the sound window with its own button is not shown.
        content.countdownStopSoundVisible = inputs.quiet && started;
    } else {
        content.label1.text = text(catalogue, "000703");
        content.label1.red = true;
        content.label1.bold = true;
        content.countdownTimeLabelRed = true;
    }
    return content;
}

PreviewResult PreviewPlay(platform::AudioPlayer& preview, const QString& path)
{
    if (!soundFileExists(path))
        return PreviewResult::InvalidPath;
    // This stops on any status but Idle, a wider test than the one in StartActionPlayer. It also
    // comes before the extension check, so picking an unsupported file still ends the earlier
    // preview.
    if (preview.status() != PlayerStatus::Idle)
        preview.stop(false);
    preview.setFileName(path);
    const auto input = inputForPath(path);
    if (!input)
        return PreviewResult::NotPlayed;
    preview.selectInput(*input);
    // MP3 files get a validity check before the run; a WAV goes straight to run(), and a false
    // from either call gives the same Failed.
    if (*input == AudioInput::Mp3 && !preview.isValidMp3(path))
        return PreviewResult::Failed;
    return preview.run() ? PreviewResult::Playing : PreviewResult::Failed;
}

void PreviewStop(platform::AudioPlayer& preview)
{
    if (preview.status() == PlayerStatus::Playing)
        preview.stop(false);
}

}  // namespace zt::actions
