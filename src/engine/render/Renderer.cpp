/*
 * Draws display objects by recording them through a painter into a draw list, which the GPU then
 * draws into the window or a lent picture. Bitmaps are read back while the picture is still held,
 * so the pool cannot lend its texture again.
 */
#include "engine/render/Renderer.h"

#include "engine/display/DisplayObject.h"
#include "engine/render/Painter.h"

#include <stdexcept>

namespace engine {
namespace {

constexpr double maxBitmapSide = 4096;

} // namespace

int Renderer::DrawToWindow(std::span<DisplayObject* const> layers, Size size, unsigned framebuffer,
                           Rgb background) {
    // Discards the counts left by earlier drawing, such as bitmaps, so that the result covers this
    // call alone.
    static_cast<void>(_gpu.TakeDrawCalls());
    static_cast<void>(_gpu.TakeQuads());
    static_cast<void>(_gpu.TakePasses());
    DrawLayers(layers, {.area = {0, 0, size.width, size.height}, .windowFramebuffer = framebuffer},
               background);
    return _gpu.TakeDrawCalls();
}

platform::Bitmap Renderer::DrawToBitmap(std::span<DisplayObject* const> layers, Size size, Rgb background) {
    const Picture target = _pool.Lend({0, 0, size.width, size.height});
    DrawLayers(layers, target, background);
    return _gpu.Read(target);
}

platform::Bitmap Renderer::DrawToBitmap(DisplayObject& object, double scale) {
    const Matrix toPixels{.a = scale, .d = scale};
    const Rect area = toPixels.BoundsOf(object.LocalBounds()).RoundedOut();
    if (area.IsEmpty()) {
        return {};
    }
    if (area.width > maxBitmapSide || area.height > maxBitmapSide) {
        throw std::length_error("The object is too large to be drawn into a bitmap");
    }
    DrawList list(area);
    Painter(_compositor, list, toPixels).DrawInPlace(object);
    const Picture target = _pool.Lend(area);
    _gpu.Draw(list, target, Rgba{0, 0, 0, 0});
    return _gpu.Read(target);
}

void Renderer::DrawLayers(std::span<DisplayObject* const> layers, const Picture& target, Rgb background) {
    DrawList list(target.area);
    // Holds because the list is drawn over the background colour; an object's own bitmap has a
    // transparent ground and leaves this unset.
    list.SetOpaqueGround();
    Painter painter(_compositor, list, {});
    for (DisplayObject* layer : layers) {
        painter.DrawChild(*layer);
    }
    _gpu.Draw(list, target, Rgba::From(background));
    // Bitmaps of layers count as frames too, so idle textures age by drawings, not by time.
    _pool.EndFrame();
}

} // namespace engine
