#pragma once

#include "support/Measure.h"

namespace bench {

/// Saves of the records with the most milestone titles to write, beside a bare write of the same bytes.
[[nodiscard]] std::vector<Measure> SaveTextMeasures();

} // namespace bench
