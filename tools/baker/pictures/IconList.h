#pragma once

#include <string>
#include <string_view>

namespace baker {

/// Translates an ".icons" list into the XML set of pictures that it is short for.
[[nodiscard]] std::string IconListToSet(std::string_view list);

} // namespace baker
