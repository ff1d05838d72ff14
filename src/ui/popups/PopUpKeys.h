#pragma once

#include "platform/Input.h"

namespace wickerlore::PopUpKeys {

/// A key of the player's: the text input with the focus takes it. Escape without one takes the shown pop-up's
/// way out, and never leaves the game.
void OnKey(platform::Key key);

} // namespace wickerlore::PopUpKeys
