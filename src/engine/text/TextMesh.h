#pragma once

#include "engine/render/Painter.h"

#include <optional>
#include <vector>

namespace engine {

class Font;
struct StyledCharacter;
struct TextLayout;

/// A rim around every glyph, `width` units wide. It shrinks with a text that shrinks to fit.
struct TextOutline {
    Rgb color = black;
    double width = 1;

    bool operator==(const TextOutline&) const = default;
};

/// A flat copy of the text, its outline included, that lies under it.
struct TextShadow {
    Rgb color = black;
    double alpha = 0.5;
    Point offset{0, 1};

    bool operator==(const TextShadow&) const = default;
};

struct TextDecoration {
    std::optional<TextOutline> outline;
    std::optional<TextShadow> shadow;
};

enum class GlyphPlacement { Exact, WholePixels };

/// A laid-out text as quads of the glyph atlas: all shadows first, then one quad a glyph for its letter and
/// its outline, where the letters lie over all outlines.
class TextMesh {
public:
    /// `color` is for the characters that have none of their own.
    TextMesh(const TextLayout& layout, Font& font, Rgb color, const TextDecoration& decoration,
             GlyphPlacement placement);

    void Draw(Painter& painter) const;

private:
    struct Layer;

    struct Batch {
        std::shared_ptr<TexturePage> page;
        std::vector<TexturedQuad> quads;
    };

    /// A glyph as it was added, for the one after it.
    struct Placed {
        const TexturePage* page = nullptr;
        Rect destination;
        Rect source;
        Rgba color;
    };

    void AddLayer(const TextLayout& layout, Font& font, const Layer& layer);
    void AddGlyph(const StyledCharacter& character, Point pen, Font& font, const Layer& layer);
    void AddQuad(const std::shared_ptr<TexturePage>& page, const TexturedQuad& quad);

    GlyphPlacement _placement;
    std::vector<Batch> _batches;
    Placed _last;
};

} // namespace engine
