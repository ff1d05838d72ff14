#pragma once

namespace wickerlore {

class Game;

/// Time away from the game: it pays income, unless the clock was turned back, which costs time in prison.
/// The seconds stay in the save record until the very moment they are paid, so they are paid exactly once.
namespace IdleIncome {

/// Moves the seconds since the last visit to every played character's unclaimed idle time. Call it before the
/// first save after the game clock is set, since that save hides the gap.
void CreditTimeAway();

/// Credits the time away, or sends a player who turned the clock back to prison.
void CheckIdleIncome(Game& game);

/// Pays the played character's idle time: a short one at once, a longer one through a pop-up.
void ClaimUnclaimedIdleIncome(Game& game);

void RemoveUnclaimedIdleTimeForAllCharacters();

} // namespace IdleIncome
} // namespace wickerlore
