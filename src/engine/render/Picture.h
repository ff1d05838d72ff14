#pragma once

#include "engine/Geometry.h"
#include "engine/render/GlTexture.h"

namespace engine {

/// Somewhere to draw: a rectangle of the screen's coordinates, and where its pixels are kept.
struct Picture {
    /// Null for the window.
    std::shared_ptr<GlTexture> texture;
    /// In whole screen pixels.
    Rect area;
    /// Where the area's top left corner lies on the texture.
    Point corner;
    /// Reserves the picture's place on a texture that it shares.
    std::shared_ptr<const Rect> place;
    /// The window's framebuffer, when there is no texture.
    unsigned windowFramebuffer = 0;

    [[nodiscard]] Rect Source() const { return {corner.x, corner.y, area.width, area.height}; }
};

} // namespace engine
