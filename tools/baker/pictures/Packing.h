#pragma once

#include "baker/pictures/Bitmap.h"

namespace baker {

struct Placement {
    /// Which of the packed bitmaps this is.
    std::size_t index = 0;
    int x = 0;
    int y = 0;
};

struct Page {
    Bitmap bitmap;
    /// In the order of their indices.
    std::vector<Placement> placements;
};

struct PackingRules {
    int maxSide = 0;
    /// Pixels kept free around each bitmap.
    int margin = 0;
    /// How much of the margin repeats the bitmap's edge.
    int extrusion = 0;
};

/// Packs the bitmaps, unrotated, onto as few and as small pages as it can.
[[nodiscard]] std::vector<Page> Pack(const std::vector<Bitmap>& bitmaps, const PackingRules& rules);

} // namespace baker
