#pragma once

namespace wickerlore {

class Game;

namespace CharacterInfo {

/// A table of the played character's risk and multipliers.
void ShowCharacterPopUp(const Game& game);

} // namespace CharacterInfo
} // namespace wickerlore
