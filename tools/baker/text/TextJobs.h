#pragma once

#include "baker/Job.h"
#include "baker/Options.h"

namespace baker {

/// One job for each locale's translation table and one for each emitter file.
[[nodiscard]] std::vector<Job> PlanTexts(const Options& options);

} // namespace baker
