#pragma once

#include "model/Enums.h"

namespace wickerlore {

struct AppVars;
struct CharacterVars;

/// What a character gains and loses. Amounts count in units of the main currency's offset.
namespace Yields {

/// The character's own, the global and the milestone multiplier, added up. 0 for all but tap and income.
[[nodiscard]] double GetValueMultiplier(const AppVars& appVars, const CharacterVars& vars, Stat stat);

/// A multiplier counts only when it is above 1.
[[nodiscard]] double WithMultiplier(double amount, double multiplier);

/// What one tap, or one second of income, pays.
[[nodiscard]] double GetYield(const AppVars& appVars, const CharacterVars& vars, Stat tapOrIncome);

/// What the character's unclaimed idle time pays.
[[nodiscard]] double GetIdleIncome(const AppVars& appVars, const CharacterVars& vars);

/// What a tap object pays, with `roll` a whole number from `leastBoostRoll` to `mostBoostRoll`.
[[nodiscard]] double GetTapObjectBoost(const AppVars& appVars, const CharacterVars& vars, double roll);
inline constexpr double leastBoostRoll = 2;
inline constexpr double mostBoostRoll = 10;

[[nodiscard]] double GetLevelBonus(const CharacterVars& vars);

/// The percentage that a risk event takes.
[[nodiscard]] double GetEffectiveRisk(const AppVars& appVars, const CharacterVars& vars);
[[nodiscard]] double GetRiskLoss(const AppVars& appVars, const CharacterVars& vars);

/// `value` after the change, before any limit applies.
[[nodiscard]] double Modified(double value, ModType modType, double amount);

/// A fighter's energy after a change. A blow may take it below 0, which ends the battle; healing stops at the
/// maximum only once that is reached. Only `Set`, `Increase` and `Decrease` change it.
[[nodiscard]] double ModifiedBattleEnergy(double energy, double maximum, ModType modType, double amount);

/// The place of the main currency's title among all titles: 1 for a millionaire, 2 for a billionaire.
[[nodiscard]] double GetXAireIndex(const CharacterVars& vars);

} // namespace Yields
} // namespace wickerlore
