#pragma once

#include "engine/render/Compositor.h"
#include "engine/render/Gpu.h"

namespace engine {

/// Draws display trees, for one life of the graphics context.
class Renderer {
public:
    /// Draws `layers`, bottom first, into the window's framebuffer. Tells how many draw calls it took; the
    /// GPU then tells how many quads.
    int DrawToWindow(std::span<DisplayObject* const> layers, Size size, unsigned framebuffer, Rgb background);
    [[nodiscard]] platform::Bitmap DrawToBitmap(std::span<DisplayObject* const> layers, Size size,
                                                Rgb background);
    /// The object's local bounds, on a transparent ground. Throws `std::length_error` for an outsize picture.
    [[nodiscard]] platform::Bitmap DrawToBitmap(DisplayObject& object, double scale);

    [[nodiscard]] Gpu& GetGpu() { return _gpu; }
    /// Whether a picture was shown stretched since the last call, and another frame must draw it sharp.
    [[nodiscard]] bool TakeStretched() { return _compositor.TakeStretched(); }
    void ForgetLikenesses() { _compositor.ForgetLikenesses(); }

private:
    void DrawLayers(std::span<DisplayObject* const> layers, const Picture& target, Rgb background);

    Gpu _gpu;
    PicturePool _pool{_gpu.Context()};
    Compositor _compositor{_gpu, _pool};
};

} // namespace engine
