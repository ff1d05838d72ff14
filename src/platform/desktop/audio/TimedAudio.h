#pragma once

#include "platform/Audio.h"

#include <vector>

namespace platform::desktop {

class DiskFiles;
class Speaker;

/// Keeps every channel's position and completion by the time that it is handed, so they are the same with a
/// speaker and without one.
class TimedAudio final : public Audio {
public:
    /// Sounds longer than this are streamed.
    static constexpr double longestHeldSoundMs = 20'000;

    /// Without a speaker nothing is decoded and nothing is heard.
    TimedAudio(const DiskFiles& files, Speaker* speaker);
    ~TimedAudio() override;

    [[nodiscard]] std::shared_ptr<Sound> Load(const std::string& path) override;
    std::shared_ptr<SoundChannel> Play(std::shared_ptr<Sound> sound, PlayOptions options) override;

    /// Moves every channel on, and completes those that reach their end.
    void Advance(double seconds);
    void StopAll();

    /// `observer` is told of every sound that starts.
    void Observe(std::function<void(const Sound&)> observer) { _observer = std::move(observer); }

private:
    class Channel;

    const DiskFiles& _files;
    Speaker* _speaker;
    std::vector<std::shared_ptr<Channel>> _channels;
    std::function<void(const Sound&)> _observer;
};

} // namespace platform::desktop
