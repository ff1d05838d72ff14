/*
 * Pins the game's number formulas to worked values: experience and gems for progress, prices and
 * rewards of choices, yields and risk, and the strengths and rewards of battles. Most tests run a
 * table of inputs through one or two functions, with rows picked at the points where a floor, a
 * cap or a rounding sets in. Nearly all comparisons are exact, so even a reordered multiplication
 * can fail them.
 */
#include "model/formulas/BattleRules.h"
#include "model/formulas/Prices.h"
#include "model/formulas/Progression.h"
#include "model/formulas/Yields.h"
#include "model/save/UserStructure.h"

#include <gtest/gtest.h>

namespace wickerlore {
namespace {

TEST(Progression, ExperienceGrowsByTheRungWithinItsFloorAndCap) {
    struct Case {
        double rung, multiplier, chapter, level;
    };
    // Chapters fit 200 * (1 + rung / 10) / multiplier and levels half of that, with 0 counting as
    // 1. Rung 3 with multiplier 3 would give 86.7 and 43.3 and is lifted to the floors 100 and 50.
    // Rung 100 would give a level 1100 and stops at 1000.
    for (const Case& c : {Case{1, 0, 220.00000000000003, 110.00000000000001},
                          {2, 1, 240, 120},
                          {3, 3, 100, 50},
                          {20, 2, 300, 150},
                          {100, 0, 2200, 1000},
                          {1e9, 0, 1e9, 1000}}) {
        const AppVars appVars{.currentChapter = c.rung,
                              .globalChapterMultiplier = c.multiplier,
                              .globalCharacterLevelMultiplier = c.multiplier};
        EXPECT_EQ(Progression::GetNextChapterExperienceRequired(appVars), c.chapter) << c.rung;
        EXPECT_EQ(Progression::GetNextLevelExperienceRequired(appVars, c.rung), c.level) << c.rung;
    }
}

TEST(Progression, ChapterGemsRiseEveryElevenChaptersUpToFive) {
    // The values fit 2 plus the whole elevens in the chapter: 21 holds one and gives 3, 22 holds
    // two and gives 4.
    for (const auto& pair : {std::pair{10, 2}, {11, 3}, {21, 3}, {22, 4}, {33, 5}, {1000, 5}}) {
        EXPECT_EQ(Progression::GetGemsRewardForChapter(pair.first), pair.second) << pair.first;
    }
}

TEST(Prices, ScaleWithPositionCharacterAndTheSquareOfTheLevel) {
    const ChoiceStructure tap = GameData::GetChoiceStructure(ChoiceTemplate::UpgradeTap);
    struct Case {
        Prices::Purchase purchase;
        double price, reward;
    };
    // The base price is 4. Level 3 costs 4 * (3 + 1)² = 64, and ten levels from 5 sum the squares
    // of 6 to 15, which is 1185. A further position multiplies the price by 20 and the reward by
    // 22, and character 3 triples both: 4 * 20 * 20 * 3 = 4800 and 22 * 22 * 3 = 1452.
    for (const Case& c : {Case{{}, 4, 1},
                          {{.level = 3}, 64, 1},
                          {{.level = 5, .count = 10}, 4 * 1185, 10},
                          {{.position = 2, .level = 1}, 320, 22},
                          {{.position = 3, .characterNumber = 3}, 4800, 1452}}) {
        EXPECT_EQ(Prices::GetPrice(tap.price->amount, c.purchase).value, c.price);
        EXPECT_EQ(Prices::GetReward(tap.reward->amount, c.purchase).value, c.reward);
    }
    // 20 to the power of 239 is past the range of a double. The flag tells this apart from a price
    // that is really 0.
    const Prices::Amount beyondRange = Prices::GetPrice(tap.price->amount, {.position = 240});
    EXPECT_TRUE(beyondRange.overflowed);
    EXPECT_EQ(beyondRange.value, 0);
}

TEST(Prices, ChoicesUnlockFourLevelsApartAndTheFirstAtOnce) {
    const std::vector<std::vector<double>> levels{
        {1, 1, 8, 12}, {1, 1, 9, 13}, {1, 1, 10, 14}, {1, 7, 11, 15}};
    // The scene's number picks the row and the index the column. The lookup is unchecked, so a new
    // scene needs a row of its own.
    for (const Scene scene : AllOf<Scene>()) {
        for (std::size_t index = 0; index < 4; ++index) {
            EXPECT_EQ(Prices::GetRequiredCharacterLevel(scene, index),
                      levels[static_cast<std::size_t>(scene)][index]);
        }
    }
}

TEST(Yields, MultipliersAddUpAndCountOnlyAboveOne) {
    AppVars appVars;
    // A multiplier of 0.5 is ignored and does not halve the yield.
    CharacterVars vars{.statistics = {.tap = 7, .income = 2}, .multipliers = {.tap = 0.5}};
    EXPECT_EQ(Yields::GetYield(appVars, vars, Stat::Tap), 7);

    vars.multipliers.tap = 10;
    appVars.globalTapMultiplier = 5;
    appVars.highestMilestoneReached = 3;
    appVars.milestoneMultiplierMultiplier = 2;
    // The multipliers are summed before they are applied: 10 + 5 + 3 * 2 * 1000 = 6015. Income has
    // no multiplier of its own here and gets the 6000 alone.
    EXPECT_EQ(Yields::GetYield(appVars, vars, Stat::Tap), 7 * 6015);
    EXPECT_EQ(Yields::GetYield(appVars, vars, Stat::Income), 2 * 6000);

    // An income of 12000 times 1e305 would be infinite as a double; the result stops at 1e306.
    vars.unclaimedIdleTime = 1e305;
    EXPECT_EQ(Yields::GetIdleIncome(appVars, vars), 1e306);
}

TEST(Yields, RiskTakesItsRoundedShareLessTheGlobalReduction) {
    CharacterVars vars{.currencies = {.mainCurrency = OffsetNumber(7)}};
    // 95% of 7 is 6.65 and gives 7, and 50% is 3.5 and gives 4. A reduction above 100 takes
    // nothing instead of turning the loss into a gain.
    EXPECT_EQ(Yields::GetRiskLoss({.globalRiskReduction = 5}, vars), 7);
    EXPECT_EQ(Yields::GetRiskLoss({.globalRiskReduction = 50}, vars), 4);
    EXPECT_EQ(Yields::GetRiskLoss({.globalRiskReduction = 120}, vars), 0);
}

TEST(Yields, ABlowMayTakeEnergyBelowNothingAndHealingStopsAtTheMaximumOnceThere) {
    struct Case {
        double energy;
        ModType modType;
        double amount;
        double expected;
    };
    constexpr double maximum = 100;
    // The limit looks at the energy before the change: 5 may fall to -5 and 95 may rise to 105,
    // but from 0 or below a blow gives 0, and from 120 healing gives 100. Set takes its amount
    // unchecked, and Multiply and Divide leave the energy alone.
    for (const auto& [energy, modType, amount, expected] : {
             Case{5, ModType::Decrease, 10, -5},
             Case{0, ModType::Decrease, 10, 0},
             Case{-5, ModType::Decrease, 10, 0},
             Case{95, ModType::Increase, 10, 105},
             Case{120, ModType::Increase, 10, 100},
             Case{40, ModType::Set, -3, -3},
             Case{40, ModType::Multiply, 2, 40},
             Case{40, ModType::Divide, 2, 40},
         }) {
        EXPECT_EQ(Yields::ModifiedBattleEnergy(energy, maximum, modType, amount), expected)
            << energy << " " << ToText(modType) << " " << amount;
    }
}

TEST(BattleRules, StrengthsGrowWithLevelAndDifficulty) {
    const auto easiest = BattleRules::GetMatchup(1, 0);
    EXPECT_EQ(easiest.enemy.energy, 9000);
    EXPECT_EQ(easiest.enemy.attackDamage, 1000);
    EXPECT_EQ(easiest.player.energy, 10000);
    EXPECT_EQ(easiest.player.attackDamage, 100);

    const auto hardest = BattleRules::GetMatchup(10, 4);
    // The player's 207360 is 10000 * 10 * 1.2 to the fourth power. Such powers are not exact in a
    // double, hence the comparison with a small tolerance.
    EXPECT_DOUBLE_EQ(hardest.enemy.energy, 298598.4);
    EXPECT_DOUBLE_EQ(hardest.player.energy, 207360);
    EXPECT_FALSE(BattleRules::GetMatchup(1, 2).isTough);
    EXPECT_TRUE(BattleRules::GetMatchup(1, 3).isTough);

    const auto alien = BattleRules::GetAlienMatchup(1);
    EXPECT_EQ(alien.enemy.attackDamage, 3000);
    EXPECT_EQ(alien.player.attackDamage, 60);
}

TEST(BattleRules, TheRewardIsAShareOfTheNextTitleAndStaysFinite) {
    // The amounts fit a share of 0.02 at difficulty 0 and 0.32 at 4, taken of 1e6 for the first
    // argument 0 and of 1e9 for 1. At 101 that sum would be 1e309, so it is held at 1e306.
    EXPECT_EQ(BattleRules::GetReward(0, 0, 0.5).currency, 10'000);
    EXPECT_EQ(BattleRules::GetReward(1, 4, 1).currency, 320'000'000);
    EXPECT_EQ(BattleRules::GetReward(101, 4, 1).currency, 1e306 * 0.32);
    EXPECT_EQ(BattleRules::GetReward(50'000, 0, 1).currency, 1e306 * 0.02);
}

} // namespace
} // namespace wickerlore
