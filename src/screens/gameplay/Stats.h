#pragma once

#include "model/Enums.h"

#include <string>

namespace wickerlore {

class Game;

/// The played character's numbers: the one way to change them in play, and their texts.
namespace Stats {

enum class FlyingText { None, Shown };

/// Changes a number within its range and shows the result. Any change but `Set` by an amount of 0 or less
/// leaves it as it is. A change of the main currency may bring a title, a level or the currency limit.
void SetStat(Game& game, Stat stat, ModType modType, double amount, FlyingText flyingText = FlyingText::None);

struct ValueStyle {
    bool applyMultiplier = false;
    bool includeStatName = true;
    /// The value counts in units of ten to this power.
    double valueOffset = 0;
};

/// "1.5 Million Money /tap".
[[nodiscard]] std::string GetValueString(const Game& game, double value, Stat stat,
                                         const ValueStyle& style = {});

/// An amount that counts in the main currency's current units, with the currency's name.
[[nodiscard]] std::string GetCurrencyString(const Game& game, double amount);

/// The share that a risk event would take: "95%".
[[nodiscard]] std::string GetRiskString(const Game& game);

} // namespace Stats
} // namespace wickerlore
