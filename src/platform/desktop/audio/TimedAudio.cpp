/*
 * Runs each sound on a clock of its own, with the audible voice merely following. `Load` measures
 * a file and, given a speaker, prepares a recording; `Play` wraps the sound in a `Channel`, which
 * starts the voice. `Advance` then moves the channels on, and a channel's own count of
 * milliseconds, not the voice, decides when it completes.
 */
#include "platform/desktop/audio/TimedAudio.h"

#include "platform/desktop/audio/Mp3Length.h"
#include "platform/desktop/audio/Speaker.h"
#include "platform/desktop/disk/DiskFiles.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace platform::desktop {
namespace {

// The recording is null without a speaker or when it could not be made. The length still stands,
// so such a sound plays silently for its full time.
class LoadedSound final : public Sound {
public:
    LoadedSound(std::string path, double lengthMs, std::unique_ptr<Recording> recording)
        : _path(std::move(path)), _lengthMs(lengthMs), _recording(std::move(recording)) {}

    [[nodiscard]] const std::string& Path() const override { return _path; }
    [[nodiscard]] double LengthMs() const override { return _lengthMs; }

    [[nodiscard]] std::unique_ptr<Voice> StartVoice(const VoiceOptions& options) const {
        return _recording ? _recording->Start(options) : nullptr;
    }

private:
    std::string _path;
    double _lengthMs;
    std::unique_ptr<Recording> _recording;
};

/// From 0 to `highest`; 0 for what is not a number.
double Limited(double value, double highest) {
    return value > 0 ? std::min(value, highest) : 0;
}

} // namespace

// A channel without a sound has a total of 0, so it completes, callback included, on the first
// `Advance`.
class TimedAudio::Channel final : public SoundChannel {
public:
    Channel(std::shared_ptr<LoadedSound> sound, PlayOptions options)
        : _sound(std::move(sound)),
          _onComplete(std::move(options.onComplete)),
          _volume(Limited(options.volume, 1)) {
        if (_sound) {
            _lengthMs = _sound->LengthMs();
            _playedMs = Limited(options.startMs, _lengthMs);
            const int repetitions = std::max(options.loopCount, 1);
            // The start position counts as already played: 1000 ms played twice from 250 has a
            // total of 2000 and ends after 1750.
            _totalMs = _lengthMs * repetitions;
            _voice =
                _sound->StartVoice({.startMs = _playedMs, .repetitions = repetitions, .volume = _volume});
        }
    }

    void SetVolume(double volume) override {
        _volume = Limited(volume, 1);
        if (_voice) {
            _voice->SetVolume(_volume);
        }
    }

    [[nodiscard]] double Volume() const override { return _volume; }
    [[nodiscard]] bool IsPlaying() const override { return _isPlaying; }

    [[nodiscard]] double PositionMs() const override {
        // At 1250 of 2000 ms, a 1000 ms sound is at 250. Once the total is reached this stays at
        // the full length, and a zero length never gets to `fmod`.
        return _playedMs < _totalMs ? std::fmod(_playedMs, _lengthMs) : _lengthMs;
    }

    // Ends the channel without calling `onComplete`, which `End` discards.
    void Stop() override {
        if (_voice) {
            _voice->Stop();
        }
        End();
    }

    void Advance(double milliseconds) {
        if (!_isPlaying) {
            return;
        }
        _playedMs += milliseconds;
        if (_playedMs >= _totalMs) {
            // Taken out before `End` clears it, and called last, so that the callback finds the
            // channel already ended and cannot set off a second completion.
            const std::function<void()> onComplete = std::move(_onComplete);
            End();
            if (onComplete) {
                onComplete();
            }
        }
    }

private:
    void End() {
        _isPlaying = false;
        _onComplete = nullptr;
        // The voice goes before the sound, since a recording must outlive its voices.
        _voice.reset();
        _sound.reset();
    }

    std::shared_ptr<LoadedSound> _sound;
    std::unique_ptr<Voice> _voice;
    std::function<void()> _onComplete;
    double _volume;
    double _lengthMs = 0;
    double _playedMs = 0;
    double _totalMs = 0;
    bool _isPlaying = true;
};

TimedAudio::TimedAudio(const DiskFiles& files, Speaker* speaker) : _files(files), _speaker(speaker) {}

TimedAudio::~TimedAudio() {
    StopAll();
}

std::shared_ptr<Sound> TimedAudio::Load(const std::string& path) {
    // A failed read becomes empty bytes, which hold no frame, so it too ends in null.
    const std::string bytes = _files.Read(path).value_or("");
    const std::optional<double> lengthMs = Mp3LengthMs(bytes);
    if (!lengthMs) {
        return nullptr;
    }
    std::unique_ptr<Recording> recording;
    if (_speaker != nullptr) {
        recording = *lengthMs > longestHeldSoundMs ? _speaker->Stream(_files.ApplicationFolder() / path)
                                                   : _speaker->Decode(bytes);
    }
    return std::make_shared<LoadedSound>(path, *lengthMs, std::move(recording));
}

std::shared_ptr<SoundChannel> TimedAudio::Play(std::shared_ptr<Sound> sound, PlayOptions options) {
    if (sound && _observer) {
        _observer(*sound);
    }
    // A null sound, or one of another class, still gets a channel, so its caller's completion is
    // not lost.
    return _channels.emplace_back(
        std::make_shared<Channel>(std::dynamic_pointer_cast<LoadedSound>(sound), std::move(options)));
}

void TimedAudio::Advance(double seconds) {
    // A completion may start channels, which begin now and so are not moved on in this round.
    for (const std::shared_ptr<Channel>& channel : std::vector(_channels)) {
        channel->Advance(seconds * 1000);
    }
    std::erase_if(_channels, [](const std::shared_ptr<Channel>& channel) { return !channel->IsPlaying(); });
}

void TimedAudio::StopAll() {
    // The list is emptied first, so the loop runs over channels that `_channels` no longer holds.
    for (const std::shared_ptr<Channel>& channel : std::exchange(_channels, {})) {
        channel->Stop();
    }
}

} // namespace platform::desktop
