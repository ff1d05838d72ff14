#pragma once

#include "model/tables/GameData.h"

#include <cstddef>
#include <optional>

namespace wickerlore {

/// What the choices of a scene cost and give. Amounts count in units of the main currency's offset.
namespace Prices {

inline constexpr double multiBuyMaximum = 10000;

struct Purchase {
    /// The choice's index in its scene. The first upgrade, below the multi-buy row, has 1.
    double position = 1;
    double level = 0;
    /// The levels bought at once; 0 at the cap.
    double count = 1;
    double characterNumber = 1;
};

struct Amount {
    double value = 0;
    /// The amount would leave the number range, and is 0 instead.
    bool overflowed = false;
};

/// Price of the next `count` levels. Each level costs its square, so the sum has a closed form.
[[nodiscard]] Amount GetPrice(const AmountFormula& formula, const Purchase& purchase);

/// Every level gives the same.
[[nodiscard]] Amount GetReward(const AmountFormula& formula, const Purchase& purchase);

/// The levels that one press buys: the multi-buy amount, or what is left below the cap (0 for no cap).
[[nodiscard]] double GetLevelsPerPress(double multiBuy, double level, double maxLevel);

/// 1, 10, 100, 1000, 10000 and round again.
[[nodiscard]] double GetNextMultiBuy(double multiBuy);

/// None for an index that the scene has no template for.
[[nodiscard]] std::optional<ChoiceTemplate> GetChoiceTemplate(Scene scene, std::size_t index);

/// The character level from which a choice can be seen and bought.
[[nodiscard]] double GetRequiredCharacterLevel(Scene scene, std::size_t index);

} // namespace Prices
} // namespace wickerlore
