#pragma once

#include <string_view>

namespace fuzz {

/// Each target defines this. It returns normally unless the input shows a fault.
void TryInput(std::string_view input);

/// Ends the run as a finding unless `promise` holds.
void Require(bool holds, std::string_view promise);

} // namespace fuzz
