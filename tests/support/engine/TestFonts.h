#pragma once

#include "engine/text/fonts/Font.h"
#include "engine/text/fonts/FontLibrary.h"
#include "platform/Device.h"

namespace engine {

/// Every ASCII character is a solid block half an em wide, on lines one em high: at size 10, 5 by 10 units.
[[nodiscard]] std::shared_ptr<Font> BlockFont(double pixelsPerUnit = 1);

/// "Zido", "RidaRuroRoda" and "Arial" from the baked asset tree. Throws when one of them is not there.
[[nodiscard]] FontLibrary BakedFonts(platform::Device& device, double pixelsPerUnit);

} // namespace engine
