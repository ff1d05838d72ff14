#pragma once

#include "baker/Job.h"
#include "baker/Options.h"
#include "baker/pictures/RenderCache.h"
#include "baker/support/Problems.h"

namespace baker {

/// Every picture that the options ask for, sorted by name. Those with a problem are left out.
[[nodiscard]] std::vector<Picture> LoadPictures(const Options& options, Problems& problems);

/// One job for each atlas and each single image. The jobs refer to `pictures` and `renders`.
[[nodiscard]] std::vector<Job> PlanPictures(const std::vector<Picture>& pictures, const RenderCache& renders,
                                            const std::vector<int>& scales);

} // namespace baker
