/*
 * Runs an engine on a headless device and moves its time only when a test asks. Touches go through
 * Send, which delivers one and then advances a frame, so taps and drags take engine time as well.
 * The free functions build bitmaps and read pixels back, and they share one layout: rows in order,
 * four bytes a pixel, red first and alpha last.
 */
#include "support/engine/EngineHarness.h"

#include <algorithm>
#include <cmath>
#include <fstream>

namespace engine {
namespace {

platform::headless::HeadlessOptions OptionsFor(int width, int height, const std::filesystem::path& folder) {
    platform::headless::HeadlessOptions options;
    options.launch.size = platform::PixelSize{width, height};
    options.applicationFolder = folder;
    return options;
}

long FramesIn(double seconds) {
    // Rounds to the nearest frame but never below one: 0.1 seconds gives 3 frames, and 0.01 gives
    // 1.
    return std::max(1L, std::lround(seconds / EngineHarness::frameSeconds));
}

const std::uint8_t* PixelOf(const platform::Bitmap& bitmap, int x, int y) {
    // In a bitmap 10 wide, pixel (3, 2) is number 23 and starts at byte 92. An index past the end
    // throws.
    return &bitmap.pixels.at(static_cast<std::size_t>(y * bitmap.width + x) * 4);
}

} // namespace

EngineHarness::EngineHarness(int width, int height, const std::filesystem::path& applicationFolder)
    : _device(OptionsFor(width, height, applicationFolder)), _engine(_device.Get()) {
    _engine.Start();
}

void EngineHarness::Advance(double seconds) {
    for (long frame = FramesIn(seconds); frame > 0; --frame) {
        // The device's time moves first, so the engine's update already finds the new time.
        _device.Advance(frameSeconds);
        _engine.Update(frameSeconds);
    }
}

void EngineHarness::Press(Point position, int touchId) {
    Send(platform::TouchPhase::Began, position, touchId);
}

void EngineHarness::MoveTo(Point position, int touchId) {
    Send(platform::TouchPhase::Moved, position, touchId);
}

void EngineHarness::Release(Point position, int touchId) {
    Send(platform::TouchPhase::Ended, position, touchId);
}

void EngineHarness::Tap(Point position) {
    Press(position);
    Release(position);
}

void EngineHarness::Drag(Point from, Point to, double seconds) {
    Press(from);
    const long frames = FramesIn(seconds);
    // Starts at 1 so that the last move lands exactly on the end point. A drag of 0.1 seconds
    // moves to one third, two thirds and the end, and takes 5 frames with the press and the
    // release.
    for (long frame = 1; frame <= frames; ++frame) {
        MoveTo(from + (to - from) * (static_cast<double>(frame) / static_cast<double>(frames)));
    }
    Release(to);
}

void EngineHarness::Send(platform::TouchPhase phase, Point position, int touchId) {
    _engine.OnTouch({.id = touchId, .phase = phase, .x = position.x, .y = position.y});
    Advance();
}

void EngineHarness::SaveShot(const std::filesystem::path& file) {
    std::ofstream(file, std::ios::binary) << _device.Get().images.EncodePng(Capture()).value();
}

void EngineHarness::LoseContext() {
    // The device must lose its context before the engine is told of a new one.
    _device.LoseContext();
    _engine.OnContextCreated();
}

Rgb PixelAt(const platform::Bitmap& bitmap, int x, int y) {
    const std::uint8_t* pixel = PixelOf(bitmap, x, y);
    // Packs the colour as red, green, blue and leaves alpha out: 255, 128, 0 gives 0xFF8000.
    return static_cast<Rgb>(pixel[0] << 16 | pixel[1] << 8 | pixel[2]);
}

int AlphaAt(const platform::Bitmap& bitmap, int x, int y) {
    return PixelOf(bitmap, x, y)[3];
}

int ColorDistance(Rgb a, Rgb b) {
    int distance = 0;
    for (const int shift : {0, 8, 16}) {
        // Takes the largest channel difference and not the sum: 0x102030 against 0x112532 differs
        // by 1, 5 and 2, which gives 5.
        distance = std::max(
            distance, std::abs(static_cast<int>(a >> shift & 0xFF) - static_cast<int>(b >> shift & 0xFF)));
    }
    return distance;
}

platform::Bitmap MakeBitmap(int width, int height, const std::function<Rgba(int x, int y)>& colorAt) {
    platform::Bitmap bitmap{width, height, {}};
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            const Rgba color = colorAt(x, y);
            for (const double component : {color.red, color.green, color.blue, color.alpha}) {
                bitmap.pixels.push_back(static_cast<std::uint8_t>(Rgba::ToByte(component)));
            }
        }
    }
    return bitmap;
}

TexturePtr SolidTexture(int width, int height, Rgb color, double alpha) {
    return Texture::FromBitmap(MakeBitmap(width, height, [&](int, int) { return Rgba::From(color, alpha); }));
}

} // namespace engine
