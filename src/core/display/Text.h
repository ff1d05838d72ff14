#pragma once

#include "engine/text/TextField.h"

#include <memory>
#include <optional>
#include <string>

namespace wickerlore {

using engine::HorizontalAlign;
using engine::VerticalAlign;

enum class TextMethod { Bitmap, TrueType };

/// Lengths are in layer units.
struct TextFieldProperties {
    std::string text;
    /// A side that is not given follows the text, unless `autoSize` says otherwise.
    std::optional<double> width;
    std::optional<double> height;
    /// The size is this times the base size, rounded.
    double fontSizeMultiplier = 1;
    engine::Rgb color = engine::white;
    HorizontalAlign horizontalAlign = HorizontalAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Center;
    /// The text holds FONT and BR markup. It is then drawn in TrueType.
    bool isHtmlText = false;
    TextMethod method = TextMethod::Bitmap;
    /// Empty: the game's own font for the method.
    std::string font;
    bool wordWrap = true;
    std::optional<engine::AutoSize> autoSize;
    /// Shrinks the text to fit its box.
    bool autoScale = true;
    bool pixelSnapping = true;
    bool border = false;
    double leading = 0;
    double letterSpacing = 0;
    /// 0, which is also black, means no outline.
    engine::Rgb outlineColor = 0;
    double outlineSizeMultiplier = 1;
};

namespace Text {

/// Reads the built-in fonts. Until then texts take no room and show nothing.
void RegisterFonts();
/// Glyphs are made for this many pixels of the screen to a unit from now on.
void SetPixelsPerUnit(double pixelsPerUnit);

/// Null when there is no font of that name.
[[nodiscard]] std::shared_ptr<engine::Font> FindFont(std::string_view name);

/// The one maker of the game's text fields. The field is not yet added anywhere.
[[nodiscard]] std::shared_ptr<engine::TextField> CreateTextField(const TextFieldProperties& properties);

/// Outlines the field as thickly as suits its font size. Does nothing for the colour 0.
void ApplyTextOutline(engine::TextField& field, engine::Rgb outlineColor, double outlineSizeMultiplier = 1);

} // namespace Text
} // namespace wickerlore
