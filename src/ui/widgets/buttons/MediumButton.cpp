/*
 * Builds a skinned button with its icon at the left and a right-aligned caption in the room that
 * remains. The layout is worked out once in the constructor from the button's width, and `SetText`
 * later changes the words alone.
 */
#include "ui/widgets/buttons/MediumButton.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/InputLock.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "engine/display/Image.h"
#include "engine/text/TextField.h"
#include "model/Themes.h"
#include "ui/theme/InterfaceTheme.h"
#include "utils/Maths.h"

#include <utility>

namespace wickerlore {
namespace {

constexpr double roomAroundDefaultButton = 20;

} // namespace

// For layouts 300 wide, half is 150 and the button gets 130.
double MediumButton::DefaultWidth() {
    return Maths::Round(App::Metrics().layoutsWidth / 2) - roomAroundDefaultButton;
}

MediumButton::MediumButton(Settings settings) {
    const double width = settings.buttonWidth.value_or(DefaultWidth());
    InterfaceTheme::Skin(*this);
    SetSize(width, buttonHeight);

    const auto icon = Assets::CreateImage(settings.icon);
    icon->SetPosition(padding, Maths::Round((buttonHeight - icon->Height()) / 2));
    AddChild(icon);

    // In a button 130 wide with an icon 24 wide, the caption is 86 wide, from 34 to 120, which
    // leaves the padding of 10 at the right.
    _caption = Text::CreateTextField({.text = std::move(settings.text),
                                      .width = width - icon->Width() - 2 * padding,
                                      .height = buttonHeight,
                                      .fontSizeMultiplier = captionSizeMultiplier,
                                      .color = App::CurrentTheme().lightestColor,
                                      .horizontalAlign = HorizontalAlign::Right,
                                      .wordWrap = false});
    _caption->SetX(icon->Bounds().Right());
    InterfaceTheme::SetOffLightCaption(*_caption, App::CurrentTheme().baseColor);
    AddChild(_caption);

    // The handler receives this button, so it can change the caption. An empty handler makes the
    // tap do nothing.
    App::OnTap(*this, this, [this, onClick = std::move(settings.onClickFunction)] { onClick(*this); });
}

void MediumButton::SetText(std::string text) {
    _caption->SetText(std::move(text));
}

} // namespace wickerlore
