/*
 * Hands playback over to a mixer session held in common, passing the player itself with every call
 * so the session knows which one is asking. The file name, loop flag and input are only stored by
 * their setters and reach the session with the next run().
 */
#include "platform/linux/audio_sdl_player.h"

#include "platform/linux/audio_mp3_check.h"

namespace zt::platform::linux_impl {

SdlAudioPlayer::SdlAudioPlayer(std::shared_ptr<SdlMixerSession> session) : session_(std::move(session))
{
    session_->attach(this);
}

SdlAudioPlayer::~SdlAudioPlayer()
{
    // The session was given a bare pointer to this player, so it is withdrawn before the members
    // go.
    session_->detach(this);
}

void SdlAudioPlayer::setFileName(const QString& path)
{
    fileName_ = path;
}

void SdlAudioPlayer::setLoop(bool loop)
{
    loop_ = loop;
}

void SdlAudioPlayer::selectInput(AudioInput input)
{
    input_ = input;
}

bool SdlAudioPlayer::run()
{
    lastError_.clear();
    return session_->play(this, fileName_, input_, loop_, &lastError_);
}

void SdlAudioPlayer::pause()
{
    session_->pause(this);
}

void SdlAudioPlayer::resume()
{
    session_->resume(this);
}

void SdlAudioPlayer::stop(bool /*async*/)
{
    session_->stop(this);
}

PlayerStatus SdlAudioPlayer::status() const
{
    return session_->status(this);
}

void SdlAudioPlayer::setDoneHandler(std::function<void()> handler)
{
    done_ = std::move(handler);
}

bool SdlAudioPlayer::isValidMp3(const QString& path)
{
    return isDecodableMp3(path);
}

void SdlAudioPlayer::playbackEnded()
{
    if (done_)
        done_();
}

}  // namespace zt::platform::linux_impl
