#pragma once

#include "engine/Geometry.h"

namespace engine {
class DisplayObject;
}

namespace wickerlore {

/// Numbered 1 to 9 in reading order.
enum class Anchor {
    TopLeft = 1,
    TopCenter,
    TopRight,
    CenterLeft,
    Center,
    CenterRight,
    BottomLeft,
    Bottom,
    BottomRight
};

/// Positions and offsets are cut to whole units.
namespace Position {

/// Places the object on the screen.
void AnchorTo(engine::DisplayObject& object, Anchor anchor, engine::Point offset = {});

/// Places the object inside the box of `other`, which is taken to have the same parent.
void AnchorTo(engine::DisplayObject& object, Anchor anchor, const engine::DisplayObject& other,
              engine::Point offset = {});

/// The object's position in whole units from the screen's top left; (0, 0) for one without a parent.
[[nodiscard]] engine::Point GetGlobalXY(const engine::DisplayObject& object);

} // namespace Position
} // namespace wickerlore
