#pragma once
#include <QString>
#include <functional>

namespace zt::platform {

enum class PlayerStatus { Idle, Playing, Paused };
enum class AudioInput { Mp3, Wav };

// One sound player: the program has two (the action player and the preview).
class AudioPlayer {
public:
    virtual ~AudioPlayer() = default;
    virtual void setFileName(const QString& path) = 0;
    virtual void setLoop(bool loop) = 0;
    virtual void selectInput(AudioInput input) = 0;
    // Starts playing the selected input; false when it cannot start.
    virtual bool run() = 0;
    virtual void pause() = 0;
    virtual void resume() = 0;
    // Stops; waits until playback has stopped unless `async`.
    virtual void stop(bool async) = 0;
    virtual PlayerStatus status() const = 0;
    // Called on the UI thread when playback ends by itself (not after stop()).
    virtual void setDoneHandler(std::function<void()> handler) = 0;
    // True when the file is a decodable MP3 stream.
    virtual bool isValidMp3(const QString& path) = 0;
};

}  // namespace zt::platform
