#pragma once

namespace wickerlore {

class Game;

/// What happens when the main currency outgrows its range.
namespace CurrencyLimit {

/// The currency's offset has just grown: the character's statistics and upgrades start again at the new
/// scale, and an alien comes for a battle.
void MainCurrencyLimitReached(Game& game);

/// The top of all ranges: the character starts again from nothing, and the player gets gems.
void MainCurrencyMaximumLimitReached(Game& game);

} // namespace CurrencyLimit
} // namespace wickerlore
