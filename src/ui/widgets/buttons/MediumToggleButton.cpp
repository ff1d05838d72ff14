/*
 * Adds an icon and a caption to a tab and colours the caption by the selection. Height, padding
 * and default width come from `MediumButton`, so both kinds of button share their measures. A
 * change of selection arrives through `OnSelectedChanged`, and the constructor applies the first
 * colours itself.
 */
#include "ui/widgets/buttons/MediumToggleButton.h"

#include "core/App.h"
#include "core/display/Text.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "model/Themes.h"
#include "ui/graphics/Images.h"
#include "ui/theme/InterfaceTheme.h"
#include "ui/widgets/buttons/MediumButton.h"
#include "utils/Maths.h"

#include <utility>

namespace wickerlore {
namespace {

constexpr double height = MediumButton::buttonHeight;
constexpr double padding = MediumButton::padding;

} // namespace

MediumToggleButton::MediumToggleButton(Settings settings)
    : TabButton(std::move(settings.ID), {settings.buttonWidth.value_or(MediumButton::DefaultWidth()), height},
                std::move(settings.onClickFunction)),
      _iconImage(Add<engine::Image>()) {
    // The icon needs its texture before the caption is laid out, because the caption starts from
    // the icon's right edge. With a width of 130 and an icon 24 wide, it runs from 44 to 120.
    SetIcon(settings.icon);
    const double captionX = _iconImage->Bounds().Right() + padding;
    _caption = Text::CreateTextField({.text = std::move(settings.text),
                                      .width = Width() - captionX - padding,
                                      .height = height,
                                      .fontSizeMultiplier = MediumButton::captionSizeMultiplier,
                                      .horizontalAlign = HorizontalAlign::Left,
                                      .isHtmlText = true,
                                      .wordWrap = false});
    _caption->SetX(captionX);
    AddChild(_caption);
    UpdateTextColor();
}

void MediumToggleButton::SetIcon(std::string_view icon) {
    Images::ShowTexture(*_iconImage, icon);
    // Placed after the texture is shown, so that the new height counts. The caption stays where
    // the constructor put it, even if the new icon has another width.
    _iconImage->SetPosition(padding, Maths::Round((height - _iconImage->Height()) / 2));
}

void MediumToggleButton::SetText(std::string text) {
    _caption->SetText(std::move(text));
}

void MediumToggleButton::OnSelectedChanged() {
    UpdateTextColor();
}

void MediumToggleButton::UpdateTextColor() {
    const ThemeRecord& theme = App::CurrentTheme();
    _caption->SetTextColor(IsSelected() ? theme.darkColor : theme.lightestColor);
    // The outline is switched together with the colour, so a dark caption gets a light one and a
    // light caption gets the base colour.
    if (IsSelected()) {
        InterfaceTheme::SetOffDarkCaption(*_caption, theme.lightestColor);
    } else {
        InterfaceTheme::SetOffLightCaption(*_caption, theme.baseColor);
    }
}

} // namespace wickerlore
