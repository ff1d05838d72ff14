#pragma once

#include "engine/text/fonts/Typeface.h"

#include <memory>
#include <string_view>

namespace platform {
struct Bitmap;
}

namespace engine {

/// The face made of the alpha of `sheet`, cut up by its XML glyph description; null when the description is
/// malformed or reaches outside the sheet.
[[nodiscard]] std::shared_ptr<Typeface> LoadBitmapFace(const platform::Bitmap& sheet,
                                                       std::string_view description);

} // namespace engine
