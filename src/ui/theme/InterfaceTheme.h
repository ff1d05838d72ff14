#pragma once

#include "engine/Geometry.h"

#include <memory>

namespace engine {
class DisplayObject;
}

namespace controls {
class Button;
class ProgressBar;
class Slider;
class TextInput;
} // namespace controls

namespace wickerlore {

enum class TextInputStyle { SingleLine, MultiLine };

enum class ProgressBarStyle {
    Standard,
    /// The same in every theme.
    Loading,
    // A battle's energy above a half, above a fifth, and below that.
    EnergyHigh,
    EnergyMedium,
    EnergyLow,
};

/// Skins the controls in the colours of the current theme. A control keeps its look when the theme changes,
/// so whoever changes it builds the controls anew.
namespace InterfaceTheme {

/// The look of choice rows, buttons and tabs, with the theme's pattern.
void Skin(controls::Button& button);

void Skin(controls::Slider& slider);
void Skin(controls::ProgressBar& bar, ProgressBarStyle style = ProgressBarStyle::Standard);
void Skin(controls::TextInput& input, TextInputStyle style);

/// The patterned panel of a pop-up.
[[nodiscard]] std::shared_ptr<engine::DisplayObject> CreateFrame(const engine::Rect& frame);

} // namespace InterfaceTheme
} // namespace wickerlore
