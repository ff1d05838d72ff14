/*
 * Keeps the purchases of the shop and of the spell book as two constant tables and hands them out
 * as spans, which stay valid for the whole run. Each entry carries its price terms and a function
 * that changes the global fields of the given AppVars, or the idle time of its characters. That
 * function neither charges the price nor raises a level.
 */
#include "model/formulas/Treasures.h"

#include "model/save/UserStructure.h"

namespace wickerlore::Treasures {
namespace {

constexpr double secondsPerDay = 86400;

/// A character who was never played has no state, and so gains nothing.
void WarpTime(AppVars& appVars, double days) {
    // The time is added to what is still unclaimed, so warps add up: 7 days are 604800 seconds
    // more.
    for (const auto& character : appVars.characterVars) {
        character.second->unclaimedIdleTime += days * secondsPerDay;
    }
}

// An entry without a price type costs gems, and one without a maximum level has no limit, as with
// the time warps. For treasure_1 the price is 5 at level 0 and 5 + 19 * 5 = 100 at level 19, the
// last step before its maximum.
constexpr Treasure shopTreasures[] = {
    {.ID = "treasure_2",
     .price = 10,
     .priceSteadyIncrease = 1,
     .maxLevel = 1000,
     .effect = TreasureEffect::BigRedButton,
     .apply = [](AppVars& appVars) { appVars.globalTapMultiplier += 50000; }},
    {.ID = "treasure_3",
     .price = 10,
     .priceSteadyIncrease = 1,
     .maxLevel = 1000,
     .effect = TreasureEffect::ChargedBook,
     .apply = [](AppVars& appVars) { appVars.globalIncomeMultiplier += 50000; }},
    {.ID = "treasure_1",
     .price = 5,
     .priceSteadyIncrease = 5,
     .maxLevel = 20,
     .effect = TreasureEffect::GuardianAngel,
     .apply = [](AppVars& appVars) { appVars.globalRiskReduction += 5; }},
    {.ID = "treasure_4",
     .price = 20,
     .effect = TreasureEffect::TimeWarp,
     .apply = [](AppVars& appVars) { WarpTime(appVars, 7); }},
    {.ID = "treasure_5",
     .price = 60,
     .effect = TreasureEffect::TimeWarp,
     .apply = [](AppVars& appVars) { WarpTime(appVars, 30); }},
    {.ID = "treasure_7",
     .price = 50,
     .priceSteadyIncrease = 50,
     .maxLevel = 5,
     .effect = TreasureEffect::ExoticConcoction,
     .apply = [](AppVars& appVars) { appVars.globalCharacterLevelMultiplier += 2; }},
    {.ID = "treasure_6",
     .price = 250,
     .maxLevel = 1,
     .effect = TreasureEffect::MilestoneDoubler,
     .apply = [](AppVars& appVars) { appVars.milestoneMultiplierMultiplier = 2; }},
};

// Spells differ only in id, effect and action. Each costs 1 scroll at level 0, 3 at level 1 and 21
// at level 10.
constexpr Treasure Spell(const char* ID, TreasureEffect effect, void (*apply)(AppVars&)) {
    return {.ID = ID,
            .priceType = Currency::MagicScrolls,
            .price = 1,
            .priceSteadyIncrease = 2,
            .maxLevel = 10000,
            .effect = effect,
            .apply = apply};
}

constexpr Treasure spells[] = {
    Spell("magic_2", TreasureEffect::SpellOfPower,
          [](AppVars& appVars) { appVars.globalTapMultiplier += 10000; }),
    Spell("magic_3", TreasureEffect::SpellOfHaste,
          [](AppVars& appVars) { appVars.globalIncomeMultiplier += 10000; }),
    Spell("magic_1", TreasureEffect::SpellOfTime,
          [](AppVars& appVars) { appVars.globalChapterMultiplier += 2; }),
};

} // namespace

std::span<const Treasure> ShopTreasures() {
    return shopTreasures;
}

std::span<const Treasure> Spells() {
    return spells;
}

} // namespace wickerlore::Treasures
