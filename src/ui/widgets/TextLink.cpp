/*
 * Draws a caption with a thin line under it and opens the address when either is tapped.
 */
#include "ui/widgets/TextLink.h"

#include "core/App.h"
#include "core/InputLock.h"
#include "core/display/Text.h"
#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "model/Themes.h"
#include "online/URLNavigator.h"
#include "utils/Maths.h"

#include <utility>

namespace wickerlore {
namespace {

constexpr double underlineThickness = 1;

} // namespace

TextLink::TextLink(std::string text, std::string httpsURL) {
    const Rgb color = App::CurrentTheme().lightColor;
    const auto caption = Text::CreateTextField({.text = std::move(text), .color = color});
    AddChild(caption);

    const auto underline = Add<engine::Quad>(caption->Width(), underlineThickness, color);
    // For a caption 18.4 high the line starts at 17 and ends at 18, the rounded height.
    underline->SetY(Maths::Round(caption->Height()) - underlineThickness);

    SetTouchGroup(true);
    // The handler owns the address, so it lasts for later taps.
    App::OnTap(*this, this, [address = std::move(httpsURL)] { URLNavigator::NavigateToURL(address); });
}

} // namespace wickerlore
