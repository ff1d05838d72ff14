#pragma once

#include "platform/Input.h"
#include "platform/Storage.h"
#include "support/platform/HeadlessDevice.h"
#include "support/play/Look.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

namespace wickerlore {
class Application;
}

namespace wickerlore::play {

struct DriverOptions {
    platform::headless::HeadlessOptions device;
    /// Put into the store as the save text before the game starts.
    std::optional<std::string> saveText;
    /// The form in which the store holds it: an earlier version's object graph keeps its bytes there.
    platform::StoredValue::Kind saveKind = platform::StoredValue::Kind::Text;
    std::uint64_t seed = 1;
    std::string mode = "Release";
};

struct FrameStats {
    int frames = 0;
    int drawn = 0;
    /// Medians: of the drawn frames, of all frames, and of the drawn frames again.
    double drawCalls = 0;
    double updateMs = 0;
    double drawMs = 0;
    /// As they stand now.
    int displayObjects = 0;
    std::size_t textureBytes = 0;
};

struct MissingNames {
    std::vector<std::string> assets;
    std::vector<std::string> texts;
};

/// Runs the whole game without a display, on a clock that the caller advances, and acts on it only as a
/// player or the platform can. Positions are layer units from the screen's top left. One exists at a time.
class Driver {
public:
    static constexpr double frameSeconds = 1.0 / 30;

    explicit Driver(DriverOptions options = {});
    ~Driver();

    /// Lays out, and draws only if drawing is on. While a request is in flight, frames pass in real time.
    void Wait(double seconds);

    /// Press, one frame, release, one frame.
    void Tap(engine::Point at);
    void Drag(engine::Point from, engine::Point to, double seconds);

    /// One phase of one finger, without a frame.
    void Touch(platform::TouchPhase phase, engine::Point at, int finger = 0);
    /// Turns the mouse wheel; positive notches move on towards the bottom of the content.
    void Wheel(engine::Point at, double notches);
    void Type(std::string_view text);
    void PressKey(platform::Key key);

    [[nodiscard]] View Look() const { return LookAtGame(); }

    /// The live save record as its save text would hold it.
    [[nodiscard]] std::string Record() const;
    [[nodiscard]] MissingNames Missing() const;

    /// Draws the screen into a PNG file. Throws when the file cannot be written.
    void Shot(const std::filesystem::path& file);
    void SetDrawing(bool drawing) { _drawing = drawing; }

    /// Frames no longer wait for the assets that are loading, as on a slow disk.
    void SetLoadsLag(bool lag) { _loadsLag = lag; }

    /// Since the last call.
    [[nodiscard]] FrameStats TakeStats();

    void Deactivate();
    void Activate();
    /// Hides the window for so many whole seconds, as a desktop minimises it, and shows it again: the game
    /// goes on meanwhile, a frame a second, and draws nothing.
    void Minimise(double seconds);
    void LoseContext();
    /// The desktop's window takes another size, and the game draws at it.
    void Resize(platform::PixelSize size);

    /// Gives the exit notice, lets the last requests finish and ends the run.
    void Quit();

    /// Ends the run without notice, as a crash would.
    void Kill();

    [[nodiscard]] bool IsRunning() const { return _application != nullptr; }

    /// Starts the game again on the same device and data folder, after quitting if it still runs.
    void Restart();

    [[nodiscard]] platform::headless::HeadlessDevice& Device() { return _device; }

private:
    void Start();
    void Frame();

    DriverOptions _options;
    platform::headless::HeadlessDevice _device;
    std::unique_ptr<Application> _application;
    bool _isActive = true;
    bool _drawing = false;
    bool _loadsLag = false;
    int _frames = 0;
    int _drawn = 0;
    std::vector<double> _updateMs;
    std::vector<double> _drawMs;
    std::vector<double> _drawCalls;
};

} // namespace wickerlore::play
