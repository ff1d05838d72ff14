#pragma once

#include "engine/Geometry.h"

#include <memory>

namespace engine {

class TexturePage;
struct GlyphMask;

/// A glyph as it lies in the atlas. It keeps its page alive; a blank has none.
struct AtlasGlyph {
    std::shared_ptr<TexturePage> page;
    /// In pixels of the page.
    Rect source;
    /// From the pen on the baseline to the top left corner of `source`, in pixels.
    Point offset;
};

/// Packs glyphs in rows on texture pages of coverage, each glyph's letter with its outline in the same
/// pixels. A page is never reused: it ends with the last glyph that is held.
class GlyphAtlas {
public:
    static constexpr int pageSize = 1024;
    /// The middle of a pixel in each page's corner that no glyph covers.
    static constexpr Point clearPixel{0.5, 0.5};

    explicit GlyphAtlas(double pixelsPerUnit) : _pixelsPerUnit(pixelsPerUnit) {}

    [[nodiscard]] double PixelsPerUnit() const { return _pixelsPerUnit; }
    /// Glyphs are made at the new size from now on, on a page of their own, and in a new generation.
    void SetPixelsPerUnit(double pixelsPerUnit);

    /// The outline may be empty, and lies around the letter. A blank letter, or one too large for a page,
    /// gives a blank.
    [[nodiscard]] AtlasGlyph Add(const GlyphMask& letter, const GlyphMask& outline);

    /// Goes up every few pages. Caches of glyphs start afresh then, which bounds the memory in use.
    [[nodiscard]] int Generation() const;

private:
    void MakeRoom(int width, int height);

    double _pixelsPerUnit;
    std::shared_ptr<TexturePage> _page;
    int _pagesFilled = 0;
    int _x = 0;
    int _rowTop = 0;
    int _rowHeight = 0;
};

} // namespace engine
