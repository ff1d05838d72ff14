#pragma once

#include "model/tables/GameData.h"

#include <string>

namespace wickerlore {

class Game;

/// The words and the icon of a scene's row.
struct ChoiceCaption {
    std::string name;
    std::string description;
    std::string icon;
};

namespace ChoiceCaptions {

/// The rows of one of the played character's scenes, the multi-buy row included.
[[nodiscard]] std::size_t CountChoices(const Game& game, Scene scene);

[[nodiscard]] ChoiceCaption ForMultiBuy(const Game& game);

[[nodiscard]] ChoiceCaption ForBattle(const Game& game, std::size_t index);

struct UpgradeTerms {
    Stat rewardType = Stat::Tap;
    double reward = 0;
    /// The levels that one press buys.
    double levels = 0;
};

/// Without terms, the row is a placeholder for a name that the scene has no template for.
[[nodiscard]] ChoiceCaption ForUpgrade(const Game& game, Scene scene, std::size_t index,
                                       const std::optional<UpgradeTerms>& terms);

} // namespace ChoiceCaptions
} // namespace wickerlore
