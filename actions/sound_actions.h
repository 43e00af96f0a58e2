#pragma once
// The message and sound actions: what their windows show, and the two players
// (the action player and the editor's preview player).
#include "actions/result_window.h"
#include "i18n/catalogue.h"
#include "platform/audio.h"

#include <QString>
#include <optional>

namespace zt::actions {

// ".mp3" and ".wav" (compared lower-cased) pick their input; anything else none,
// which leaves the player's input as it was.
std::optional<platform::AudioInput> inputForPath(const QString& path);

// Starts the action player: stops it first (waiting) when it plays, then file
// name, loop flag, input by extension, run. False when it did not start.
bool StartActionPlayer(platform::AudioPlayer& player, const QString& path, bool loop);

// A stop-sound button: stops the action player without waiting when it plays.
// The button hides itself afterwards.
void StopActionSound(platform::AudioPlayer& player);

struct ShowTextInputs {
    bool withSound = false;   // TextAndSound
    QString message;          // ComboBox4, shown as typed
    QString soundPath;        // ComboBox2
    bool repeatSound = false; // CheckBox1
};

// The message window (fm_pokaz_tekst) as the action fills it.
struct MessageWindowContent {
    QString caption;
    QString finishCaption;     // SpeedButton2
    QString abortHint;         // SpeedButton1
    QString boldFontsItem;     // Useboldfonts1
    QString textboxItem;       // Showmessageintextbox1
    QString optionsHint;       // SpeedButton7
    QString copyItem;          // Kopiujtekst1
    ResultLabel label1;        // the message; Memo1 gets the same text
    bool stopSoundVisible = false;  // SpeedButton5
};

// ShowText and TextAndSound. `time` is the firing time formatted for window texts.
// TextAndSound starts the sound when the file exists; errors starting it are ignored.
MessageWindowContent ShowTextAction(const i18n::Catalogue& catalogue, const QString& time,
                                    const ShowTextInputs& inputs, platform::AudioPlayer& actionPlayer);

struct PlaySoundInputs {
    QString soundPath;        // ComboBox2
    bool repeatSound = false; // CheckBox1
    bool quiet = false;       // CheckBox8 as in force (checked and shown)
};

// The sound window (fm_dzwiek) and what the countdown window shows around it.
struct SoundWindowContent {
    QString caption;
    ResultLabel label1;        // status
    QString label2;            // file name of the sound
    QString label3;            // firing time
    QString finishCaption;     // SpeedButton2
    QString abortHint;         // SpeedButton1
    bool stopButtonVisible = false;          // SpeedButton3
    bool showWindow = true;                  // false in quiet mode
    bool countdownEnabled = false;           // the countdown window stays usable in quiet mode
    bool countdownStopSoundVisible = false;  // the countdown window's SpeedButton5
    bool countdownTimeLabelRed = false;      // the sound file is missing
};

// PlaySound. `time` is the firing time formatted for window texts.
SoundWindowContent PlaySoundAction(const i18n::Catalogue& catalogue, const QString& time,
                                   const PlaySoundInputs& inputs, platform::AudioPlayer& actionPlayer);

// The editor's preview (btn_sound_play).
enum class PreviewResult {
    InvalidPath,  // empty or missing file: ComboBox2 gets the highlight colour
    Playing,      // hide btn_sound_play, show btn_sound_pause
    Failed,       // message box: text kPreviewErrorText, caption kPreviewErrorCaption, error icon
    NotPlayed,    // neither MP3 nor WAV
};
inline constexpr char kPreviewErrorText[] = "001014";
inline constexpr char kPreviewErrorCaption[] = "001013";

PreviewResult PreviewPlay(platform::AudioPlayer& preview, const QString& path);

// btn_sound_pause, the preview's own end and a change of the sound path: stop the
// preview when it plays (there is no resume); the editor shows the play button again.
void PreviewStop(platform::AudioPlayer& preview);

}  // namespace zt::actions
