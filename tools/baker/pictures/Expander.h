#pragma once

#include "baker/fonts/Typeface.h"
#include "baker/pictures/IconSet.h"
#include "baker/pictures/Library.h"

namespace baker {

/// All that a drawing may refer to.
struct Materials {
    const Library& library;
    const IconSet& icons;
    const Typeface& typeface;
};

/// Turns a picture's source into plain SVG, with its icons, parts, texts and effects written out.
[[nodiscard]] std::string Expand(const Drawing& picture, const Materials& materials);

} // namespace baker
