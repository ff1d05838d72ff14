#pragma once

#include <filesystem>
#include <memory>
#include <string_view>

namespace platform::desktop {

/// One playing of a recording, as it is heard. Once another voice has taken its place it does nothing.
class Voice {
public:
    virtual ~Voice() = default;

    virtual void SetVolume(double volume) = 0;
    virtual void Stop() = 0;
};

struct VoiceOptions {
    double startMs = 0;
    /// At least 1.
    int repetitions = 1;
    double volume = 1;
};

/// A sound made ready for one speaker. It outlives its voices.
class Recording {
public:
    virtual ~Recording() = default;

    /// Null when it cannot be heard just now.
    [[nodiscard]] virtual std::unique_ptr<Voice> Start(const VoiceOptions& options) = 0;
};

/// Makes sounds audible; keeping their time is `TimedAudio`'s job. Recordings may be made on any thread, and
/// are null when the sound cannot be decoded.
class Speaker {
public:
    virtual ~Speaker() = default;

    [[nodiscard]] virtual std::unique_ptr<Recording> Decode(std::string_view fileBytes) = 0;
    [[nodiscard]] virtual std::unique_ptr<Recording> Stream(const std::filesystem::path& file) = 0;
};

} // namespace platform::desktop
