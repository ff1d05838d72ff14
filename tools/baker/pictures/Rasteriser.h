#pragma once

#include "baker/pictures/Bitmap.h"

namespace baker {

/// Draws plain SVG, whose `width` and `height` are whole units, at `scale` pixels to a unit.
[[nodiscard]] Bitmap Rasterise(std::string_view svg, int scale);

} // namespace baker
