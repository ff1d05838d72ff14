/*
 * Computes what an upgrade costs and gives, how many levels a press buys, and which choices a
 * scene offers at which level. Price and reward share a base scaled by position and both end in
 * `Finish`, which checks the range and rounds. The count in a `Purchase` must already respect the
 * cap, as `GetLevelsPerPress` works it out.
 */
#include "model/formulas/Prices.h"

#include "model/Settings.h"
#include "utils/Maths.h"

#include <algorithm>
#include <cmath>

namespace wickerlore::Prices {
namespace {

constexpr double levelsBetweenUnlocks = 4;
constexpr double highestLevelUnlockedFromStart = 6;

double ScaledBase(const AmountFormula& formula, const Purchase& purchase) {
    const double base = formula.useCharacterNumber ? formula.base * purchase.characterNumber : formula.base;
    // Position 1 gets the plain base, and each later one multiplies it once more.
    return base * std::pow(formula.positionMultiplier, purchase.position - 1);
}

double SumOfSquares(double n) {
    return n * (n + 1) * (2 * n + 1) / 6;
}

// Three levels from level 2 cost 9 + 16 + 25 = 50 bases, which is `SumOfSquares(5)` -
// `SumOfSquares(2)` = 55 - 5.
double PriceInBases(double level, double count) {
    if (count == 1) {
        return (level + 1) * (level + 1);
    }
    // At the cap the row still needs a price other than 0, by which it knows that it was one to buy.
    return count == 0 ? SumOfSquares(level) : SumOfSquares(level + count) - SumOfSquares(level);
}

Amount Finish(const AmountFormula& formula, double raw) {
    const double value = raw * formula.multiplier;
    // Written as a negated range test so that NaN, which fails every comparison, counts as an
    // overflow too.
    if (!(value >= 0 && value <= App::absoluteMaxNumber)) {
        return {.overflowed = true};
    }
    return {.value = Maths::round2Decimal(value, formula.decimals)};
}

} // namespace

Amount GetPrice(const AmountFormula& formula, const Purchase& purchase) {
    return Finish(formula, ScaledBase(formula, purchase) * PriceInBases(purchase.level, purchase.count));
}

Amount GetReward(const AmountFormula& formula, const Purchase& purchase) {
    return Finish(formula, ScaledBase(formula, purchase) * purchase.count);
}

double GetLevelsPerPress(double multiBuy, double level, double maxLevel) {
    // With 100 per press, level 95 and a cap of 100, this gives 5. A level already past the cap
    // gives 0, not a negative count.
    return std::min(multiBuy, maxLevel != 0 ? std::max(maxLevel - level, 0.0) : multiBuyMaximum);
}

double GetNextMultiBuy(double multiBuy) {
    if (multiBuy == multiBuyMaximum) {
        return 1;
    }
    return multiBuy == 10 || multiBuy == 100 || multiBuy == 1000 ? multiBuy * 10 : 10;
}

std::optional<ChoiceTemplate> GetChoiceTemplate(Scene scene, std::size_t index) {
    if (scene == Scene::Battles) {
        return ChoiceTemplate::Battle;
    }
    if (index == 0) {
        return ChoiceTemplate::MultiBuy;
    }
    if (scene != Scene::OtherUpgrades) {
        return scene == Scene::TapUpgrades ? ChoiceTemplate::UpgradeTap : ChoiceTemplate::UpgradeIncome;
    }
    constexpr std::array others{ChoiceTemplate::UpgradeTapMultiplier, ChoiceTemplate::UpgradeIncomeMultiplier,
                                ChoiceTemplate::ReduceRisk};
    // Index 0 went to the multi-buy row, so 1 to 3 map to the array's 0 to 2.
    return index <= others.size() ? std::optional(others.at(index - 1)) : std::nullopt;
}

double GetRequiredCharacterLevel(Scene scene, std::size_t index) {
    // Uses the numeric order of `Scene`, so reordering that enum shifts the unlock levels. Income
    // upgrade 1 comes to 1 + 4 = 5 and is open from level 1; upgrade 2 needs level 9.
    const double level = static_cast<double>(scene) + levelsBetweenUnlocks * static_cast<double>(index);
    return level <= highestLevelUnlockedFromStart ? 1 : level;
}

} // namespace wickerlore::Prices
