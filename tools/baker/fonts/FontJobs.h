#pragma once

#include "baker/Job.h"
#include "baker/Options.h"

namespace baker {

/// The job that makes the two TrueType faces and the bitmap font.
[[nodiscard]] std::vector<Job> PlanFonts(const Options& options);

} // namespace baker
