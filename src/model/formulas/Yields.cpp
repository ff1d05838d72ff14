/*
 * Computes what a character earns and loses from its own state and the player's global bonuses,
 * and leaves both unchanged. Taps, idle income and tap objects each build a base amount and pass
 * it with the summed multiplier through one shared rule. Losses and the level bonus are shares of
 * the main currency held, and the last functions apply single modifications or rank the currency.
 */
#include "model/formulas/Yields.h"

#include "model/formulas/Progression.h"
#include "model/save/UserStructure.h"
#include "utils/Maths.h"

#include <algorithm>

namespace wickerlore::Yields {
namespace {

constexpr double boostBase = 10;
constexpr double levelBonusDivisor = 10;

} // namespace

double GetValueMultiplier(const AppVars& appVars, const CharacterVars& vars, Stat stat) {
    const double milestones = Progression::GetMilestoneMultiplier(appVars);
    switch (stat) {
    case Stat::Tap:
        return vars.multipliers.tap + (appVars.globalTapMultiplier + milestones);
    case Stat::Income:
        return vars.multipliers.income + (appVars.globalIncomeMultiplier + milestones);
    default:
        return 0;
    }
}

// A multiplier of 3 turns 8 into 24, while 0.5 or NaN leaves it at 8.
double WithMultiplier(double amount, double multiplier) {
    // An infinite multiplier would turn nothing into NaN.
    return multiplier > 1 && amount != 0 ? amount * multiplier : amount;
}

double GetYield(const AppVars& appVars, const CharacterVars& vars, Stat tapOrIncome) {
    const double statistic = tapOrIncome == Stat::Tap ? vars.statistics.tap : vars.statistics.income;
    return WithMultiplier(statistic, GetValueMultiplier(appVars, vars, tapOrIncome));
}

double GetIdleIncome(const AppVars& appVars, const CharacterVars& vars) {
    const double amount = WithMultiplier(vars.statistics.income * vars.unclaimedIdleTime,
                                         GetValueMultiplier(appVars, vars, Stat::Income));
    // The limit comes last, so that it also bounds what the multiplier added.
    return std::min(amount, App::absoluteMaxNumber);
}

double GetTapObjectBoost(const AppVars& appVars, const CharacterVars& vars, double roll) {
    // The base is added before the roll, so even a tap of 0 pays: with a tap of 5, a roll of 4
    // gives 15 * 4 = 60 before the multiplier.
    return WithMultiplier((boostBase + vars.statistics.tap) * roll,
                          GetValueMultiplier(appVars, vars, Stat::Tap));
}

double GetLevelBonus(const CharacterVars& vars) {
    return Maths::Round(vars.currencies.mainCurrency.Value() / levelBonusDivisor);
}

double GetEffectiveRisk(const AppVars& appVars, const CharacterVars& vars) {
    // Without the floor at 0, a reduction larger than the risk would turn the loss into a gain.
    return std::max(vars.statistics.risk - appVars.globalRiskReduction, 0.0);
}

double GetRiskLoss(const AppVars& appVars, const CharacterVars& vars) {
    return Maths::Round(vars.currencies.mainCurrency.Value() * (GetEffectiveRisk(appVars, vars) / 100));
}

double Modified(double value, ModType modType, double amount) {
    switch (modType) {
    case ModType::Set:
        return amount;
    case ModType::Increase:
        return value + amount;
    case ModType::Decrease:
        return value - amount;
    case ModType::Multiply:
        return value * amount;
    case ModType::Divide:
        return value / amount;
    }
    // A type that no case names leaves the value as it was.
    return value;
}

double ModifiedBattleEnergy(double energy, double maximum, ModType modType, double amount) {
    switch (modType) {
    case ModType::Set:
        return amount;
    case ModType::Increase:
        // The limit is tested before the change: at 95 of 100, an increase of 10 gives 105, and
        // the next one gives 100.
        return energy >= maximum ? maximum : energy + amount;
    case ModType::Decrease:
        return energy <= 0 ? 0 : energy - amount;
    default:
        return energy;
    }
}

double GetXAireIndex(const CharacterVars& vars) {
    // A power of 6 gives 1 and 9 gives 2; below a million the result is 0 or less.
    return (WordNumbers::getPowerOf(vars.currencies.mainCurrency) - 3) / 3;
}

} // namespace wickerlore::Yields
