#pragma once

#include "engine/text/fonts/Typeface.h"

#include <memory>
#include <string>

namespace engine {

/// The face in the bytes of a TrueType, OpenType or WOFF file; null when they hold none.
[[nodiscard]] std::shared_ptr<Typeface> LoadTrueTypeFace(std::string fileBytes);

} // namespace engine
