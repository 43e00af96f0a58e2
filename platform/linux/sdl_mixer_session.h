#pragma once
#include "platform/audio.h"
#include <QObject>
#include <QString>
#include <atomic>
#include <cstdint>
#include <set>

struct _Mix_Music;

namespace zt::platform::linux_impl {
struct SdlMixerApi;
}

namespace zt::platform::linux_impl {

// The audio device and the one music stream SDL_mixer has, shared by every
// player of the program. SDL_mixer plays a single music at a time; a player
// that starts takes the stream over, and the player it took it from ends as
// if its sound had finished (its done event fires), so each player's status
// and done event stay true to what is heard. The device is opened when a
// sound starts and closed as soon as nothing plays or is paused: an open
// device keeps the sound server and the mixer thread awake.
//
// Lives on the UI thread; every method must be called there. The end of a
// sound is reported by SDL on its audio thread and handed over to the UI
// thread before any state is touched.
class SdlMixerSession : public QObject {
public:
    class Owner {
    public:
        // Called on the UI thread when the owner's sound ended without the
        // owner stopping it.
        virtual void playbackEnded() = 0;

    protected:
        ~Owner() = default;
    };

    SdlMixerSession();
    ~SdlMixerSession() override;
    SdlMixerSession(const SdlMixerSession&) = delete;
    SdlMixerSession& operator=(const SdlMixerSession&) = delete;

    void attach(Owner* owner);
    // Stops the owner's sound without an event; call before the owner goes away.
    void detach(Owner* owner);

    // False with a reason in `error` when the device or the file cannot be opened.
    bool play(Owner* owner, const QString& path, AudioInput input, bool loop, QString* error);
    void pause(Owner* owner);
    void resume(Owner* owner);
    void stop(Owner* owner);
    PlayerStatus status(const Owner* owner) const;

private:
    static void musicFinished();
    void finishedOnUiThread(std::uint64_t playback);
    void endPlayback();
    bool openDevice(QString* error);
    void closeDevice();

    std::set<Owner*> owners_;
    Owner* current_ = nullptr;
    const SdlMixerApi* api_ = nullptr;  // set by the first openDevice
    _Mix_Music* music_ = nullptr;
    bool deviceOpen_ = false;
    std::uint64_t lastPlayback_ = 0;
    // The playback the audio thread may report as finished; 0 while nothing
    // plays or when we are the ones halting it.
    std::atomic<std::uint64_t> playing_{0};
};

}  // namespace zt::platform::linux_impl
