#pragma once

#include "engine/Geometry.h"
#include "utils/Color.h"

#include <memory>

namespace engine {
class DisplayObject;
class TextField;
} // namespace engine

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

/// Has a light caption stand out from a button of the colour `face`: by a shadow, and on a bright face by a
/// dark rim too.
void SetOffLightCaption(engine::TextField& caption, Rgb face);

/// A dark caption needs a light rim to be read on a dark face.
void SetOffDarkCaption(engine::TextField& caption, Rgb face);

} // namespace InterfaceTheme
} // namespace wickerlore
