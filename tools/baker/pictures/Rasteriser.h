#pragma once

#include "baker/pictures/Bitmap.h"

namespace baker {

/// Draws plain SVG, whose `width` and `height` are whole units, at `scale` pixels to a unit. A fractional
/// scale must still give whole pixels.
[[nodiscard]] Bitmap Rasterise(std::string_view svg, double scale);

} // namespace baker
