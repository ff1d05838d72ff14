#pragma once

namespace wickerlore::DebugBox {

/// Shows the engine's statistics and, when the build asks for it, the state of the game's registries.
void Show();

} // namespace wickerlore::DebugBox
