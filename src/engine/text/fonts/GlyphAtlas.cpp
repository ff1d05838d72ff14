#include "engine/text/fonts/GlyphAtlas.h"

#include "engine/text/fonts/GlyphMask.h"
#include "engine/textures/TexturePage.h"

#include <algorithm>

namespace engine {
namespace {

constexpr int pagesPerGeneration = 4;
/// Clear pixels around each glyph: its quad takes in half of them, so that a scaled edge fades out smoothly,
/// and the rest keep the neighbours out.
constexpr int margin = 1;
static_assert(GlyphAtlas::clearPixel.x < margin && GlyphAtlas::clearPixel.y < margin);

/// Puts what of `mask` lies in `area` into one of the two bytes of each of its pixels.
void Spread(const GlyphMask& mask, const GlyphMask& area, std::size_t channel,
            std::vector<std::uint8_t>& texels) {
    const int left = std::max(mask.left, area.left);
    const int right = std::min(mask.left + mask.width, area.left + area.width);
    const int top = std::max(mask.top, area.top);
    const int bottom = std::min(mask.top + mask.height, area.top + area.height);
    for (int y = top; y < bottom; ++y) {
        const std::uint8_t* from = &mask.coverage[mask.IndexOf(left - mask.left, y - mask.top)];
        std::uint8_t* to = &texels[area.IndexOf(left - area.left, y - area.top) * 2 + channel];
        for (int x = left; x < right; ++x, ++from, to += 2) {
            *to = *from;
        }
    }
}

/// Two bytes a pixel of `area`: the letter's coverage, then the outline's.
std::vector<std::uint8_t> Interleave(const GlyphMask& letter, const GlyphMask& outline,
                                     const GlyphMask& area) {
    std::vector<std::uint8_t> texels(area.coverage.size() * 2);
    Spread(letter, area, 0, texels);
    Spread(outline, area, 1, texels);
    return texels;
}

} // namespace

AtlasGlyph GlyphAtlas::Add(const GlyphMask& letter, const GlyphMask& outline) {
    if (letter.IsEmpty()) {
        return {};
    }
    const GlyphMask& mask = outline.IsEmpty() ? letter : outline;
    const int width = mask.width + 2 * margin;
    const int height = mask.height + 2 * margin;
    if (width > pageSize || height > pageSize) {
        return {};
    }
    MakeRoom(width, height);
    const int x = _x + margin;
    const int y = _rowTop + margin;
    _page->WriteCoverage(x, y, mask.width, mask.height, Interleave(letter, outline, mask));
    _x += width;
    _rowHeight = std::max(_rowHeight, height);

    constexpr double fringe = margin / 2.0;
    return {.page = _page,
            .source = {x - fringe, y - fringe, mask.width + 2 * fringe, mask.height + 2 * fringe},
            .offset = {mask.left - fringe, mask.top - fringe}};
}

void GlyphAtlas::SetPixelsPerUnit(double pixelsPerUnit) {
    if (pixelsPerUnit == _pixelsPerUnit) {
        return;
    }
    _pixelsPerUnit = pixelsPerUnit;
    _page = nullptr;
    _pagesFilled = (Generation() + 1) * pagesPerGeneration;
    _x = _rowTop = _rowHeight = 0;
}

int GlyphAtlas::Generation() const {
    return _pagesFilled / pagesPerGeneration;
}

void GlyphAtlas::MakeRoom(int width, int height) {
    if (_x + width > pageSize) {
        _x = 0;
        _rowTop += _rowHeight;
        _rowHeight = 0;
    }
    if (_rowTop + height > pageSize) {
        _page = nullptr;
        ++_pagesFilled;
        _x = _rowTop = _rowHeight = 0;
    }
    if (!_page) {
        _page = std::make_shared<TexturePage>(pageSize, pageSize, Texels::Coverage);
    }
}

} // namespace engine
