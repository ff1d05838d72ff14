#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/filters/Filter.h"
#include "engine/render/DrawList.h"
#include "engine/textures/Texture.h"

#include <span>

namespace engine {

class Compositor;
class DisplayObject;

/// A piece of a texture page, such as a glyph.
struct TexturedQuad {
    /// In the drawing object's coordinates.
    Rect destination;
    /// In pixels of the page.
    Rect source;
    /// For a glyph, the colour of its letter.
    Rgba color;
    /// The rest is for a glyph on a page of coverage.
    Rgba outlineColor{0, 0, 0, 0};
    /// In pixels of the page: what holds the letter drawn just before this glyph, and how far that letter's
    /// pixels lie from this glyph's at the same place. Where the letter is, this glyph's outline lies under
    /// it.
    Rect letterBefore;
    Point letterBeforeShift;
    Rgba letterBeforeColor{0, 0, 0, 0};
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
    /// Draws a soft texture at its own size, placed by `placement`. Particles of all sizes share a batch.
    void DrawParticle(const Texture& texture, const Matrix& placement, const Rgba& color);
    void DrawQuads(const std::shared_ptr<TexturePage>& page, std::span<const TexturedQuad> quads);

    /// Draws a child of the object being drawn, with its transform, mask and filters.
    void DrawChild(DisplayObject& child);
    /// Draws an object as if it had no transform of its own, and were visible and opaque.
    void DrawInPlace(DisplayObject& object);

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

    /// What a quad samples: a page, an off-screen picture, or nothing.
    struct Source {
        const std::shared_ptr<TexturePage>& page;
        const GlTexture* picture = nullptr;
        bool isOpaque = false;
        /// It has no detail that could shimmer when it is minified.
        bool isSoft = false;
    };

    /// Draws what the mask and filters work on; without its own colour, when that tints its picture instead.
    void DrawContent(DisplayObject& object, bool withOwnColor = true);
    /// Takes the object's mask and filters into the state where they need no off-screen picture.
    [[nodiscard]] bool ApplyEffectsDirectly(const DisplayObject& object);
    void DrawCached(DisplayObject& object);
    void ClipTo(const Rect& pixels);

    void AddUpright(const Source& source, const Matrix& matrix, const TexturedQuad& quad);
    void AddTurned(const Source& source, const Matrix& matrix, const TexturedQuad& quad);
    void AddQuad(const Source& source, const Matrix& matrix, const TexturedQuad& quad);
    /// Adds a quad that cannot be cut to the clip, which then becomes its scissor.
    void AddScissored(DrawState state, const VertexQuad& quad, const Rect& bounds, const Source& source);
    [[nodiscard]] DrawState StateFor(const Source& source, const Matrix& matrix,
                                     const TexturedQuad& quad) const;
    [[nodiscard]] VertexColor ColorFor(const Source& source, Rgba color) const;
    void AddGlyphAttributes(const Source& source, const TexturedQuad& quad, VertexQuad& corners) const;

    Compositor& _compositor;
    DrawList& _list;
    State _state;
};

} // namespace engine
