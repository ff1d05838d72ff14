#pragma once

#include "engine/Color.h"
#include "engine/text/Align.h"

#include <memory>

namespace engine {

class Font;

/// Lengths are in the text field's own units, whatever the font and the density of the screen.
struct TextFormat {
    /// From a `FontLibrary`. Without a font the text takes no room and is not drawn.
    std::shared_ptr<Font> font;
    double size = 12;
    Rgb color = black;
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Center;
    /// Extra room between lines and after each character.
    double leading = 0;
    double letterSpacing = 0;

    bool operator==(const TextFormat&) const = default;
};

} // namespace engine
