#pragma once

#include "engine/Geometry.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace engine {

class GlTexture;
class TexturePage;

/// The `Minified` kinds take four samples a pixel, for pictures shown at less than half their size. The
/// `Glyphs` kinds draw a letter over its outline from a page of coverage. `Reduce` averages a picture into a
/// smaller one, and `ReducedBlur` blurs such an average as it reads it.
enum class Shader {
    Solid,
    Copy,
    Tinted,
    TintedMinified,
    Recolored,
    RecoloredMinified,
    Blur,
    Glow,
    Reduce,
    Glyphs,
    GlyphsMinified,
    RecoloredGlyphs,
    RecoloredGlyphsMinified,
    ReducedBlur
};

/// Whether the shader is a filter's pass: it reads its picture by the rectangle that the pass is given, and
/// takes no colour from its quad.
[[nodiscard]] constexpr bool IsFilterPass(Shader shader) {
    return shader == Shader::Blur || shader == Shader::Glow || shader == Shader::Reduce ||
           shader == Shader::ReducedBlur;
}

/// Colours are premultiplied, so `Over` also adds: a colour of alpha 0 hides nothing beneath it.
enum class Blend { Off, Over, Multiply, KeepInside, KeepOutside };

/// Everything that quads must share to be drawn in one call.
struct DrawState {
    Shader shader = Shader::Solid;
    Blend blend = Blend::Over;
    /// What is sampled: a page, or a picture that the renderer drew.
    TexturePage* page = nullptr;
    const GlTexture* picture = nullptr;
    std::optional<Rect> scissor;
    /// Three vectors whose meaning is the shader's.
    std::optional<std::array<float, 12>> parameters;

    bool operator==(const DrawState&) const = default;
};

/// Premultiplied red, green, blue and alpha.
using VertexColor = std::array<std::uint8_t, 4>;

inline constexpr VertexColor opaqueWhite{255, 255, 255, 255};

/// What a glyph adds to its corners: the colour of its outline, and the letter drawn just before it, under
/// which this glyph's outline passes as if every outline of the text lay under every letter.
struct GlyphAttributes {
    VertexColor outline{};
    /// The colour of the letter before.
    VertexColor before{};
    /// From this glyph's pixels of the page to those of the letter before, at the same place on the screen.
    std::array<float, 2> shift{};
    /// The pixels of the page that the letter before may be read from: left, top, right, bottom.
    std::array<float, 4> beforeArea{};
};

struct Vertex {
    /// Screen pixels.
    float x;
    float y;
    /// Pixels of the texture.
    float u;
    float v;
    VertexColor color;
    GlyphAttributes glyph{};
};

/// Corners in the order top left, top right, bottom left, bottom right. A triangle repeats its last.
using VertexQuad = std::array<Vertex, 4>;

[[nodiscard]] VertexQuad UprightQuad(const Rect& destination, const Rect& source, VertexColor color);

/// The quads of one picture, gathered into as few batches as their overlaps allow.
class DrawList {
public:
    struct Batch {
        DrawState state;
        std::shared_ptr<TexturePage> heldPage;
        std::vector<VertexQuad> quads;
        /// Together they cover every quad: each quad's own bounds while there are few, and then fewer, larger
        /// rectangles, each around neighbouring quads.
        std::vector<Rect> covered;
        Rect bounds;

        [[nodiscard]] bool Overlaps(const Rect& rect) const;
        void Cover(const Rect& rect);
    };

    explicit DrawList(const Rect& viewport) : _viewport(viewport) {}

    /// Whether anything within `bounds` can show. Notes what reaches beyond the viewport.
    [[nodiscard]] bool Admits(const Rect& bounds);
    /// `page` keeps the state's page alive.
    void Add(const DrawState& state, const VertexQuad& quad, const Rect& bounds,
             const std::shared_ptr<TexturePage>& page = nullptr);
    /// Drops everything so far, because the next quad hides the whole viewport.
    void CoverViewport();
    /// Says that the list is drawn over an opaque ground, as the screen is.
    void SetOpaqueGround() { _groundIsOpaque = true; }
    /// Darkens what is drawn so far, and the ground, to `keep` of its light, as a black veil over the whole
    /// viewport would, at no cost of its own. False, changing nothing, where something cannot be darkened
    /// so: on a ground that shows through, the veil would add the alpha that it lacks.
    [[nodiscard]] bool Darken(double keep);
    void MarkCropped() { _cropped = true; }

    [[nodiscard]] const std::vector<Batch>& Batches() const { return _batches; }
    [[nodiscard]] const Rect& Viewport() const { return _viewport; }
    [[nodiscard]] Rect Bounds() const;
    [[nodiscard]] bool IsCovered() const { return _covered; }
    /// How much of its light the ground keeps.
    [[nodiscard]] double GroundLight() const { return _groundLight; }
    /// Whether something was lost at the viewport's edge.
    [[nodiscard]] bool IsCropped() const { return _cropped; }
    [[nodiscard]] bool Samples(const GlTexture* picture) const;
    /// The same quads, with `area` shrunk `reduction` times across and down onto a viewport whose top left
    /// corner is the area's. Nested pictures are sampled as they are, so nothing is drawn again.
    [[nodiscard]] DrawList Shrunk(const Rect& area, double reduction) const;

private:
    [[nodiscard]] Batch* FindBatch(const DrawState& state, const Rect& bounds);

    Rect _viewport;
    std::vector<Batch> _batches;
    bool _covered = false;
    bool _cropped = false;
    double _groundLight = 1;
    bool _groundIsOpaque = false;
};

} // namespace engine
