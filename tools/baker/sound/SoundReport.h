#pragma once

#include "baker/Options.h"

namespace baker {

/// A table of the baked sounds as they decode: length, loudness, peak, and how loud each end is, which shows
/// whether a loop has a gap.
[[nodiscard]] std::string ReportSounds(const Options& options);

} // namespace baker
