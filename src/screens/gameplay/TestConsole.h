#pragma once

namespace wickerlore {

class Game;

/// The menu of cheats for developers and testers.
namespace TestConsole {

/// Adds the invisible icon in the screen's top left corner that opens the console.
void AddTestConsoleIcon(Game& game);

} // namespace TestConsole
} // namespace wickerlore
