#pragma once

#include "engine/display/DisplayObject.h"

namespace wickerlore {

enum class ChoiceListSide { Beneath, Above };

/// Puts `effect` where `choice` now stands: on the hosted screen next to its choice list, or on top of the
/// stage layer while no screen is hosted. The effect does not follow the choice when that scrolls.
void PlaceAtChoice(const engine::DisplayObjectPtr& effect, const engine::DisplayObject& choice,
                   ChoiceListSide side);

} // namespace wickerlore
