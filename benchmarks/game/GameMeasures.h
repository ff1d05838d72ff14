#pragma once

#include "support/Measure.h"

namespace bench {

/// The real game at 640x1136, driven as a player would drive it, beside the floor and beside real time.
[[nodiscard]] std::vector<Measure> GameMeasures();

} // namespace bench
