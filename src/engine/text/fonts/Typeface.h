#pragma once

#include "engine/text/fonts/GlyphMask.h"

#include <optional>

namespace engine {

/// Lengths are in ems: multiply them by the size of the text.
struct FontMetrics {
    /// From the top of a line down to its baseline.
    double ascent = 0;
    double lineHeight = 0;
};

/// A source of glyph shapes.
class Typeface {
public:
    virtual ~Typeface() = default;

    [[nodiscard]] virtual FontMetrics Metrics() const = 0;

    /// How far the character moves the pen, in ems; none when the face lacks it.
    [[nodiscard]] virtual std::optional<double> Advance(char32_t code) const = 0;

    /// Empty for a blank and for a character that the face lacks.
    [[nodiscard]] virtual GlyphMask Rasterize(char32_t code, int pixelsPerEm) const = 0;
};

} // namespace engine
