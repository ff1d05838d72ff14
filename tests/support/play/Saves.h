#pragma once

#include "model/save/UserStructure.h"
#include "model/tables/Data.h"

/// Prepared save records for scenarios to start from.
namespace wickerlore::play {

/// The device clock at which a scenario starts unless it sets another.
inline constexpr double startOfPlay = 1'700'000'000;

/// A player at that chapter who has been here once and saved just now. Every card and expansion that is due
/// is theirs, every tutorial is done and every offer seen, so the game opens on the first hero without a
/// pop-up.
[[nodiscard]] UserStructure ReturningPlayer(double chapter = 1);

/// The same player with nothing to disturb them: the first hero runs no risk, and no rating is asked for.
[[nodiscard]] UserStructure UndisturbedPlayer(double chapter = 1);

/// The largest record that play can make: every card, every treasure and spell at its cap, and eight heroes
/// at the last chapter and level, each one title short of Infinitillion with every title before it, and
/// every upgrade at its cap, or at the largest number where it has none.
[[nodiscard]] UserStructure LargestGame();

/// The save text of `save` after a player's own edits, which no play could have made: negative gems, magic
/// scrolls and prison time, counts spelled as digits, a level of 0 and one past its cap, a chapter and a
/// timestamp with fractions, and a first hero's balance that is negative at a large offset.
[[nodiscard]] std::string HandEdited(const UserStructure& save);

/// A character's state in the record, made if it has none.
CharacterVars& Hero(UserStructure& save, std::string_view characterID = Data::defaultCharacterID);

} // namespace wickerlore::play
