#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace engine {

/// The shape of one glyph: how much of each pixel it covers, from 0 to 255, top row first.
struct GlyphMask {
    /// The top left corner in pixels from the pen on the baseline; y grows downward.
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> coverage;

    [[nodiscard]] static GlyphMask Blank(int left, int top, int width, int height);

    [[nodiscard]] bool IsEmpty() const { return coverage.empty(); }
    [[nodiscard]] std::size_t IndexOf(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
    /// 0 outside the mask.
    [[nodiscard]] std::uint8_t At(int x, int y) const;
};

/// `mask` grown by `radius` pixels all round, with round corners and a smooth edge.
[[nodiscard]] GlyphMask Dilate(const GlyphMask& mask, double radius);

/// Clears the pixels of `mask` that lie well inside `shape`, which must not reach beyond it.
void EraseInterior(GlyphMask& mask, const GlyphMask& shape);

} // namespace engine
