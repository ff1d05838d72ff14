#pragma once

#include "baker/Options.h"
#include "baker/pictures/RenderCache.h"
#include "baker/support/Problems.h"

namespace baker {

/// Writes the pictures of each folder side by side under their names, so that a set is judged at a glance.
void WriteContactSheets(const std::vector<Picture>& pictures, const RenderCache& renders,
                        const Options& options, Problems& problems);

} // namespace baker
