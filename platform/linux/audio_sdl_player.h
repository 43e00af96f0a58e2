#pragma once
#include "platform/audio.h"
#include "platform/linux/sdl_mixer_session.h"
#include <memory>

namespace zt::platform::linux_impl {

// One sound player on the program's shared mixer session. Create the players
// and their session on the UI thread; the done handler is called there.
class SdlAudioPlayer : public AudioPlayer, private SdlMixerSession::Owner {
public:
    explicit SdlAudioPlayer(std::shared_ptr<SdlMixerSession> session);
    ~SdlAudioPlayer() override;
    SdlAudioPlayer(const SdlAudioPlayer&) = delete;
    SdlAudioPlayer& operator=(const SdlAudioPlayer&) = delete;

    void setFileName(const QString& path) override;
    void setLoop(bool loop) override;
    void selectInput(AudioInput input) override;
    bool run() override;
    void pause() override;
    void resume() override;
    // Halting the mixer's stream returns once it has stopped, so the
    // asynchronous stop is as quick as the waiting one.
    void stop(bool async) override;
    PlayerStatus status() const override;
    void setDoneHandler(std::function<void()> handler) override;
    bool isValidMp3(const QString& path) override;

    // Why the last run() failed; for diagnostics only.
    QString lastError() const { return lastError_; }

private:
    void playbackEnded() override;

    std::shared_ptr<SdlMixerSession> session_;
    QString fileName_;
    bool loop_ = false;
    AudioInput input_ = AudioInput::Mp3;
    std::function<void()> done_;
    QString lastError_;
};

}  // namespace zt::platform::linux_impl
