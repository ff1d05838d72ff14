/*
 * Lays out a title and its info icon by hand and reports a fixed box as its bounds, so the
 * centring depends on the text alone.
 */
#include "screens/ScreenTitle.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/InputLock.h"
#include "core/display/ScreenSizer.h"
#include "core/display/Text.h"
#include "engine/display/Image.h"
#include "utils/Maths.h"

#include <algorithm>

namespace wickerlore {

ScreenTitle::ScreenTitle(std::string title, std::function<void()> onInfo) {
    constexpr double iconGap = 10;
    const auto text = Text::CreateTextField({.text = std::move(title),
                                             .fontSizeMultiplier = 1.8,
                                             .color = App::CurrentTheme().lightestColor,
                                             .outlineColor = App::CurrentTheme().textOutlineColor});
    const auto icon = Assets::CreateImage("icons/small/info");
    // As high as the taller of the two, so both can be centred vertically in it.
    _box = {0, 0, App::Metrics().layoutsWidth, std::max(text->Height(), icon->Height())};

    text->SetPosition(Maths::Round((_box.width - text->Width()) / 2), (_box.height - text->Height()) / 2);
    // Starts from the text's right edge: in a box of 600, a text 200 wide sits at 200 and the icon
    // at 410.
    icon->SetPosition(text->X() + Maths::Round(text->Width()) + iconGap, (_box.height - icon->Height()) / 2);
    AddChild(text);
    AddChild(icon);
    // Only the icon reacts to a tap, not the title text.
    App::OnTap(*icon, this, std::move(onInfo));
}

} // namespace wickerlore
