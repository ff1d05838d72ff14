#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/filters/Filter.h"
#include "engine/textures/Texture.h"

#include <span>

namespace engine {

class Compositor;
class DisplayObject;
class DrawList;
struct DrawState;

/// A piece of a texture page, such as a glyph.
struct TexturedQuad {
    /// In the drawing object's coordinates.
    Rect destination;
    /// In pixels of the page.
    Rect source;
    Rgba color;
};

/// What a display object draws with, in its own coordinates. Its transform, alpha, colour, blend mode and
/// clip are already applied. Drawing is batched: the same page again costs no further draw call.
class Painter {
public:
    Painter(Compositor& compositor, DrawList& list, const Matrix& toPixels);

    /// Screen pixels to one local unit.
    [[nodiscard]] double PixelScale() const;
    /// From local coordinates to screen pixels.
    [[nodiscard]] const Matrix& Transform() const { return _state.matrix; }
    /// Shifts the origin to the nearest screen pixel for the rest of this object, which keeps glyphs crisp.
    void SnapToPixels();

    void FillRect(const Rect& rect, const Rgba& color = {});
    /// The first corner must see all the others. The edges are smoothed.
    void FillPolygon(std::span<const Point> corners, const Rgba& color = {});
    void DrawTexture(const Texture& texture, const Rect& destination, const Rgba& color = {});
    /// Stretches `part` of the texture, given in its units, over `destination`.
    void DrawTexturePart(const Texture& texture, const Rect& part, const Rect& destination);
    /// Draws the texture at its own size, placed by `placement`.
    void DrawTexture(const Texture& texture, const Matrix& placement, const Rgba& color);
    void DrawQuads(const std::shared_ptr<TexturePage>& page, std::span<const TexturedQuad> quads);

    /// Draws a child of the object being drawn, with its transform, mask and filters.
    void DrawChild(DisplayObject& child);

private:
    friend class Compositor;

    struct State {
        Matrix matrix;
        Rgba color;
        BlendMode blendMode = BlendMode::Normal;
        /// In screen pixels.
        std::optional<Rect> clip;
        std::optional<ColorMatrix> colorMatrix;
    };

    /// Draws an object whose transform and colour are already in the state.
    void DrawPlaced(DisplayObject& object);
    void ClipTo(const Rect& pixels);
    void AddQuad(const std::shared_ptr<TexturePage>& page, const Matrix& matrix, const TexturedQuad& quad);
    [[nodiscard]] DrawState StateFor(const Rgba& color, bool sourceIsOpaque) const;
    [[nodiscard]] std::uint32_t VertexColor(const Rgba& color) const;

    Compositor& _compositor;
    DrawList& _list;
    State _state;
};

} // namespace engine
