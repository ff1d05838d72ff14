#pragma once

#include "baker/Options.h"

namespace baker {

struct BakeResult {
    std::size_t jobs = 0;
    /// How many of the jobs were out of date and ran.
    std::size_t ran = 0;
    /// Each begins with the name of its source. All that they do not touch has been baked.
    std::vector<std::string> problems;
};

/// Brings the asset tree up to date with the sources.
[[nodiscard]] BakeResult Bake(const Options& options);

} // namespace baker
