#include "platform/linux/sdl_mixer_session.h"

#include <QFile>
#include <QMetaObject>
#include "platform/linux/lazy_libraries.h"

namespace zt::platform::linux_impl {
namespace {

constexpr int kFrequency = 44100;
constexpr int kChannels = 2;
// About 46 ms: short enough that stop and pause feel immediate.
constexpr int kChunkFrames = 2048;

// SDL_mixer's finished hook is a plain function without a user pointer, so the
// session it reports to has to be found through this one pointer. It is set
// only while the session holds the device, and SDL_mixer allows one device
// per process anyway.
std::atomic<SdlMixerSession*> hookTarget{nullptr};

QString sdlError(const SdlMixerApi& api)
{
    return QString::fromUtf8(api.SDL_GetError());
}

}  // namespace

SdlMixerSession::SdlMixerSession() = default;

SdlMixerSession::~SdlMixerSession()
{
    endPlayback();
    closeDevice();
}

void SdlMixerSession::attach(Owner* owner)
{
    owners_.insert(owner);
}

void SdlMixerSession::detach(Owner* owner)
{
    stop(owner);
    owners_.erase(owner);
}

bool SdlMixerSession::play(Owner* owner, const QString& path, AudioInput input, bool loop, QString* error)
{
    if (Owner* displaced = current_; displaced && displaced != owner) {
        endPlayback();
        // Queued, so the displaced player's handler never runs inside this call.
        QMetaObject::invokeMethod(
            this,
            [this, displaced] {
                if (owners_.contains(displaced))
                    displaced->playbackEnded();
            },
            Qt::QueuedConnection);
    } else {
        endPlayback();
    }

    if (!openDevice(error))
        return false;
    SDL_RWops* file = api_->SDL_RWFromFile(QFile::encodeName(path).constData(), "rb");
    Mix_Music* music = file ? api_->Mix_LoadMUSType_RW(file, input == AudioInput::Mp3 ? MUS_MP3 : MUS_WAV, SDL_TRUE)
                            : nullptr;
    if (!music) {
        if (error)
            *error = sdlError(*api_);
        closeDevice();
        return false;
    }
    const std::uint64_t playback = ++lastPlayback_;
    playing_.store(playback);
    // For music, 1 plays once and -1 repeats until halted, without a gap.
    if (api_->Mix_PlayMusic(music, loop ? -1 : 1) != 0) {
        playing_.store(0);
        if (error)
            *error = sdlError(*api_);
        api_->Mix_FreeMusic(music);
        closeDevice();
        return false;
    }
    music_ = music;
    current_ = owner;
    return true;
}

void SdlMixerSession::pause(Owner* owner)
{
    if (current_ == owner && api_->Mix_PlayingMusic())
        api_->Mix_PauseMusic();
}

void SdlMixerSession::resume(Owner* owner)
{
    if (current_ == owner && api_->Mix_PausedMusic())
        api_->Mix_ResumeMusic();
}

void SdlMixerSession::stop(Owner* owner)
{
    if (current_ != owner)
        return;
    endPlayback();
    closeDevice();
}

PlayerStatus SdlMixerSession::status(const Owner* owner) const
{
    if (current_ != owner || !deviceOpen_ || !api_->Mix_PlayingMusic())
        return PlayerStatus::Idle;
    // Paused music still counts as playing for SDL_mixer.
    return api_->Mix_PausedMusic() ? PlayerStatus::Paused : PlayerStatus::Playing;
}

void SdlMixerSession::musicFinished()
{
    // Audio thread, with SDL's audio lock held: no mixer calls, just hand over.
    SdlMixerSession* session = hookTarget.load();
    if (!session)
        return;
    const std::uint64_t playback = session->playing_.load();
    if (playback == 0)
        return;  // our own halt
    QMetaObject::invokeMethod(
        session, [session, playback] { session->finishedOnUiThread(playback); }, Qt::QueuedConnection);
}

void SdlMixerSession::finishedOnUiThread(std::uint64_t playback)
{
    // A report that crossed a stop or a new start is stale.
    if (playback != playing_.load() || !current_)
        return;
    Owner* owner = current_;
    endPlayback();
    closeDevice();
    if (owners_.contains(owner))
        owner->playbackEnded();
}

void SdlMixerSession::endPlayback()
{
    playing_.store(0);
    current_ = nullptr;
    if (!music_)
        return;
    // Halting fires the finished hook too; playing_ is 0, so it is ignored.
    api_->Mix_HaltMusic();
    api_->Mix_FreeMusic(music_);
    music_ = nullptr;
}

bool SdlMixerSession::openDevice(QString* error)
{
    if (deviceOpen_)
        return true;
    if (!api_) {
        // Loaded with the first sound, not at start: the audio stack is large.
        QString loadError;
        api_ = sdlMixerApi(&loadError);
        if (!api_) {
            if (error)
                *error = QStringLiteral("The audio libraries cannot be loaded: ") + loadError;
            return false;
        }
    }
    if (hookTarget.load() != nullptr) {
        if (error)
            *error = QStringLiteral("The audio device is in use by another session");
        return false;
    }
    if (api_->SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        if (error)
            *error = sdlError(*api_);
        return false;
    }
    // Loads the MP3 decoder now rather than on the first file; a missing
    // decoder shows up as a failed load later.
    api_->Mix_Init(MIX_INIT_MP3);
    if (api_->Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kChannels, kChunkFrames) != 0) {
        if (error)
            *error = sdlError(*api_);
        api_->Mix_Quit();
        api_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    hookTarget.store(this);
    api_->Mix_HookMusicFinished(&SdlMixerSession::musicFinished);
    deviceOpen_ = true;
    return true;
}

void SdlMixerSession::closeDevice()
{
    if (!deviceOpen_)
        return;
    api_->Mix_HookMusicFinished(nullptr);
    api_->Mix_CloseAudio();
    api_->Mix_Quit();
    api_->SDL_QuitSubSystem(SDL_INIT_AUDIO);
    hookTarget.store(nullptr);
    deviceOpen_ = false;
}

}  // namespace zt::platform::linux_impl
