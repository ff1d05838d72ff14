#pragma once

#include "engine/display/Sprite.h"

#include <optional>
#include <string>

namespace wickerlore {

/// Where the bubble's tail is before any flip: at its top left corner, or in the middle of its top edge.
enum class PopOutBack { Side, Center };

struct PopOutProperties {
    /// May hold markup.
    std::string text;
    PopOutBack popOutBackImage = PopOutBack::Side;
    /// A longer text wraps.
    std::optional<double> maxWidth;
    bool flipX = false;
    bool flipY = false;
    double xOffset = 0;
    double yOffset = 0;
};

/// A speech bubble in the theme's colours, sized to its text.
class PopOut : public engine::Sprite {
public:
    explicit PopOut(const PopOutProperties& properties);
};

} // namespace wickerlore
