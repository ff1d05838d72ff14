#pragma once

#include <functional>

namespace wickerlore::ModeNotice {

/// Outside mode "Release", says which mode this is and offers to clear the save data. `onContinue` runs when
/// the player has answered, or at once when there is nothing to say.
void ShowThen(std::function<void()> onContinue);

} // namespace wickerlore::ModeNotice
