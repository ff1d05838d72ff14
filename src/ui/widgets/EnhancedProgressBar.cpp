/*
 * Stacks a themed bar, a caption and, when a texture name is given, an icon. The setters forward
 * to the bar or to the caption, and a change of the caption's text also moves the icon, which
 * follows the measured left edge of that text. The icon is made in the constructor or not at all,
 * so later calls that concern it do nothing without one.
 */
#include "ui/widgets/EnhancedProgressBar.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/display/Text.h"
#include "engine/display/Image.h"
#include "utils/Maths.h"

#include <cmath>

namespace wickerlore {

namespace {

constexpr double iconSize = 15;
/// What the caption gives up to the icon.
constexpr double iconRoom = 1.5 * iconSize;

} // namespace

EnhancedProgressBar::EnhancedProgressBar(const Properties& properties)
    : _bar(Add<controls::ProgressBar>()),
      _caption(Text::CreateTextField({.text = properties.topText,
                                      .width = properties.width,
                                      .height = properties.height,
                                      .fontSizeMultiplier = properties.fontSizeMultiplier})),
      _style(properties.style) {
    SetTouchGroup(true);
    InterfaceTheme::Skin(*_bar, _style);
    _bar->SetSize(properties.width, properties.height);
    _bar->SetDirection(properties.direction);
    // The range goes in before the value, so the bar has its ends when the value arrives.
    _bar->SetRange(Maths::Round(properties.minimum), Maths::Round(properties.maximum));
    SetValue(properties.value);
    SetTextColor(properties.textColor.value_or(App::CurrentTheme().darkestColor));
    AddChild(_caption);
    if (!properties.icon.empty()) {
        AddIcon(properties);
    }
}

void EnhancedProgressBar::SetValue(double value) {
    _value = Maths::Round(value);
    _bar->SetValue(std::trunc(value));
}

// The bar takes both ends at once, so the present maximum is handed back with the new minimum.
void EnhancedProgressBar::SetMinimum(double minimum) {
    _bar->SetRange(Maths::Round(minimum), Maximum());
}

void EnhancedProgressBar::SetMaximum(double maximum) {
    _bar->SetRange(Minimum(), Maths::Round(maximum));
}

const std::string& EnhancedProgressBar::TopText() const {
    return _caption->Text();
}

void EnhancedProgressBar::SetTopText(std::string text) {
    _caption->SetText(std::move(text));
    // Another text has another left edge, so the icon has to be placed again.
    PlaceIcon();
}

void EnhancedProgressBar::SetTextColor(engine::Rgb color) {
    // The caption crosses both the pale fill and the dark track, so it needs an outline of the other shade.
    const ThemeRecord& theme = App::CurrentTheme();
    _caption->SetTextColor(color);
    Text::ApplyTextOutline(*_caption,
                           color == theme.darkestColor ? theme.lightestColor : theme.textOutlineColor);
}

void EnhancedProgressBar::SetStyle(ProgressBarStyle style) {
    // The exchange stores the new style and yields the old one, so setting the same style twice
    // does not skin the bar again.
    if (std::exchange(_style, style) != style) {
        InterfaceTheme::Skin(*_bar, style);
    }
}

void EnhancedProgressBar::SetIcon(std::string_view textureName) {
    if (_icon) {
        _icon->SetTexture(Assets::GetTexture(textureName));
    }
}

void EnhancedProgressBar::AddIcon(const Properties& properties) {
    _icon = Assets::CreateImage(properties.icon);
    _icon->SetSize(iconSize, iconSize);
    _icon->SetY(Maths::Round((properties.height - iconSize) / 2));
    AddChild(_icon);
    // With a width of 100 and a gap of 6, the caption is 77.5 wide and starts at 21, so it ends at
    // 98.5, inside the bar.
    _caption->SetWidth(properties.width - iconRoom);
    _caption->SetX(iconSize + properties.iconGap);
    PlaceIcon();
}

/// The caption's box is already moved right by the icon and its gap, so the text's own left edge is the
/// place.
void EnhancedProgressBar::PlaceIcon() {
    if (_icon) {
        // If the text starts 20 into a box that stands at 21, the icon spans 20 to 35 and the text
        // starts at 41, which leaves the gap of 6.
        _icon->SetX(_caption->TextBounds().x);
    }
}

} // namespace wickerlore
