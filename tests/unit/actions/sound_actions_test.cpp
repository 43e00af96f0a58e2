/*
 * Checks the message and sound actions, the sound preview and the stored message window options.
 * An action looks at the message and the sound file, starts the fake player when there is
 * something to play, and returns the texts and flags its window needs; the tests compare that
 * content with the calls the player recorded. File existence matters, so sounds are real but
 * meaningless files in a temporary directory. Tests that walk through a table use a new player for
 * each case, because state and recorded calls build up in a player.
 */
#include "actions/message_window_options.h"
#include "actions/sound_actions.h"
#include "platform/fake/fakes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include "qt_printers.h"

namespace zt::actions {
namespace {

using platform::AudioInput;
using platform::PlayerStatus;

QStringList calls(std::initializer_list<QString> list) { return QStringList(list); }

class SoundTest : public ::testing::Test {
protected:
    QTemporaryDir dir;
    i18n::Catalogue catalogue;  // empty: every text shows as "[id]"
    fake::FakeAudioPlayer player;
    const QString time = QStringLiteral("07:05:09");

    // Returns the path of a file that exists, creating it with a single byte if needed. That is
    // enough for existence checks; whether it counts as playable is set on the fake player.
    QString file(const char* name)
    {
        const QString path = dir.filePath(QString::fromLatin1(name));
        QFile f(path);
        if (!f.exists() && f.open(QIODevice::WriteOnly))
            f.write("x");
        return path;
    }
    // Builds a path in the same folder without creating anything, so the name must not be one
    // already passed to file().
    QString missing(const char* name) { return dir.filePath(QString::fromLatin1(name)); }
};

TEST(SoundInput, ChosenByLowerCasedExtension)
{
    // Case is ignored and the extension is looked for in the file name alone: the dot in the
    // folder /m.mp3 does not make noext an MP3.
    const std::pair<const char*, std::optional<AudioInput>> cases[] = {
        {"/m/song.mp3", AudioInput::Mp3}, {"/m/SONG.MP3", AudioInput::Mp3}, {"/m/tone.Wav", AudioInput::Wav},
        {"/m/noise.ogg", std::nullopt},   {"/m/noext", std::nullopt},        {"/m.mp3/noext", std::nullopt},
    };
    for (const auto& [path, input] : cases)
        EXPECT_EQ(inputForPath(QString::fromLatin1(path)), input) << path;
}

TEST_F(SoundTest, ActionPlayerStopsWhatPlaysBeforeStarting)
{
    // The leading stop is expected because the player is already playing. The file name, loop flag
    // and input must all be set before run. The path does not exist, which shows that
    // StartActionPlayer leaves that check to its callers.
    player.state = PlayerStatus::Playing;
    EXPECT_TRUE(StartActionPlayer(player, QStringLiteral("/m/a.wav"), true));
    EXPECT_EQ(player.calls, calls({QStringLiteral("stop"), QStringLiteral("setFileName /m/a.wav"),
                                   QStringLiteral("setLoop 1"), QStringLiteral("selectInput wav"),
                                   QStringLiteral("run")}));

    // An unknown extension keeps the input that was selected before.
    player.calls.clear();
    // Back to Idle, so no stop call is expected this time.
    player.state = PlayerStatus::Idle;
    StartActionPlayer(player, QStringLiteral("/m/a.ogg"), false);
    EXPECT_EQ(player.calls, calls({QStringLiteral("setFileName /m/a.ogg"), QStringLiteral("setLoop 0"),
                                   QStringLiteral("run")}));
    // No selectInput was recorded for .ogg, so the WAV input from the first start is still in
    // place.
    EXPECT_EQ(player.input, AudioInput::Wav);
}

TEST_F(SoundTest, StopButtonsStopOnlyAPlayingPlayerWithoutWaiting)
{
    // The player is not playing yet, so nothing may be recorded. Once it plays, the call is the
    // asynchronous stop, not the plain one used before a start.
    StopActionSound(player);
    EXPECT_TRUE(player.calls.isEmpty());
    player.state = PlayerStatus::Playing;
    StopActionSound(player);
    EXPECT_EQ(player.calls, calls({QStringLiteral("stop async")}));
}

TEST_F(SoundTest, ShowTextShowsTheMessageAsTyped)
{
    // The first flag turns sound off, so the existing a.mp3 is ignored and the player stays
    // untouched. Outer spaces and %d must survive: the text is neither trimmed nor used as a
    // format.
    const auto content = ShowTextAction(catalogue, time, {false, QStringLiteral("  %d tea  "), file("a.mp3"), false},
                                        player);
    EXPECT_EQ(content.caption, QStringLiteral("(07:05:09) [000600]"));
    EXPECT_EQ(content.finishCaption, QStringLiteral("[000601]"));
    EXPECT_EQ(content.label1.text, QStringLiteral("  %d tea  "));
    EXPECT_FALSE(content.label1.red);
    EXPECT_FALSE(content.stopSoundVisible);
    EXPECT_TRUE(player.calls.isEmpty());
}

TEST_F(SoundTest, TextAndSoundLabelsAndPlayback)
{
    struct Case {
        const char* name;
        QString message;
        QString sound;
        QString label;
        QString hint;
        bool red;
        bool plays;
    };
    const QString song = file("song.MP3");
    const QString gone = missing("gone.wav");
    // A typed message is the label by itself, and a missing sound beside it is not reported. A
    // blank message, spaces included, is replaced by a catalogue text, CR CR LF and the file name.
    // The hint is then the bare file name if the sound plays, or the whole red label if it is
    // missing.
    const Case cases[] = {
        {"message and sound", QStringLiteral("Tea"), song, QStringLiteral("Tea"), QString(), false, true},
        {"message, missing sound", QStringLiteral("Tea"), gone, QStringLiteral("Tea"), QString(), false, false},
        {"blank message", QStringLiteral("  "), song, QStringLiteral("[000701]\r\r\nsong.MP3"),
         QStringLiteral("song.MP3"), false, true},
        {"blank message, missing sound", QString(), gone, QStringLiteral("[000703]\r\r\ngone.wav"),
         QStringLiteral("[000703]\r\r\ngone.wav"), true, false},
    };
    for (const auto& c : cases) {
        fake::FakeAudioPlayer actionPlayer;
        const auto content = ShowTextAction(catalogue, time, {true, c.message, c.sound, true}, actionPlayer);
        EXPECT_EQ(content.label1.text, c.label) << c.name;
        EXPECT_EQ(content.label1.hint, c.hint) << c.name;
        EXPECT_EQ(content.label1.red, c.red) << c.name;
        // Bold is checked against the red column because the two go together in each case.
        EXPECT_EQ(content.label1.bold, c.red) << c.name;
        EXPECT_EQ(content.stopSoundVisible, c.plays) << c.name;
        EXPECT_EQ(actionPlayer.state == PlayerStatus::Playing, c.plays) << c.name;
        if (c.plays) {
            // The one sound that plays here is song.MP3, so this also covers the upper-case
            // extension on the way through the action.
            EXPECT_EQ(actionPlayer.input, AudioInput::Mp3) << c.name;
            EXPECT_TRUE(actionPlayer.loop) << c.name;
        }
    }
}

TEST_F(SoundTest, TextAndSoundIgnoresAPlayerThatCannotStart)
{
    // The file exists but run fails. The label stays as typed, and the failure shows only in the
    // stop button staying hidden.
    player.runResult = false;
    const auto content = ShowTextAction(catalogue, time, {true, QStringLiteral("Tea"), file("a.wav"), false}, player);
    EXPECT_EQ(content.label1.text, QStringLiteral("Tea"));
    EXPECT_FALSE(content.stopSoundVisible);
}

TEST_F(SoundTest, PlaySoundWindowAndQuietOption)
{
    const QString tone = file("tone.wav");
    // The two flags after the path are loop and quiet. Without quiet the result window is shown
    // and carries the stop button, while the countdown stays disabled.
    const auto shown = PlaySoundAction(catalogue, time, {tone, false, false}, player);
    EXPECT_EQ(shown.caption, QStringLiteral("(07:05:09) [000700]"));
    EXPECT_EQ(shown.label1.text, QStringLiteral("[000701]"));
    EXPECT_FALSE(shown.label1.red);
    EXPECT_EQ(shown.label2, QStringLiteral("tone.wav"));
    EXPECT_EQ(shown.label3, time);
    EXPECT_EQ(shown.finishCaption, QStringLiteral("[000702]"));
    EXPECT_TRUE(shown.showWindow);
    EXPECT_FALSE(shown.countdownEnabled);
    EXPECT_TRUE(shown.stopButtonVisible);
    EXPECT_FALSE(shown.countdownStopSoundVisible);
    EXPECT_EQ(player.input, AudioInput::Wav);

    // Quiet suppresses the window, so the countdown stays enabled and gets the stop button
    // instead. This call reuses the player that the first one started.
    const auto quiet = PlaySoundAction(catalogue, time, {tone, true, true}, player);
    EXPECT_FALSE(quiet.showWindow);
    EXPECT_TRUE(quiet.countdownEnabled);
    EXPECT_TRUE(quiet.countdownStopSoundVisible);
    EXPECT_TRUE(player.loop);
}

TEST_F(SoundTest, PlaySoundMissingFile)
{
    // The error texts and colours are the same with and without quiet. No stop button appears in
    // either window, since the player is never called.
    for (bool quiet : {false, true}) {
        fake::FakeAudioPlayer actionPlayer;
        const auto content = PlaySoundAction(catalogue, time, {missing("gone.mp3"), false, quiet}, actionPlayer);
        EXPECT_EQ(content.label1.text, QStringLiteral("[000703]"));
        EXPECT_TRUE(content.label1.red && content.label1.bold);
        EXPECT_TRUE(content.countdownTimeLabelRed);
        EXPECT_FALSE(content.stopButtonVisible);
        EXPECT_FALSE(content.countdownStopSoundVisible);
        EXPECT_TRUE(actionPlayer.calls.isEmpty());
    }
}

// Covers the order of checks in PreviewPlay: the path first, then the extension and, for an MP3,
// its validity, and the start last.
TEST_F(SoundTest, PreviewPlay)
{
    struct Case {
        const char* name;
        QString path;
        PlayerStatus before;
        bool validMp3;
        bool runs;
        PreviewResult result;
        bool ranPlayer;
    };
    const QString mp3 = file("Song.MP3");
    const QString wav = file("tone.wav");
    // Failed has two causes that ranPlayer tells apart: an invalid MP3 is turned down before run,
    // a WAV that cannot start after it. An existing file with another extension gives NotPlayed,
    // not InvalidPath.
    const Case cases[] = {
        {"empty path", QString(), PlayerStatus::Idle, true, true, PreviewResult::InvalidPath, false},
        {"missing file", missing("x.mp3"), PlayerStatus::Idle, true, true, PreviewResult::InvalidPath, false},
        {"valid mp3", mp3, PlayerStatus::Idle, true, true, PreviewResult::Playing, true},
        {"invalid mp3", mp3, PlayerStatus::Idle, false, true, PreviewResult::Failed, false},
        {"wav that cannot start", wav, PlayerStatus::Idle, true, false, PreviewResult::Failed, true},
        {"paused preview restarts", wav, PlayerStatus::Paused, true, true, PreviewResult::Playing, true},
        {"other extension", file("a.ogg"), PlayerStatus::Idle, true, true, PreviewResult::NotPlayed, false},
    };
    for (const auto& c : cases) {
        fake::FakeAudioPlayer preview;
        preview.state = c.before;
        preview.validMp3 = c.validMp3;
        preview.runResult = c.runs;
        EXPECT_EQ(PreviewPlay(preview, c.path), c.result) << c.name;
        EXPECT_EQ(preview.calls.contains(QStringLiteral("run")), c.ranPlayer) << c.name;
        // Stop is expected exactly when the preview was not idle before, as with the paused one,
        // which starts again instead of resuming.
        EXPECT_EQ(preview.calls.contains(QStringLiteral("stop")), c.before != PlayerStatus::Idle) << c.name;
    }

    fake::FakeAudioPlayer preview;
    PreviewPlay(preview, wav);
    PreviewStop(preview);
    EXPECT_EQ(preview.state, PlayerStatus::Idle);
    // The preview ends with the plain stop, unlike StopActionSound, which uses the asynchronous
    // one.
    EXPECT_EQ(preview.calls.last(), QStringLiteral("stop"));
}

TEST(MessageWindowOptions, DefaultsFileValuesAndWriting)
{
    QTemporaryDir dir;
    const QString ini = messageWindowIniPath(dir.path());
    EXPECT_EQ(ini, dir.path() + QStringLiteral("/000003.ini"));
    // The file has not been written yet, so reading it must give the defaults and not fail.
    EXPECT_EQ(readMessageWindowOptions(ini), MessageWindowOptions{});

    QFile f(ini);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("[Settings]\r\nUseBoldFonts=1\r\nShowMessageInTextbox=yes\r\nShowTextAsCenteredInTextbox=0\r\n");
    f.close();
    // A value of 1 reads as true; yes reads as false, just like 0.
    EXPECT_EQ(readMessageWindowOptions(ini), (MessageWindowOptions{true, false, false}));

    // Each flag is the opposite of what the file holds, so one that was not written would show up
    // when read back.
    const MessageWindowOptions changed{false, true, true};
    EXPECT_TRUE(writeMessageWindowOptions(ini, changed));
    EXPECT_EQ(readMessageWindowOptions(ini), changed);
}

}  // namespace
}  // namespace zt::actions
