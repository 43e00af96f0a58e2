// The players against SDL's disk audio driver, which writes the mixed output
// (signed 16-bit, stereo, 44.1 kHz) to a file in real time; the test measures
// what came out. Fixtures are generated with sox into a temporary folder.
#include "platform/linux/audio_sdl_player.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <QThread>
#include <cmath>
#include <cstdlib>
#include <vector>

using zt::platform::AudioInput;
using zt::platform::PlayerStatus;
using zt::platform::linux_impl::SdlAudioPlayer;
using zt::platform::linux_impl::SdlMixerSession;

namespace {

constexpr int kRate = 44100;

// Googletest calls SetUp before the first test and TearDown after the last, so path() has a folder
// to point into only between the two.
class QtAndFixtures : public ::testing::Environment {
public:
    void SetUp() override
    {
        app_ = new QCoreApplication(argc_, argv_);
        dir_ = new QTemporaryDir();
        ASSERT_TRUE(dir_->isValid());
        // Generated, not committed: a few lines of sox are smaller than the files.
        const struct {
            const char* name;
            const char* seconds;
        } tones[] = {{"tone.mp3", "0.5"}, {"tone.wav", "0.5"}, {"short.wav", "0.3"}, {"long.wav", "1.0"}};
        for (const auto& t : tones) {
            // At half volume the sine peaks near 16384, an RMS of about 11600, far above the 2000
            // that readOutput takes as loud.
            const QString command = QStringLiteral("sox -n -r 44100 -c 2 '%1' synth %2 sine 440 vol 0.5 >/dev/null 2>&1")
                                        .arg(path(t.name), QLatin1String(t.seconds));
            ASSERT_EQ(std::system(command.toLocal8Bit().constData()), 0) << command.toStdString();
        }
        QFile random(path("random.mp3"));
        ASSERT_TRUE(random.open(QIODevice::WriteOnly));
        // The fixed seed gives the same bytes on each run with the same C library, so the
        // decoder's verdict on them does not change from run to run.
        std::srand(7);
        QByteArray bytes(20000, '\0');
        for (auto& b : bytes)
            b = static_cast<char>(std::rand());
        random.write(bytes);
        random.close();
        QFile text(path("text.mp3"));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a sound\n");
        text.close();
        // Opening for writing creates the file, and the temporary closes it again at once, which
        // leaves zero bytes.
        QFile(path("empty.mp3")).open(QIODevice::WriteOnly);
    }
    void TearDown() override
    {
        delete dir_;
        delete app_;
    }
    static QString path(const char* name) { return dir_->filePath(QLatin1String(name)); }

private:
    // QCoreApplication keeps a reference to argc and the argv pointer, so both are members that
    // live as long as app_ does.
    int argc_ = 1;
    char name_[16] = "platform_audio";
    char* argv_[2] = {name_, nullptr};
    QCoreApplication* app_ = nullptr;
    static inline QTemporaryDir* dir_ = nullptr;
};

// Initialised before main runs, so the environment is registered in time for RUN_ALL_TESTS.
// Googletest owns the object and deletes it.
const auto* const environment = ::testing::AddGlobalTestEnvironment(new QtAndFixtures);

QString fixture(const char* name)
{
    return QtAndFixtures::path(name);
}

// Serves events until `done` or the timeout; false on timeout.
template <typename Predicate>
bool serveUntil(Predicate done, int timeoutMs)
{
    QElapsedTimer timer;
    timer.start();
    // The condition is tested before the clock, so one that already holds succeeds whatever the
    // timeout.
    while (!done()) {
        if (timer.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
        // processEvents returns at once when nothing is pending; the sleep keeps the loop from
        // spinning.
        QThread::msleep(5);
    }
    return true;
}

void serveFor(int ms)
{
    // The predicate never holds, so this runs for the whole time, and the false it returns is
    // expected.
    serveUntil([] { return false; }, ms);
}

// What the disk driver wrote, judged in 10 ms windows.
struct Output {
    std::vector<bool> loud;  // one per window: RMS clearly above silence
    int zeroCrossings = 0;   // of the left channel, in loud windows, with hysteresis

    double audibleSeconds() const
    {
        // A window is a hundredth of a second: 50 loud windows make 0.5 s.
        return static_cast<double>(std::count(loud.begin(), loud.end(), true)) / 100.0;
    }
    // The longest run of silence between the first and the last loud window.
    double longestInnerGapSeconds() const
    {
        const auto first = std::find(loud.begin(), loud.end(), true);
        // base() of the reverse iterator points one past the last loud window. Without any loud
        // window first is end() and last is begin(), so the loop below does not run and the gap is
        // 0.
        const auto last = std::find(loud.rbegin(), loud.rend(), true).base();
        int longest = 0, run = 0;
        for (auto it = first; it < last; ++it) {
            // A loud window resets the run: loud, silent, silent, loud, silent, loud gives a
            // longest run of 2, or 0.02 s.
            run = *it ? 0 : run + 1;
            longest = std::max(longest, run);
        }
        return longest / 100.0;
    }
    double dominantFrequency() const
    {
        const double seconds = audibleSeconds();
        // A sine crosses zero twice per period: 440 crossings in 0.5 audible seconds give 440 / 2
        // / 0.5 = 440 Hz. Silence gives 0 instead of a division by zero.
        return seconds > 0 ? zeroCrossings / 2.0 / seconds : 0;
    }
};

Output readOutput(const QString& path)
{
    QFile file(path);
    Output out;
    // A file that cannot be opened reads as no sound at all: no windows, 0 s audible.
    if (!file.open(QIODevice::ReadOnly))
        return out;
    const QByteArray raw = file.readAll();
    const auto* samples = reinterpret_cast<const std::int16_t*>(raw.constData());
    // A frame is two 16-bit samples, left then right, hence four bytes and the index 2 * i below.
    const qsizetype frames = raw.size() / 4;
    // 441 frames, or 10 ms. The divisions by 100 in Output depend on this length.
    const int window = kRate / 100;
    // Lossy coding leaves noise around zero; a crossing counts once the signal
    // has clearly changed sides.
    constexpr int kHysteresis = 1000;
    // 0 until the first sample beyond the hysteresis, so the onset of the tone is not a crossing.
    // It is kept across windows so that a crossing on a window's edge still counts.
    int side = 0;
    // A remainder shorter than a window is left out.
    for (qsizetype start = 0; start + window <= frames; start += window) {
        double sum = 0;
        int crossings = 0;
        for (qsizetype i = start; i < start + window; ++i) {
            const int left = samples[2 * i];
            sum += static_cast<double>(left) * left;
            // Samples within the hysteresis keep the previous side: 1200, 300, -400, -1500 give
            // the sides 1, 1, 1, -1 and so one crossing.
            const int now = left > kHysteresis ? 1 : left < -kHysteresis ? -1 : side;
            if (side != 0 && now != side)
                ++crossings;
            side = now;
        }
        // With a tone of RMS 11600, a window needs only about 3% of it to count as loud, so
        // windows the tone merely touches can lengthen the audible time slightly.
        const bool loud = std::sqrt(sum / window) > 2000;
        out.loud.push_back(loud);
        if (loud)
            out.zeroCrossings += crossings;
    }
    return out;
}

class AudioPlayerTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The session and the player are constructed before SetUp runs, so the tests rely on the
        // driver being chosen no earlier than run().
        qputenv("SDL_AUDIODRIVER", "disk");
        qputenv("SDL_DISKAUDIOFILE", QFile::encodeName(outputPath));
    }

    // Plays `file` and serves events until the player is idle again.
    void start(SdlAudioPlayer& p, const char* file, AudioInput input, bool loop = false)
    {
        p.setFileName(fixture(file));
        p.selectInput(input);
        p.setLoop(loop);
        // A failed ASSERT leaves only this helper; the calling test carries on with its next
        // statement.
        ASSERT_TRUE(p.run()) << p.lastError().toStdString();
    }

    // The order of these members matters: outputPath is made from outputDir and player from
    // session, and destruction runs the other way, the player first.
    QTemporaryDir outputDir;
    QString outputPath = outputDir.filePath(QStringLiteral("out.raw"));
    std::shared_ptr<SdlMixerSession> session = std::make_shared<SdlMixerSession>();
    SdlAudioPlayer player{session};
    int doneCount = 0;
};

TEST_F(AudioPlayerTest, PlaysMp3AndWavToTheEndWithOneDoneEvent)
{
    player.setDoneHandler([this] { ++doneCount; });
    for (const auto& [file, input] : {std::pair{"tone.mp3", AudioInput::Mp3}, std::pair{"tone.wav", AudioInput::Wav}}) {
        SCOPED_TRACE(file);
        doneCount = 0;
        start(player, file, input);
        EXPECT_EQ(player.status(), PlayerStatus::Playing);
        ASSERT_TRUE(serveUntil([this] { return doneCount > 0; }, 3000));
        EXPECT_EQ(player.status(), PlayerStatus::Idle);
        // Time for a second done event to show up, which the count below would reveal.
        serveFor(150);
        EXPECT_EQ(doneCount, 1);

        const Output out = readOutput(outputPath);
        // The WAV round expects 0.5 s as well, not 1.0, so the output has to begin afresh with
        // each run(). The leeway is six windows.
        EXPECT_NEAR(out.audibleSeconds(), 0.5, 0.06);
        EXPECT_NEAR(out.dominantFrequency(), 440, 20);
    }
}

TEST_F(AudioPlayerTest, LoopRepeatsUntilStoppedAndStopFiresNoDoneEvent)
{
    player.setDoneHandler([this] { ++doneCount; });
    start(player, "short.wav", AudioInput::Wav, true);
    // Long enough for three full rounds and part of a fourth: 1.1 / 0.3 is about 3.7.
    serveFor(1100);
    EXPECT_EQ(player.status(), PlayerStatus::Playing);
    player.stop(false);
    EXPECT_EQ(player.status(), PlayerStatus::Idle);
    serveFor(150);
    EXPECT_EQ(doneCount, 0);

    const Output out = readOutput(outputPath);
    // Three and more rounds of a 0.3 s tone, back to back.
    EXPECT_GT(out.audibleSeconds(), 0.85);
    // At most two silent windows, 0.02 s, may lie between rounds.
    EXPECT_LT(out.longestInnerGapSeconds(), 0.03);
}

TEST_F(AudioPlayerTest, AsynchronousStopSilencesAtOnce)
{
    player.setDoneHandler([this] { ++doneCount; });
    start(player, "long.wav", AudioInput::Wav);
    serveFor(200);
    player.stop(true);
    EXPECT_EQ(player.status(), PlayerStatus::Idle);
    serveFor(300);
    EXPECT_EQ(doneCount, 0);
    // Without the stop, 200 + 300 ms of the tone would have been served, about 0.5 s; the bound
    // lies between that and the 0.2 s before the stop.
    EXPECT_LT(readOutput(outputPath).audibleSeconds(), 0.45);
}

TEST_F(AudioPlayerTest, PauseHoldsTheSoundAndResumeFinishesIt)
{
    player.setDoneHandler([this] { ++doneCount; });
    start(player, "long.wav", AudioInput::Wav);
    serveFor(300);
    player.pause();
    EXPECT_EQ(player.status(), PlayerStatus::Paused);
    serveFor(500);
    EXPECT_EQ(player.status(), PlayerStatus::Paused);
    EXPECT_EQ(doneCount, 0);
    player.resume();
    EXPECT_EQ(player.status(), PlayerStatus::Playing);
    ASSERT_TRUE(serveUntil([this] { return doneCount > 0; }, 3000));

    const Output out = readOutput(outputPath);
    // The whole second is heard, so the pause neither swallows nor repeats any of the tone.
    EXPECT_NEAR(out.audibleSeconds(), 1.0, 0.08);
    // The 500 ms pause must appear as silence inside the output, which also shows that the driver
    // went on writing meanwhile.
    EXPECT_GT(out.longestInnerGapSeconds(), 0.4);
}

TEST_F(AudioPlayerTest, ASecondPlayerTakesTheStreamOverAndTheFirstReportsItsEnd)
{
    // Sharing one session is what makes the two players compete for the same stream.
    SdlAudioPlayer preview(session);
    int previewDone = 0;
    player.setDoneHandler([this] { ++doneCount; });
    preview.setDoneHandler([&previewDone] { ++previewDone; });
    // Looped, so it does not end by itself: the one done event counted below has to come from the
    // takeover.
    start(player, "long.wav", AudioInput::Wav, true);
    serveFor(100);
    start(preview, "tone.mp3", AudioInput::Mp3);
    EXPECT_EQ(player.status(), PlayerStatus::Idle);
    EXPECT_EQ(preview.status(), PlayerStatus::Playing);
    // The first player's stop button must not act on the second one's sound.
    player.stop(false);
    EXPECT_EQ(preview.status(), PlayerStatus::Playing);
    ASSERT_TRUE(serveUntil([&] { return previewDone > 0; }, 3000));
    // Still one: the stop() after the takeover adds no second event.
    EXPECT_EQ(doneCount, 1);
    EXPECT_EQ(previewDone, 1);
}

TEST_F(AudioPlayerTest, RefusesWhatCannotPlayAndRecovers)
{
    struct Case {
        const char* name;
        QString file;
        AudioInput input;
        const char* driver;
    };
    const Case cases[] = {
        {"missing file", fixture("nothing-here.mp3"), AudioInput::Mp3, "disk"},
        {"random bytes as MP3", fixture("random.mp3"), AudioInput::Mp3, "disk"},
        {"empty file", fixture("empty.mp3"), AudioInput::Mp3, "disk"},
        {"MP3 through the WAV input", fixture("tone.mp3"), AudioInput::Wav, "disk"},
        {"no usable audio driver", fixture("tone.wav"), AudioInput::Wav, "zt-no-such-driver"},
    };
    // The same player goes through all the failures in turn, so whatever one of them left behind
    // would disturb the next case or the good file at the end.
    for (const Case& c : cases) {
        qputenv("SDL_AUDIODRIVER", c.driver);
        player.setFileName(c.file);
        player.selectInput(c.input);
        EXPECT_FALSE(player.run()) << c.name;
        EXPECT_FALSE(player.lastError().isEmpty()) << c.name;
        EXPECT_EQ(player.status(), PlayerStatus::Idle) << c.name;
    }
    // Nothing was left half open: a good file on a good device plays.
    qputenv("SDL_AUDIODRIVER", "disk");
    player.setDoneHandler([this] { ++doneCount; });
    start(player, "tone.wav", AudioInput::Wav);
    ASSERT_TRUE(serveUntil([this] { return doneCount > 0; }, 3000));
}

TEST(Mp3Validity, AcceptsOnlyDecodableStreams)
{
    auto session = std::make_shared<SdlMixerSession>();
    SdlAudioPlayer player(session);
    const std::pair<const char*, bool> cases[] = {
        {"tone.mp3", true},   {"random.mp3", false}, {"text.mp3", false},
        {"empty.mp3", false}, {"tone.wav", false},   {"nothing-here.mp3", false},
    };
    // tone.wav is a sound file in good order, yet must be refused: the check is about MP3, not
    // about being playable.
    for (const auto& [file, valid] : cases)
        EXPECT_EQ(player.isValidMp3(fixture(file)), valid) << file;
}

}  // namespace
