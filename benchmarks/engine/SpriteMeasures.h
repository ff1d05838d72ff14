#pragma once

#include "support/Measure.h"

namespace bench {

/// The floor, and a swarm of sprites drawn by the engine and by SDL's renderer.
[[nodiscard]] std::vector<Measure> SpriteMeasures();

} // namespace bench
