/*
 * Switches an input between a look for typing and a look for rest as the focus comes and goes. The
 * placeholder is held as the input's real text, so both looks go through `TypedText` to tell it
 * from an entry.
 */
#include "ui/widgets/ValidatingTextInput.h"

#include "core/display/Text.h"
#include "model/Settings.h"

#include <utility>

namespace wickerlore {
namespace {

constexpr double fontSizeMultiplier = 1.6;
constexpr engine::Rgb textColor = engine::black;
constexpr engine::Rgb placeholderColor = 0xB4B4B4;
constexpr engine::Rgb invalidColor = 0xFF0000;

} // namespace

ValidatingTextInput::ValidatingTextInput(Properties properties) : _properties(std::move(properties)) {
    InterfaceTheme::Skin(*this, _properties.style);
    SetFormat({.font = Text::FindFont(App::deviceFont), .size = App::minFontSize * fontSizeMultiplier});
    SetMaxChars(_properties.maxChars);
    SetText(_properties.text);

    focusIn.Connect(this, [this] { ShowForTyping(); });
    focusOut.Connect(this, [this] { ShowVerdict(); });
    // No focus event has come yet, so the first resting look is set by hand.
    ShowVerdict();
}

std::string ValidatingTextInput::TypedText() const {
    std::string text = Text();
    return text == _properties.fadedName ? "" : text;
}

void ValidatingTextInput::ShowForTyping() {
    if (TypedText().empty()) {
        SetText("");
    }
    // The resting look may have left the text grey or red.
    SetTextColor(textColor);
    SetDisplayAsPassword(_properties.displayAsPassword);
}

void ValidatingTextInput::ShowVerdict() {
    const std::string text = TypedText();
    // The placeholder is never masked, or it could not be read.
    SetDisplayAsPassword(_properties.displayAsPassword && !text.empty());
    if (text.empty()) {
        SetText(_properties.fadedName);
        SetTextColor(placeholderColor);
        return;
    }
    const Validation::Check check = _properties.validationCheckFunction;
    // Without a check function the text keeps its normal colour.
    SetTextColor(!check || check(text) ? textColor : invalidColor);
}

} // namespace wickerlore
