#pragma once

#include "platform/Device.h"
#include "platform/desktop/LaunchOptions.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace platform::headless {

class FakeClock;
class FakeFacebook;
class FlakyStorage;
class RecordingBrowser;
class RecordingOutput;

struct HeadlessOptions {
    /// Without a size the surface is 640x1136; without a data folder a temporary one is used and removed.
    desktop::LaunchOptions launch;
    /// The folder that holds "assets". Empty: the program's own.
    std::filesystem::path applicationFolder;
    /// The device clock at the start, in seconds of Unix time.
    double clockSeconds = 1'700'000'000;
    bool hasAdvertising = true;
    /// Gives the sharing service the scripted `Facebook()`, which the desktop's lacks.
    bool hasFacebook = false;
    /// Also writes the log to standard error.
    bool echoLog = false;
};

/// The desktop's real surface, pictures, files, store, HTTP client and services, without a display or a sound
/// card, on time that the caller hands in. One exists at a time.
class HeadlessDevice {
public:
    explicit HeadlessDevice(const HeadlessOptions& options = {});
    ~HeadlessDevice();

    /// Its service pointers and facts may be changed before the game starts.
    [[nodiscard]] Device& Get();
    [[nodiscard]] const std::filesystem::path& DataFolder() const;

    /// Moves the clocks, the sounds and the advertising clip on and delivers every callback that is due. Call
    /// it before each `Application::OnFrame`.
    void Advance(double seconds);

    /// Reachability probes do not count.
    [[nodiscard]] int RequestsInFlight() const;
    /// Sleeps in real time, for `seconds` at most, until the network has something for the next `Advance`.
    void WaitForNetwork(double seconds);
    /// Delivers replies until no request is in flight or `seconds` of real time have passed, as closing does.
    void FinishRequests(double seconds = 3);

    /// Ends every sound, request, share and clip without its callback, as the end of the process would. Call
    /// it between two runs of the game on one device.
    void RestartServices();

    /// Replaces the graphics context with a new, empty one. Follow it with `Application::OnContextCreated`.
    void LoseContext();
    /// Gives the window another size, which the screen then fills as far as its shape allows. Tells whether
    /// the screen's size changed; if so, follow it with `Application::OnResize`.
    bool ResizeWindow(PixelSize size);
    /// Calls of `Window::Present` so far. Each waits for the drawing to finish and leaves it readable.
    [[nodiscard]] int PresentCount() const;

    /// File names, without folder or extension, of the sounds started since the last call.
    [[nodiscard]] std::vector<std::string> TakeSoundsStarted();
    /// Of the newest music track; 0 while none plays.
    [[nodiscard]] double MusicVolume() const;
    /// The hits accepted since the last call, each as one JSON object.
    [[nodiscard]] std::vector<std::string> TakeAnalyticsHits();

    [[nodiscard]] FakeClock& Clock();
    [[nodiscard]] RecordingBrowser& Browser();
    [[nodiscard]] RecordingOutput& Log();
    [[nodiscard]] FlakyStorage& Storage();
    [[nodiscard]] FakeFacebook& Facebook();

private:
    struct Parts;
    std::unique_ptr<Parts> _parts;
};

} // namespace platform::headless
