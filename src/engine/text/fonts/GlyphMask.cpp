/*
 * Grows a glyph's mask with a round pen to make its outline, and clears the part of an outline
 * that lies under the letter's solid inside. Both rest on the same test for interior pixels, which
 * are filled without stamping when growing and erased when hollowing.
 */
#include "engine/text/fonts/GlyphMask.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int opaque = 255;

/// A pixel of the round pen. `strength` plus the coverage of the pixel under the pen's centre is how much
/// it covers, since partial coverage tells how far the glyph's edge reaches into that pixel.
struct PenDot {
    std::ptrdiff_t offset;
    int strength;
};

std::vector<PenDot> MakePen(double radius, int reach, int stride) {
    std::vector<PenDot> pen;
    for (int y = -reach; y <= reach; ++y) {
        for (int x = -reach; x <= reach; ++x) {
            // With a radius of 1.5, a dot at distance 2 has strength -127: under full coverage it
            // gives 128, under a coverage of 100 nothing. At -255 or less no coverage could make
            // it show.
            const auto strength = static_cast<int>((radius - std::hypot(x, y)) * opaque);
            if (strength > -opaque) {
                pen.push_back({static_cast<std::ptrdiff_t>(y) * stride + x, strength});
            }
        }
    }
    return pen;
}

bool IsInterior(const GlyphMask& mask, int x, int y) {
    // The bitwise and is 255 only if all five are. Pixels outside the mask read as 0, so its
    // border is never interior.
    return (mask.At(x, y) & mask.At(x - 1, y) & mask.At(x + 1, y) & mask.At(x, y - 1) & mask.At(x, y + 1)) ==
           opaque;
}

void Stamp(std::uint8_t* centre, const std::vector<PenDot>& pen, int coverage) {
    for (const PenDot& dot : pen) {
        const int covered = dot.strength + coverage;
        // The larger value wins, so overlapping stamps do not add up.
        if (covered > centre[dot.offset]) {
            centre[dot.offset] = static_cast<std::uint8_t>(std::min(covered, opaque));
        }
    }
}

} // namespace

GlyphMask GlyphMask::Blank(int left, int top, int width, int height) {
    return {left, top, width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height)};
}

std::uint8_t GlyphMask::At(int x, int y) const {
    return x >= 0 && x < width && y >= 0 && y < height ? coverage[IndexOf(x, y)] : 0;
}

GlyphMask Dilate(const GlyphMask& mask, double radius) {
    if (mask.IsEmpty()) {
        return mask;
    }
    const auto reach = static_cast<int>(std::ceil(radius));
    // The border of `reach` pixels on each side is what keeps Stamp, which checks no bounds,
    // inside the mask.
    GlyphMask grown = GlyphMask::Blank(mask.left - reach, mask.top - reach, mask.width + 2 * reach,
                                       mask.height + 2 * reach);
    const std::vector<PenDot> pen = MakePen(radius, reach, grown.width);
    for (int y = 0; y < mask.height; ++y) {
        for (int x = 0; x < mask.width; ++x) {
            const int coverage = mask.At(x, y);
            if (coverage == 0) {
                continue;
            }
            std::uint8_t& centre = grown.coverage[grown.IndexOf(x + reach, y + reach)];
            if (IsInterior(mask, x, y)) {
                centre = opaque;
            } else {
                Stamp(&centre, pen, coverage);
            }
        }
    }
    return grown;
}

void EraseInterior(GlyphMask& mask, const GlyphMask& shape) {
    for (int y = 0; y < shape.height; ++y) {
        for (int x = 0; x < shape.width; ++x) {
            if (IsInterior(shape, x, y)) {
                // Goes through pen coordinates, as the masks start at different corners. `mask`
                // must contain all of `shape`'s interior.
                mask.coverage[mask.IndexOf(x + shape.left - mask.left, y + shape.top - mask.top)] = 0;
            }
        }
    }
}

} // namespace engine
