#pragma once

#include "engine/Engine.h"
#include "support/platform/HeadlessDevice.h"

#include <filesystem>

namespace engine {

/// A started engine on an off-screen surface, with time and touches in the test's hands. Positions are
/// pixels.
class EngineHarness {
public:
    static constexpr double frameSeconds = 1.0 / 30;

    /// `applicationFolder` is the one that holds "assets"; by default the program's own.
    explicit EngineHarness(int width = 640, int height = 1136,
                           const std::filesystem::path& applicationFolder = {});

    [[nodiscard]] platform::headless::HeadlessDevice& Device() { return _device; }
    [[nodiscard]] Engine& GetEngine() { return _engine; }
    [[nodiscard]] Stage& GetStage() { return _engine.GetStage(); }

    /// Advances in whole frames, one at least, without drawing.
    void Advance(double seconds = frameSeconds);

    /// Each sends its touch and advances one frame.
    void Press(Point position, int touchId = 0);
    void MoveTo(Point position, int touchId = 0);
    void Release(Point position, int touchId = 0);
    void Tap(Point position);
    void Drag(Point from, Point to, double seconds);

    [[nodiscard]] platform::Bitmap Capture() { return _engine.CaptureScreen(); }
    /// Writes the screen as a PNG file, for a person to look at.
    void SaveShot(const std::filesystem::path& file);
    void LoseContext();

private:
    void Send(platform::TouchPhase phase, Point position, int touchId);

    platform::headless::HeadlessDevice _device;
    Engine _engine;
};

[[nodiscard]] Rgb PixelAt(const platform::Bitmap& bitmap, int x, int y);
[[nodiscard]] int AlphaAt(const platform::Bitmap& bitmap, int x, int y);
/// The largest difference between two colours in any one channel.
[[nodiscard]] int ColorDistance(Rgb a, Rgb b);

/// A bitmap of what `colorAt` gives for each pixel.
[[nodiscard]] platform::Bitmap MakeBitmap(int width, int height,
                                          const std::function<Rgba(int x, int y)>& colorAt);
[[nodiscard]] TexturePtr SolidTexture(int width, int height, Rgb color, double alpha = 1);

} // namespace engine
