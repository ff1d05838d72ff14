#pragma once

#include "support/Measure.h"

#include <string_view>

namespace bench {

/// The single frames of the game's big moments, each timed alone: a battle's challenge shows, a battle ends,
/// the scene changes, an upgrade is bought.
[[nodiscard]] std::vector<Measure> MomentMeasures();

/// Makes a run print its figures without targets, and succeed whatever they are.
inline constexpr std::string_view forInformationArgument = "--for-information";

/// Runs the moments and their floor again in a process of their own, with the software rasteriser on one
/// thread, as on a laptop without a working graphics driver, and prints them for information.
void ReportMomentsOnOneThread();

} // namespace bench
