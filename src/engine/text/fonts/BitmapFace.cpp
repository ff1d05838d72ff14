/*
 * Builds a typeface from glyphs drawn at one size on a sheet, and resizes them for every other
 * size. Loading copies each glyph's alpha into a mask placed relative to the pen, so the face does
 * not need the sheet afterwards. Rasterizing looks up that mask and resamples it, across and then
 * down, with weights worked out for each target row and column. Advances and metrics are kept in
 * ems and so hold at every size.
 */
#include "engine/text/fonts/BitmapFace.h"

#include "platform/ImageCodec.h"

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

namespace engine {
namespace {

constexpr std::size_t bytesPerPixel = 4;
constexpr std::size_t alphaByte = 3;
constexpr double opaque = 255;

/// The source pixels that make up one pixel of a resized row or column, and the share of each.
struct Footprint {
    // May be negative, or reach past the source's end; Weigh skips those pixels.
    int first = 0;
    std::vector<double> weights;
};

/// A box filter that is never narrower than a source pixel: it averages when shrinking and interpolates
/// when enlarging. `origin` is where the source starts, in source pixels from the pen.
Footprint FootprintOf(int pixel, double scale, int origin) {
    const double width = std::max(1 / scale, 1.0);
    // The target pixel's centre is mapped back to the source and the box laid around it. With
    // origin 0, pixel 0 at scale 0.5 covers source pixels 0 and 1 with weights 0.5 and 0.5; at
    // scale 2 it starts at -0.25 and covers pixels -1 and 0 with 0.25 and 0.75.
    const double start = (pixel + 0.5) / scale - origin - width / 2;
    Footprint footprint{.first = static_cast<int>(std::floor(start))};
    for (int source = footprint.first; source < start + width; ++source) {
        const double overlap = std::min(source + 1.0, start + width) - std::max<double>(source, start);
        footprint.weights.push_back(overlap / width);
    }
    return footprint;
}

/// The weighted sum of `values[first + step * index]` over a footprint, where `first + index` lies in
/// `[0, count)`: the mask is clear beyond its edges.
template <typename Value>
double Weigh(const Footprint& footprint, const Value* values, int count, std::ptrdiff_t step) {
    double sum = 0;
    // Weights that fall outside are dropped without scaling up the others, so coverage fades
    // towards the mask's edge.
    const int begin = std::max(0, -footprint.first);
    const int end = std::min(static_cast<int>(footprint.weights.size()), count - footprint.first);
    for (int index = begin; index < end; ++index) {
        sum += footprint.weights[static_cast<std::size_t>(index)] *
               static_cast<double>(values[(footprint.first + index) * step]);
    }
    return sum;
}

GlyphMask Resize(const GlyphMask& source, double scale) {
    // Edges are rounded outwards so that no part of the scaled glyph is cut off. A left edge of -1
    // and a width of 4 at scale 1.5 run from -2 to 5, which is 7 pixels.
    const auto scaledDown = [scale](int edge) { return static_cast<int>(std::floor(edge * scale)); };
    const auto scaledUp = [scale](int edge) { return static_cast<int>(std::ceil(edge * scale)); };
    const int left = scaledDown(source.left);
    const int top = scaledDown(source.top);
    GlyphMask resized = GlyphMask::Blank(left, top, scaledUp(source.left + source.width) - left,
                                         scaledUp(source.top + source.height) - top);
    std::vector<Footprint> columns;
    columns.reserve(resized.width);
    for (int x = 0; x < resized.width; ++x) {
        columns.push_back(FootprintOf(left + x, scale, source.left));
    }
    // Each row of the source across first, then those down: the filter is the same both ways.
    std::vector<double> across(static_cast<std::size_t>(source.height) * resized.width);
    // The sums stay doubles between the two passes, so that rounding happens once, at the end.
    for (int y = 0; y < source.height; ++y) {
        const std::uint8_t* row = &source.coverage[source.IndexOf(0, y)];
        for (int x = 0; x < resized.width; ++x) {
            across[static_cast<std::size_t>(y) * resized.width + x] = Weigh(columns[x], row, source.width, 1);
        }
    }
    // Enlarging smears an edge over several pixels; as much more contrast brings it back to one.
    const double contrast = std::max(scale, 1.0);
    for (int y = 0; y < resized.height; ++y) {
        const Footprint row = FootprintOf(top + y, scale, source.top);
        for (int x = 0; x < resized.width; ++x) {
            // A step of one whole row walks down column x of the intermediate image.
            const double sum = Weigh(row, &across[x], source.height, resized.width);
            // The contrast turns about half coverage, which keeps the edge in its place. At scale
            // 2 a sum of 191.25 becomes 255 and one of 63.75 becomes 0; values beyond the range of
            // a byte are clamped. At scale 1 or less nothing changes.
            const double coverage = (sum - opaque / 2) * contrast + opaque / 2;
            resized.coverage[resized.IndexOf(x, y)] =
                static_cast<std::uint8_t>(std::lround(std::clamp(coverage, 0.0, opaque)));
        }
    }
    return resized;
}

struct BitmapGlyph {
    GlyphMask mask;
    double advance = 0;
};

using BitmapGlyphs = std::unordered_map<char32_t, BitmapGlyph>;

class BitmapFace final : public Typeface {
public:
    BitmapFace(double pixelsPerEm, FontMetrics metrics, BitmapGlyphs glyphs)
        : _pixelsPerEm(pixelsPerEm), _metrics(metrics), _glyphs(std::move(glyphs)) {}

    [[nodiscard]] FontMetrics Metrics() const override { return _metrics; }

    [[nodiscard]] std::optional<double> Advance(char32_t code) const override {
        const auto found = _glyphs.find(code);
        return found != _glyphs.end() ? std::optional(found->second.advance) : std::nullopt;
    }

    [[nodiscard]] GlyphMask Rasterize(char32_t code, int pixelsPerEm) const override {
        const auto found = _glyphs.find(code);
        // An unknown character and a blank one both give an empty mask; Advance tells them apart.
        if (found == _glyphs.end() || found->second.mask.IsEmpty()) {
            return {};
        }
        return Resize(found->second.mask, pixelsPerEm / _pixelsPerEm);
    }

private:
    // The size that the masks were drawn at. Rasterize divides by it, and LoadBitmapFace lets no
    // zero through.
    double _pixelsPerEm;
    FontMetrics _metrics;
    BitmapGlyphs _glyphs;
};

std::optional<GlyphMask> CutOut(const platform::Bitmap& sheet, const pugi::xml_node& glyph, int baseline) {
    const int left = glyph.attribute("x").as_int();
    const int top = glyph.attribute("y").as_int();
    const int width = glyph.attribute("width").as_int();
    const int height = glyph.attribute("height").as_int();
    // Subtracting from the sheet's size, once the numbers are known not to be negative, avoids the
    // overflow that left + width could run into with huge attributes.
    if (std::min({left, top, width, height}) < 0 || width > sheet.width - left ||
        height > sheet.height - top) {
        return std::nullopt;
    }
    // Both numbers count down from the top of the line, so their difference is relative to the
    // baseline: an offset of 10 with the baseline at 50 puts the top at -40, above it.
    GlyphMask mask = GlyphMask::Blank(glyph.attribute("xoffset").as_int(),
                                      glyph.attribute("yoffset").as_int() - baseline, width, height);
    for (int y = 0; y < height; ++y) {
        const std::size_t rowStart = static_cast<std::size_t>(top + y) * sheet.width + left;
        for (int x = 0; x < width; ++x) {
            mask.coverage[mask.IndexOf(x, y)] = sheet.pixels[(rowStart + x) * bytesPerPixel + alphaByte];
        }
    }
    return mask;
}

} // namespace

std::shared_ptr<Typeface> LoadBitmapFace(const platform::Bitmap& sheet, std::string_view description) {
    pugi::xml_document document;
    if (!document.load_buffer(description.data(), description.size())) {
        return nullptr;
    }
    const pugi::xml_node font = document.child("font");
    // Kept as a double so that the divisions below are not integer ones. A missing element or
    // attribute reads as 0 and is refused by the check that follows.
    const double pixelsPerEm = font.child("info").attribute("size").as_int();
    const int baseline = font.child("common").attribute("base").as_int();
    const int lineHeight = font.child("common").attribute("lineHeight").as_int();
    if (pixelsPerEm <= 0 || lineHeight <= 0) {
        return nullptr;
    }
    BitmapGlyphs glyphs;
    for (const pugi::xml_node glyph : font.child("chars").children("char")) {
        std::optional<GlyphMask> mask = CutOut(sheet, glyph, baseline);
        if (!mask) {
            return nullptr;
        }
        // A repeated id replaces the earlier glyph.
        glyphs[glyph.attribute("id").as_uint()] = {std::move(*mask),
                                                   glyph.attribute("xadvance").as_double() / pixelsPerEm};
    }
    const FontMetrics metrics{.ascent = baseline / pixelsPerEm, .lineHeight = lineHeight / pixelsPerEm};
    return std::make_shared<BitmapFace>(pixelsPerEm, metrics, std::move(glyphs));
}

} // namespace engine
