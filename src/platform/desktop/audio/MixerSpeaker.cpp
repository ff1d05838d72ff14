#include "platform/desktop/audio/MixerSpeaker.h"

#include "platform/desktop/Owned.h"

#include <SDL.h>
#include <SDL_mixer.h>
#include <dlfcn.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <mutex>
#include <vector>

namespace platform::desktop {
namespace {

constexpr int sampleRate = 44100;
constexpr int stereo = 2;
constexpr int bytesPerSampleFrame = stereo * sizeof(Sint16);
constexpr int bufferSampleFrames = 1024;
constexpr int mixerChannelCount = 24;

using Chunk = Owned<Mix_Chunk, Mix_FreeChunk>;
using Music = Owned<Mix_Music, Mix_FreeMusic>;

int MixerVolume(double volume) {
    return static_cast<int>(std::lround(volume * MIX_MAX_VOLUME));
}

/// The sound library under SDL's ALSA driver writes each step of a failed open to stderr: eight lines on a
/// machine without a sound card, where SDL's own error says all that matters. While it lives, its error
/// handler, reached through the copy of the library that SDL has loaded, drops them. Without that library it
/// does nothing.
class QuietAlsa {
public:
    QuietAlsa() : _library(dlopen("libasound.so.2", RTLD_LAZY | RTLD_NOLOAD)) {
        if (_library != nullptr) {
            _setHandler = reinterpret_cast<SetHandler>(dlsym(_library, "snd_lib_error_set_handler"));
        }
        if (_setHandler != nullptr) {
            _setHandler(&Ignore);
        }
    }

    ~QuietAlsa() {
        if (_setHandler != nullptr) {
            _setHandler(nullptr);
        }
        if (_library != nullptr) {
            dlclose(_library);
        }
    }

    QuietAlsa(const QuietAlsa&) = delete;
    QuietAlsa& operator=(const QuietAlsa&) = delete;

private:
    /// As the library declares them.
    using Handler = void (*)(const char* file, int line, const char* function, int error, const char* format,
                             ...);
    using SetHandler = int (*)(Handler handler);

    static void Ignore(const char* /*file*/, int /*line*/, const char* /*function*/, int /*error*/,
                       const char* /*format*/, ...) {}

    void* _library;
    SetHandler _setHandler = nullptr;
};

/// The mixer hands its channels out again, so a voice checks that it is still the last to have taken its own.
struct LatestVoices {
    std::array<const Voice*, mixerChannelCount> onChannel{};
    const Voice* onMusic = nullptr;
};

/// Plays on to its end when it is dropped, since the device lags a little behind the time that is kept for
/// it.
class ChunkVoice final : public Voice {
public:
    ChunkVoice(LatestVoices& latest, int channel, Mix_Chunk& chunk, const VoiceOptions& options)
        : _latest(latest), _channel(channel) {
        _latest.onChannel.at(_channel) = this;
        SetVolume(options.volume);
        if (options.startMs > 0) {
            PlayFromWithin(chunk, options);
        } else {
            Mix_PlayChannel(_channel, &chunk, options.repetitions - 1);
        }
    }

    void SetVolume(double volume) override {
        if (HoldsChannel()) {
            Mix_Volume(_channel, MixerVolume(volume));
        }
    }

    void Stop() override {
        if (HoldsChannel()) {
            Mix_HaltChannel(_channel);
        }
    }

private:
    [[nodiscard]] bool HoldsChannel() const { return _latest.onChannel.at(_channel) == this; }

    /// The mixer cannot seek in a chunk. This plays a copy that begins at the start position and wraps round.
    void PlayFromWithin(const Mix_Chunk& chunk, const VoiceOptions& options) {
        const auto startFrame = static_cast<std::size_t>(options.startMs * sampleRate / 1000);
        const std::size_t startByte = std::min<std::size_t>(startFrame * bytesPerSampleFrame, chunk.alen);
        _shiftedSamples.assign(chunk.abuf + startByte, chunk.abuf + chunk.alen);
        if (options.repetitions > 1) {
            _shiftedSamples.insert(_shiftedSamples.end(), chunk.abuf, chunk.abuf + startByte);
        }
        _shifted.reset(
            Mix_QuickLoad_RAW(_shiftedSamples.data(), static_cast<Uint32>(_shiftedSamples.size())));
        Mix_PlayChannel(_channel, _shifted.get(), options.repetitions - 1);
    }

    LatestVoices& _latest;
    int _channel;
    std::vector<Uint8> _shiftedSamples;
    Chunk _shifted;
};

class MusicVoice final : public Voice {
public:
    MusicVoice(LatestVoices& latest, Music music, const VoiceOptions& options)
        : _latest(latest), _music(std::move(music)) {
        _latest.onMusic = this;
        Mix_HaltMusic();
        SetVolume(options.volume);
        Mix_FadeInMusicPos(_music.get(), options.repetitions, 0, options.startMs / 1000);
    }

    void SetVolume(double volume) override {
        if (_latest.onMusic == this) {
            Mix_VolumeMusic(MixerVolume(volume));
        }
    }

    void Stop() override { _music.reset(); }

private:
    LatestVoices& _latest;
    Music _music;
};

class ChunkRecording final : public Recording {
public:
    ChunkRecording(LatestVoices& latest, Chunk chunk) : _latest(latest), _chunk(std::move(chunk)) {}

    std::unique_ptr<Voice> Start(const VoiceOptions& options) override {
        constexpr int anyGroup = -1;
        const int channel = Mix_GroupAvailable(anyGroup);
        return channel < 0 ? nullptr : std::make_unique<ChunkVoice>(_latest, channel, *_chunk, options);
    }

private:
    LatestVoices& _latest;
    Chunk _chunk;
};

/// Holds no more than a path: the file is open only while it plays.
class StreamRecording final : public Recording {
public:
    StreamRecording(LatestVoices& latest, std::filesystem::path file)
        : _latest(latest), _file(std::move(file)) {}

    std::unique_ptr<Voice> Start(const VoiceOptions& options) override {
        Music music(Mix_LoadMUS(_file.c_str()));
        return music ? std::make_unique<MusicVoice>(_latest, std::move(music), options) : nullptr;
    }

private:
    LatestVoices& _latest;
    std::filesystem::path _file;
};

class MixerSpeaker final : public Speaker {
public:
    MixerSpeaker() { Mix_AllocateChannels(mixerChannelCount); }
    MixerSpeaker(const MixerSpeaker&) = delete;
    MixerSpeaker& operator=(const MixerSpeaker&) = delete;

    ~MixerSpeaker() override {
        Mix_CloseAudio();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::unique_ptr<Recording> Decode(std::string_view fileBytes) override {
        const std::scoped_lock lock(_decoding);
        Chunk chunk(Mix_LoadWAV_RW(SDL_RWFromConstMem(fileBytes.data(), static_cast<int>(fileBytes.size())),
                                   SDL_TRUE));
        return chunk ? std::make_unique<ChunkRecording>(_latest, std::move(chunk)) : nullptr;
    }

    std::unique_ptr<Recording> Stream(const std::filesystem::path& file) override {
        return std::make_unique<StreamRecording>(_latest, file);
    }

private:
    LatestVoices _latest;
    std::mutex _decoding;
};

} // namespace

std::unique_ptr<Speaker> OpenMixerSpeaker() {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        return nullptr;
    }
    constexpr int noFormatChanges = 0;
    const bool isOpen = [] {
        const QuietAlsa quiet;
        return Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, stereo, bufferSampleFrames, nullptr,
                                   noFormatChanges) == 0;
    }();
    if (!isOpen) {
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return nullptr;
    }
    Mix_Init(MIX_INIT_MP3);
    return std::make_unique<MixerSpeaker>();
}

} // namespace platform::desktop
