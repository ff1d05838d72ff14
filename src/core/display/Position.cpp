/*
 * Places objects by turning an anchor into fractions of the space across and down, then applying
 * these to the screen or to another object's box. Sizes are read at the moment of the call, so an
 * object should have its final size before it is anchored.
 */
#include "core/display/Position.h"

#include "core/display/Scale.h"
#include "core/display/ScreenSizer.h"
#include "engine/display/Sprite.h"
#include "utils/Maths.h"

#include <cmath>

namespace wickerlore::Position {
namespace {

/// How far across and down an anchor lies: 0, a half or 1.
engine::Point Fractions(Anchor anchor) {
    // CenterRight is 6, which gives index 5, column 2 and row 1, and so the fractions (1, 0.5).
    const int index = static_cast<int>(anchor) - 1;
    const int column = index % 3;
    const int row = index / 3;
    return {column / 2.0, row / 2.0};
}

double AlongScreen(double fraction, double screenExtent, double objectExtent) {
    const double base = std::trunc(fraction * screenExtent);
    // Dividing the cut base by the extent gives nearly the fraction again, so the extent must not
    // be 0. For 0.5, a screen of 375 and an object of 101, base is 187, the share of the object is
    // 50, and the result is 137.
    return base - std::trunc(base / screenExtent * std::trunc(objectExtent));
}

double AlongOther(double fraction, double otherStart, double otherExtent, double objectExtent) {
    // Fraction 0 lines up the near edges, 1 the far edges and 0.5 the centres: a start of 10, an
    // extent of 100 and an object of 40 give 10 + 50 - 20 = 40.
    return std::trunc(otherStart + fraction * otherExtent - fraction * objectExtent);
}

void Place(engine::DisplayObject& object, engine::Point position, engine::Point offset) {
    object.SetPosition(position.x + std::trunc(offset.x), position.y + std::trunc(offset.y));
}

} // namespace

void AnchorTo(engine::DisplayObject& object, Anchor anchor, engine::Point offset) {
    const engine::Point at = Fractions(anchor);
    Place(object,
          {AlongScreen(at.x, App::Metrics().maxWidth, object.Width() - object.Pivot().x),
           AlongScreen(at.y, App::Metrics().maxHeight, object.Height() - object.Pivot().y)},
          offset);
}

void AnchorTo(engine::DisplayObject& object, Anchor anchor, const engine::DisplayObject& other,
              engine::Point offset) {
    const engine::Point at = Fractions(anchor);
    Place(object,
          {AlongOther(at.x, other.X(), other.Width(), object.Width()),
           AlongOther(at.y, other.Y(), other.Height(), object.Height())},
          offset);
}

engine::Point GetGlobalXY(const engine::DisplayObject& object) {
    if (object.Parent() == nullptr) {
        return {};
    }
    // An object's position is in its parent's coordinates, so the parent has to convert it.
    const engine::Point pixels = object.Parent()->LocalToGlobal(object.Position());
    return {Maths::Round(Scale::GetUnscaledValue(pixels.x)), Maths::Round(Scale::GetUnscaledValue(pixels.y))};
}

} // namespace wickerlore::Position
