#pragma once

namespace wickerlore {

class Game;

namespace LaunchSequence {

/// Greets the player on the gameplay screen's first showing: any compensation, the gifts that are owed, the
/// screen's tutorial, and the offer that is due.
void Run(Game& game);

} // namespace LaunchSequence
} // namespace wickerlore
