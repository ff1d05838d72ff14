/*
 * Builds a device for tests from the desktop's real services and a few doubles for the window,
 * clock, clipboard, browser and log. Parts owns them all: the services are made from the
 * surroundings, and wrappers around their audio, storage and sharing let a test listen in or
 * interfere. The constructor applies the options to the finished Device before anyone can get it.
 * Time moves only through Advance, on the clock and the services together, while the network calls
 * take real seconds.
 */
#include "support/platform/HeadlessDevice.h"

#include "platform/desktop/Services.h"
#include "platform/desktop/disk/KnownFolders.h"
#include "support/platform/Doubles.h"
#include "support/platform/OffscreenWindow.h"
#include "support/platform/TemporaryFolder.h"

#include <SDL.h>

namespace platform::headless {
namespace {

constexpr PixelSize defaultSize{640, 1136};

// Puts the scripted Facebook in front of the real sharing service and passes the sheets on to it.
class SharingWithFacebook final : public Sharing {
public:
    explicit SharingWithFacebook(Sharing& real) : _real(real) {}

    [[nodiscard]] platform::Facebook* FacebookService() override { return &facebook; }
    [[nodiscard]] bool IsTweetSheetAvailable() const override { return _real.IsTweetSheetAvailable(); }

    void ShowTweetSheet(const std::string& text, ShareCallback onEnd) override {
        _real.ShowTweetSheet(text, std::move(onEnd));
    }

    void ShowShareSheet(const SharedMessage& message, ShareCallback onEnd) override {
        _real.ShowShareSheet(message, std::move(onEnd));
    }

    FakeFacebook facebook;

private:
    Sharing& _real;
};

/// Keeps an ear on the newest music track.
class OverheardAudio final : public Audio {
public:
    explicit OverheardAudio(Audio& real) : _real(real) {}

    [[nodiscard]] std::shared_ptr<Sound> Load(const std::string& path) override { return _real.Load(path); }

    std::shared_ptr<SoundChannel> Play(std::shared_ptr<Sound> sound, PlayOptions options) override {
        // Has to be read before the sound is moved into the call below, which leaves the pointer
        // empty.
        const bool isMusic = sound->Path().starts_with("assets/music/");
        auto channel = _real.Play(std::move(sound), std::move(options));
        if (isMusic) {
            music = channel;
        }
        return channel;
    }

    // Weak, so that listening does not keep a channel alive after its other owners have let it go.
    std::weak_ptr<SoundChannel> music;

private:
    Audio& _real;
};

// Copies a Device but for the audio and storage, which become the wrappers. The values are matched
// by position, so their order must follow that of Device.
Device WithDoubles(const Device& device, Audio& audio, platform::Storage& storage) {
    return {device.window,
            audio,
            device.images,
            device.files,
            storage,
            device.http,
            device.reachability,
            device.clipboard,
            device.browser,
            device.clock,
            device.secureRandom,
            device.debugOutput,
            device.advertising,
            device.analytics,
            device.sharing,
            device.memory,
            device.facts,
            device.descriptor};
}

} // namespace

// Members are built in the order of their declaration and destroyed in reverse, and that order
// matters: the scratch folder comes before the data folder that may lie in it, the doubles before
// the surroundings that refer to them, those before the services, and the services before the
// wrappers and the Device.
struct HeadlessDevice::Parts {
    explicit Parts(const HeadlessOptions& options)
        : dataFolder(options.launch.dataFolder.empty() ? scratch.Path() : options.launch.dataFolder),
          window(options.launch.size.value_or(defaultSize)),
          clock(options.clockSeconds),
          surroundings{.dataFolder = dataFolder,
                       .applicationFolder = options.applicationFolder.empty() ? desktop::ProgramFolder()
                                                                              : options.applicationFolder,
                       .desktopFolder = dataFolder.Path() / "desktop",
                       .caFile = options.launch.caFile,
                       .window = window,
                       .clock = clock,
                       .clipboard = clipboard,
                       .browser = browser,
                       .debugOutput = log} {}

    // Observers belong to one set of services, so this must run again whenever the set is
    // replaced.
    void ObserveServices() {
        services->audio.Observe([this](const Sound& sound) {
            // Keeps the bare name: "assets/music/theme.ogg" would be listed as "theme".
            soundsStarted.push_back(std::filesystem::path(sound.Path()).stem().string());
        });
        services->analytics.Observe([this](const std::string& line) { analyticsHits.push_back(line); });
    }

    // Made even when the options name a data folder; it then stays unused and is removed at the
    // end.
    TemporaryFolder scratch;
    desktop::DataFolder dataFolder;
    OffscreenWindow window;
    FakeClock clock;
    MemoryClipboard clipboard;
    RecordingBrowser browser;
    RecordingOutput log;
    std::vector<std::string> soundsStarted;
    std::vector<std::string> analyticsHits;
    desktop::Surroundings surroundings;
    /// Never empty. Replacing them in place keeps the references below good.
    std::optional<desktop::Services> services{surroundings};
    // This and the two wrappers below refer to objects inside the services, which is why those are
    // replaced in place.
    FlakyStorage storage{services->storage};
    SharingWithFacebook sharingWithFacebook{services->sharing};
    OverheardAudio audio{services->audio};
    Device device = WithDoubles(services->MakeDevice(), audio, storage);
};

HeadlessDevice::HeadlessDevice(const HeadlessOptions& options) : _parts(std::make_unique<Parts>(options)) {
    _parts->log.echoToStandardError = options.echoLog;
    if (!options.hasAdvertising) {
        _parts->device.advertising = nullptr;
    }
    if (options.hasFacebook) {
        // Without the option the Device keeps the desktop's own sharing service, and the wrapper
        // stays out of reach of the game.
        _parts->device.sharing = &_parts->sharingWithFacebook;
    }
    _parts->ObserveServices();
}

HeadlessDevice::~HeadlessDevice() = default;

Device& HeadlessDevice::Get() {
    return _parts->device;
}

const std::filesystem::path& HeadlessDevice::DataFolder() const {
    return _parts->dataFolder.Path();
}

void HeadlessDevice::Advance(double seconds) {
    // The clock goes first, so that callbacks delivered by the services already see the new time.
    _parts->clock.Advance(seconds);
    _parts->services->Advance(seconds);
}

int HeadlessDevice::RequestsInFlight() const {
    return _parts->services->http.RequestsInFlight();
}

void HeadlessDevice::WaitForNetwork(double seconds) {
    _parts->services->http.Wait(seconds);
}

void HeadlessDevice::FinishRequests(double seconds) {
    _parts->services->http.Finish(seconds);
}

void HeadlessDevice::RestartServices() {
    // Destroys the old services, then builds new ones at the same address. The Device and the
    // wrappers are not rebuilt, so changes made to the Device stay in force.
    _parts->services.emplace(_parts->surroundings);
    _parts->ObserveServices();
}

void HeadlessDevice::LoseContext() {
    _parts->window.real.RecreateContext();
}

bool HeadlessDevice::ResizeWindow(PixelSize size) {
    // Finds the window through the current OpenGL context, so that context must be current on the
    // calling thread.
    SDL_SetWindowSize(SDL_GL_GetCurrentWindow(), size.width, size.height);
    // The window has to take in its new size before the screen can be fitted to it.
    _parts->window.real.FollowSize();
    return _parts->window.real.FitScreen();
}

int HeadlessDevice::PresentCount() const {
    return _parts->window.presentCount;
}

std::vector<std::string> HeadlessDevice::TakeSoundsStarted() {
    // Hands over the list and leaves an empty one, so a sound started twice between calls is
    // listed twice, and none is reported again.
    return std::exchange(_parts->soundsStarted, {});
}

double HeadlessDevice::MusicVolume() const {
    // The channel may be gone, or still held but no longer playing; both give 0.
    const auto music = _parts->audio.music.lock();
    return music && music->IsPlaying() ? music->Volume() : 0;
}

std::vector<std::string> HeadlessDevice::TakeAnalyticsHits() {
    return std::exchange(_parts->analyticsHits, {});
}

FakeClock& HeadlessDevice::Clock() {
    return _parts->clock;
}

RecordingBrowser& HeadlessDevice::Browser() {
    return _parts->browser;
}

RecordingOutput& HeadlessDevice::Log() {
    return _parts->log;
}

FlakyStorage& HeadlessDevice::Storage() {
    return _parts->storage;
}

FakeFacebook& HeadlessDevice::Facebook() {
    // Exists without the hasFacebook option too, but the Device then does not lead to it.
    return _parts->sharingWithFacebook.facebook;
}

} // namespace platform::headless
