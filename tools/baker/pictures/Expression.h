#pragma once

#include <map>
#include <string>
#include <string_view>

namespace baker {

/// Names with their values. Every value is a text, read as a number or a colour where one is needed.
using Parameters = std::map<std::string, std::string, std::less<>>;

/// `text` with each "{expression}" replaced by its value.
[[nodiscard]] std::string Interpolate(std::string_view text, const Parameters& parameters);

} // namespace baker
