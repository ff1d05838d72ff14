#pragma once

#include <functional>
#include <memory>
#include <string>

namespace platform {

/// A loaded effect, cue or track.
class Sound {
public:
    virtual ~Sound() = default;

    /// The application file that it was loaded from.
    [[nodiscard]] virtual const std::string& Path() const = 0;
    [[nodiscard]] virtual double LengthMs() const = 0;
};

/// One playing of a sound. It goes on when its handle is dropped, and the handle stays safe after its end.
class SoundChannel {
public:
    virtual ~SoundChannel() = default;

    /// From 0 to 1.
    virtual void SetVolume(double volume) = 0;
    [[nodiscard]] virtual double Volume() const = 0;
    /// Within the current repetition. It stays where it was once the channel has stopped.
    [[nodiscard]] virtual double PositionMs() const = 0;
    [[nodiscard]] virtual bool IsPlaying() const = 0;
    /// Ends the playing without its completion.
    virtual void Stop() = 0;
};

struct PlayOptions {
    /// Where the first repetition begins; later ones begin at the start.
    double startMs = 0;
    /// Times to play in a row; 0 and 1 both mean once.
    int loopCount = 0;
    double volume = 1;
    /// Runs between frames, after the last repetition.
    std::function<void()> onComplete;
};

/// Short sounds are held in memory and may overlap freely. Long ones (music) are streamed from their file,
/// and only the newest of those is heard.
class Audio {
public:
    virtual ~Audio() = default;

    /// Loads an MP3 application file; null when it is missing or is no sound. May be called from any thread.
    [[nodiscard]] virtual std::shared_ptr<Sound> Load(const std::string& path) = 0;

    /// Never null. The channel keeps its sound alive.
    virtual std::shared_ptr<SoundChannel> Play(std::shared_ptr<Sound> sound, PlayOptions options) = 0;
};

} // namespace platform
