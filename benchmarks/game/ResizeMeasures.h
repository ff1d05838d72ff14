#pragma once

#include "support/Measure.h"

namespace bench {

/// The frame that follows a change of the window's size, beside an ordinary frame of the same play.
[[nodiscard]] std::vector<Measure> ResizeMeasures();

} // namespace bench
