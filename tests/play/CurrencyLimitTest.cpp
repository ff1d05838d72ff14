/*
 * Plays across the two points where money outgrows its number: the limit at 1e306, where the hero
 * starts again on the next scale, and Infinitillion, where everything returns to nothing for 2,000
 * gems. Tycoon builds a hero one tap or a few seconds short of such a point. The tests cross it by
 * tap, by income or by time away, check the stored record with ExpectStartingAgain, and then go
 * through the titles and the alien that follow. Money is a value and an offset, the power of ten
 * it is multiplied by.
 */
#include "core/UFS.h"
#include "model/formulas/Yields.h"
#include "support/play/Player.h"

#include <gmock/gmock.h>

namespace wickerlore::play {
namespace {

using testing::Contains;
using testing::Each;
using testing::Pair;

const std::string firstUpgrade = ChoiceID(Data::defaultCharacterID, Scene::TapUpgrades, 1);

/// A hero whose next tap adds `tap` to `value`, both at `offset`.
UserStructure Tycoon(double value, double tap, double offset = 0) {
    UserStructure save = UndisturbedPlayer(20);
    CharacterVars& vars = Hero(save);
    vars.currencies.mainCurrency.SetOffset(offset);
    vars.currencies.mainCurrency.SetValue(value);
    // Marks the title for the present money as already reached, so it does not pop up first. It
    // reads the currency, so it has to follow SetOffset and SetValue.
    vars.XAiresReached.Insert(Yields::GetXAireIndex(vars));
    // The tap is halved because the multiplier below doubles it: 2e305 is stored as 1e305 and pays
    // 2e305.
    vars.statistics = {.tap = tap / 2, .income = 7, .risk = 60};
    vars.multipliers = {.tap = 2, .income = 2};
    vars.choiceUpgrades[firstUpgrade] = 500;
    vars.playerCharacter.level = 30;
    return save;
}

// Upgrades, statistics and multipliers go back to the start, while the character level of 30
// stays. Upgrades keep their entries at level 0. Income is a parameter because it restarts at 1
// after the limit and at 0 after Infinitillion.
void ExpectStartingAgain(const CharacterVars& vars, double income) {
    EXPECT_EQ(vars.statistics.tap, 1);
    EXPECT_EQ(vars.statistics.income, income);
    EXPECT_EQ(vars.statistics.risk, 100);
    EXPECT_EQ(vars.multipliers.tap + vars.multipliers.income, 0);
    EXPECT_THAT(vars.choiceUpgrades, Each(Pair(testing::_, 0)));
    EXPECT_EQ(vars.playerCharacter.level, 30);
}

TEST(CurrencyLimit, StartsTheHeroAgainAtTheNextScaleAndBringsAnAlienWhoAlwaysWins) {
    Player player(Tycoon(9e305, 2e305));
    player.Snap("limit-before");
    player.TapScene();
    UserStructure stored = player.Stored();
    EXPECT_EQ(Hero(stored).currencies.mainCurrency.Offset(), 306);
    // 9e305 + 2e305 is 1.1e306, which would be 1.1 on the new scale, and the whole 1 is kept.
    EXPECT_EQ(Hero(stored).currencies.mainCurrency.Value(), 1);
    EXPECT_EQ(stored.appVars.timesReachedCurrencyLimit, 1);
    ExpectStartingAgain(Hero(stored), 1);
    EXPECT_THAT(player.Heard(), Contains("limit-reached"));

    player.Choose("Uncentillionaire");
    EXPECT_TRUE(player.Sees(UFS::Out("alien_appears_from_sky")));
    player.Choose(UFS::Out("continue"));
    player.Wait(5);
    player.Snap("limit-alien");
    EXPECT_THAT(player.Heard(), Contains("unstoppable-desire"));
    player.DismissAll();
    player.Wait(1);
    player.Snap("limit-battle");
    EXPECT_TRUE(player.Sees("Energy: 300,000/300,000")) << "no blow lands while the alien speaks";
    // Stops as soon as input is locked, which marks the end of the battle. The 150 blows are an
    // upper bound so that the loop ends in any case.
    for (int blow = 0; blow < 150 && !player.Look().inputLocked; ++blow) {
        player.Tap({160, 250});
    }
    player.Wait(1.5);
    player.Snap("limit-lost");
    player.Choose("replaced your old upgrades");

    player.Choose("Duocentillionaire");
    player.Wait(0.5);
    player.TapOn("Open");
    player.Snap("limit-after");
    // One unit is now 1e306, an Uncentillion, so the usual first price of 4 reads as 4
    // Uncentillion.
    EXPECT_TRUE(player.Sees("4 Uncentillion")) << "the first price";
    // 102 Duocentillion is 1.02e311, which is 102,000 units. Each of the 102 titles therefore adds
    // 1,000 to the multiplier.
    EXPECT_TRUE(player.Sees("102 Duocentillion /sec")) << "one unit, times the multiplier of 102 titles";
}

TEST(CurrencyLimit, AnAlienWhoComesDuringTheHeroSelectionClosesIt) {
    UserStructure save = Tycoon(9e305, 2);
    // Doubled, this pays 2e304 a second. The missing 1e305 takes about five seconds, so the limit
    // is crossed without a tap while the selection is open.
    Hero(save).statistics.income = 1e304;
    Player player(save);
    player.TapOn("icons/other/switch");
    player.WaitFor("Uncentillionaire");
    player.DismissAll();
    EXPECT_FALSE(player.Sees("icons/medium/mystery-character"));
    player.TapOn("Give Up");
    player.Choose("replaced your old upgrades");
    EXPECT_TRUE(player.Sees("Open"));
}

TEST(CurrencyLimit, IdleIncomeThatCrossesItIsPaidOnce) {
    UserStructure save = Tycoon(9e305, 2);
    Hero(save).statistics.income = 1e304;
    // The clock starts 1,000 seconds after play, worth up to 2e307 at the full rate, far more than
    // the missing 1e305.
    Player player(save, {.device = {.clockSeconds = startOfPlay + 1000}});
    player.Choose(UFS::Out("continue"));
    UserStructure stored = player.Stored();
    EXPECT_EQ(Hero(stored).currencies.mainCurrency.Offset(), 306);
    // The idle time is cleared in the same stored record, so a restart before the pop-ups are
    // answered cannot pay it again.
    EXPECT_EQ(Hero(stored).unclaimedIdleTime, 0);
    player.DismissAll();
    EXPECT_TRUE(player.Sees("Give Up"));
}

TEST(Infinitillion, StartsTheHeroAgainFromNothingForTwoThousandGems) {
    // The second tap would also cross a limit, which must not bring its alien as well.
    for (const double tap : {2e284, 2e306}) {
        // At offset 2,999,718 the sum of 1.1e285 is 1.1 times ten to the power 3,000,003, just
        // past Infinitillion. With 2e306 the value passes 1e306 as well.
        Player player(Tycoon(9e284, tap, 2'999'718));
        player.Snap("infinitillion-before");
        player.TapScene();
        UserStructure stored = player.Stored();
        EXPECT_EQ(Hero(stored).currencies.mainCurrency.Offset(), 0);
        EXPECT_EQ(Hero(stored).currencies.mainCurrency.Value(), 0);
        EXPECT_EQ(Hero(stored).XAiresReached.Count(), 0);
        ExpectStartingAgain(Hero(stored), 0);
        EXPECT_EQ(stored.appVars.gems, 2000);
        // Infinitillion counts as one reached limit too, and as no more than one when the tap
        // crosses both.
        EXPECT_EQ(stored.appVars.timesReachedCurrencyLimit, 1);
        EXPECT_EQ(stored.appVars.timesReachedInfinitillion, 1);
        EXPECT_GE(stored.appVars.highestMilestoneReached, 1'000'000);

        player.Wait(1.5);
        player.Snap("infinitillion-title");
        player.Choose("Infinitillionaire");
        player.Wait(5);
        player.Snap("infinitillion-alien");
        player.Choose("Take 2,000 Gems");
        player.Choose(UFS::Out("continue"));
        // A single tap from zero has to bring at least a billion, so the multiplier has outlived
        // the reset.
        player.TapScene();
        EXPECT_TRUE(player.Sees("Billionaire")) << "the titles begin again, under the multiplier that stays";
    }
}

} // namespace
} // namespace wickerlore::play
