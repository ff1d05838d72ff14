#include "engine/text/TextMesh.h"

#include "engine/text/TextLayout.h"
#include "engine/text/fonts/Font.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// Glyphs up to this many pixels to the em are made at their own size and drawn pixel for pixel. Larger ones
/// come in coarse steps and are scaled, or texts that shrink to fit would flood the atlas.
constexpr double largestExactSize = 72;
constexpr double coarseSizeStep = 24;
constexpr double largestSize = 240;
/// In pixels.
constexpr double rimStep = 0.5;
constexpr double widestRim = 24;

struct Raster {
    int pixelsPerEm = 0;
    /// Screen pixels to one pixel of the glyph.
    double magnification = 1;
};

Raster RasterFor(double pixelsPerEm) {
    if (pixelsPerEm <= largestExactSize) {
        return {static_cast<int>(std::max(std::round(pixelsPerEm), 1.0))};
    }
    const double made = std::min(largestSize, std::ceil(pixelsPerEm / coarseSizeStep) * coarseSizeStep);
    return {static_cast<int>(made), pixelsPerEm / made};
}

} // namespace

/// One pass over the text.
struct TextMesh::Layer {
    Rgba color;
    Rgba outlineColor{0, 0, 0, 0};
    bool keepsMarkupColors = false;
    /// In units.
    double rim = 0;
    bool hollow = false;
    Point offset;
    /// Whether each glyph's outline gives way to the letter before it.
    bool isUnderLetters = false;
};

TextMesh::TextMesh(const TextLayout& layout, Font& font, Rgb color, const TextDecoration& decoration,
                   GlyphPlacement placement)
    : _placement(placement) {
    const double rim = decoration.outline ? decoration.outline->width * layout.scale : 0;
    if (const auto& shadow = decoration.shadow) {
        // The outline holds the whole grown shape, letter included, so an outlined text's shadow is all rim.
        const Rgba shade = Rgba::From(shadow->color, shadow->alpha);
        AddLayer(layout, font,
                 {.color = rim > 0 ? Rgba{0, 0, 0, 0} : shade,
                  .outlineColor = shade,
                  .rim = rim,
                  .offset = shadow->offset * layout.scale});
    }
    AddLayer(layout, font,
             {.color = Rgba::From(color),
              .outlineColor = rim > 0 ? Rgba::From(decoration.outline->color) : Rgba{0, 0, 0, 0},
              .keepsMarkupColors = true,
              .rim = rim,
              .hollow = true,
              .isUnderLetters = true});
}

void TextMesh::Draw(Painter& painter) const {
    if (_placement == GlyphPlacement::WholePixels) {
        painter.SnapToPixels();
    }
    for (const Batch& batch : _batches) {
        painter.DrawQuads(batch.page, batch.quads);
    }
}

void TextMesh::AddLayer(const TextLayout& layout, Font& font, const Layer& layer) {
    _last = {};
    for (const TextLine& line : layout.lines) {
        for (std::size_t index = line.begin; index < line.end; ++index) {
            const PlacedCharacter& placed = layout.characters[index];
            AddGlyph(placed.character, {placed.x, line.baseline}, font, layer);
        }
    }
}

void TextMesh::AddGlyph(const StyledCharacter& character, Point pen, Font& font, const Layer& layer) {
    const double density = font.PixelsPerUnit();
    const Raster raster = RasterFor(character.size * density);
    const double rim =
        std::min(std::ceil(layer.rim * density / raster.magnification / rimStep) * rimStep, widestRim);
    const AtlasGlyph& glyph = font.Glyph({character.code, raster.pixelsPerEm, rim, layer.hollow && rim > 0});
    if (!glyph.page) {
        return;
    }
    const auto toPixels = [&](Point units) {
        const Point pixels = units * density;
        return _placement == GlyphPlacement::WholePixels ? Point{std::round(pixels.x), std::round(pixels.y)}
                                                         : pixels;
    };
    const Point corner =
        (toPixels(pen) + toPixels(layer.offset) + glyph.offset * raster.magnification) * (1 / density);
    const double unitsPerPixel = raster.magnification / density;
    const Rect destination{corner.x, corner.y, glyph.source.width * unitsPerPixel,
                           glyph.source.height * unitsPerPixel};
    TexturedQuad quad{.destination = destination,
                      .source = glyph.source,
                      .color = layer.keepsMarkupColors && character.color ? Rgba::From(*character.color)
                                                                          : layer.color,
                      .outlineColor = layer.outlineColor,
                      .letterBefore = {GlyphAtlas::clearPixel.x, GlyphAtlas::clearPixel.y, 0, 0}};
    // The letter before is read through this glyph's pixels, which only works at the same scale and on the
    // same page. Elsewhere this outline lies over it, which few pairs of glyphs come close enough to show.
    const Rect& before = _last.destination;
    if (layer.isUnderLetters && rim > 0 && _last.page == glyph.page.get() &&
        std::abs(before.width / _last.source.width - unitsPerPixel) < 1e-9 * unitsPerPixel) {
        quad.letterBefore = _last.source;
        quad.letterBeforeColor = _last.color;
        quad.letterBeforeShift =
            Point{_last.source.x - glyph.source.x, _last.source.y - glyph.source.y} -
            Point{before.x - destination.x, before.y - destination.y} * (1 / unitsPerPixel);
    }
    _last = {glyph.page.get(), destination, glyph.source, quad.color};
    AddQuad(glyph.page, quad);
}

void TextMesh::AddQuad(const std::shared_ptr<TexturePage>& page, const TexturedQuad& quad) {
    if (_batches.empty() || _batches.back().page != page) {
        _batches.push_back({.page = page});
    }
    _batches.back().quads.push_back(quad);
}

} // namespace engine
