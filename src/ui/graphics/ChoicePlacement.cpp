/*
 * Turns a choice's global position into a place and a child index for an effect, in the hosted
 * screen's container or on the stage layer.
 */
#include "ui/graphics/ChoicePlacement.h"

#include "core/App.h"
#include "core/display/Position.h"
#include "core/navigation/Screens.h"
#include "engine/display/Sprite.h"

#include <cmath>

namespace wickerlore {

void PlaceAtChoice(const engine::DisplayObjectPtr& effect, const engine::DisplayObject& choice,
                   ChoiceListSide side) {
    const engine::Point position = Position::GetGlobalXY(choice);
    HostedScreen* const screen = App::CurrentHostedScreen();
    if (screen == nullptr) {
        effect->SetPosition(position);
        App::StageLayer().AddChild(effect);
        return;
    }

    int index = 0;
    // Inserting at the list's own index pushes the list up, so a list at 3 gives 3 for beneath and
    // 4 for above.
    if (const engine::DisplayObject* const list = screen->ShownChoiceList()) {
        index = screen->Container().ChildIndex(*list).value_or(0) + (side == ChoiceListSide::Above ? 1 : 0);
    }
    // Takes the global y into the container by subtracting `NavigatorY`: 250.6 less 40 gives 210.
    effect->SetPosition(position.x, std::trunc(position.y - App::CurrentMain().NavigatorY()));
    screen->Container().AddChildAt(effect, index);
}

} // namespace wickerlore
