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

/// Two bytes a pixel of `area`: the letter's coverage, then the outline's.
std::vector<std::uint8_t> Interleave(const GlyphMask& letter, const GlyphMask& outline,
                                     const GlyphMask& area) {
    std::vector<std::uint8_t> texels(area.coverage.size() * 2);
    for (int y = 0; y < area.height; ++y) {
        for (int x = 0; x < area.width; ++x) {
            const std::size_t at = area.IndexOf(x, y) * 2;
            texels[at] = letter.At(x + area.left - letter.left, y + area.top - letter.top);
            texels[at + 1] = outline.At(x + area.left - outline.left, y + area.top - outline.top);
        }
    }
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
