#pragma once

#include "model/formulas/BattleRules.h"
#include "ui/popups/PopUpData.h"

namespace wickerlore {

class Game;

/// The enemy's words before and after a battle.
namespace BattlePopUps {

/// "+3 Levels".
[[nodiscard]] std::string LevelsText(double levels);

/// The prize in markup: the currency "and" the levels.
[[nodiscard]] std::string RewardText(const Game& game, const BattleRules::Reward& reward);

/// A request in which the enemy says `line`, with a `note` in markup under it unless that is empty.
[[nodiscard]] PopUpData BattleCharacterPopUp(const Game& game, std::string_view enemyID,
                                             std::string_view line, const std::string& note = {});

} // namespace BattlePopUps
} // namespace wickerlore
