/*
 * Plays through the upgrade list that opens over the game: turning its scenes, buying one or many
 * levels, scrolling, locked and capped rows, and what a restart keeps. Shopper builds a save with
 * chosen money, level and scene, a Player starts the game from it, and the tests tap by visible
 * label or icon and then check money, levels and sounds. Rows are named by scene and position,
 * which NameOf turns into the label to tap and LevelOf into the level the record holds.
 */
#include "core/Translations.h"
#include "core/UFS.h"
#include "support/play/Player.h"

#include <gmock/gmock.h>

namespace wickerlore::play {
namespace {

using testing::Contains;

const std::string hero = Data::defaultCharacterID;

UserStructure Shopper(double money, double level = 1, Scene scene = Scene::TapUpgrades) {
    UserStructure save = ReturningPlayer();
    CharacterVars& vars = Hero(save);
    vars.currencies.mainCurrency.SetValue(money);
    vars.playerCharacter.level = level;
    vars.currentScene = scene;
    // Titles would bring pop-ups and multipliers into the sums.
    for (const double title : {1, 2, 3}) {
        vars.XAiresReached.Insert(title);
    }
    return save;
}

// Positions count from 1, as in ChoiceID, so position 1 reads element 0. Position 0 would wrap
// round to a huge index.
const std::string& NameOf(Scene scene, std::size_t position) {
    return App::SceneLines(hero, ToText(scene))[position - 1];
}

// at throws when the record has no entry for the row, so a wrong position fails the test instead
// of reading as level 0.
double LevelOf(const Player& player, Scene scene, std::size_t position) {
    return player.Character().choiceUpgrades.at(ChoiceID(hero, scene, position));
}

TEST(Buying, TheArrowsGoRoundTheFourScenesBothWays) {
    Player player(Shopper(0, 12));
    player.TapOn("Open");
    // The arrow is tapped after each of the four scenes, so the fourth tap leads from the last
    // scene back to the first. The fourth scene offers no multi-buy button.
    for (const int scene : {1, 2, 3, 4}) {
        EXPECT_TRUE(player.Sees("scenes/" + hero + "/" + std::to_string(scene)));
        EXPECT_EQ(player.Sees("Buy x1"), scene != 4);
        player.Snap("list-" + std::to_string(scene));
        player.TapOn("icons/large/arrow-right");
    }
    EXPECT_TRUE(player.Sees(NameOf(Scene::TapUpgrades, 1)));
    player.TapOn("icons/large/arrow-left");
    EXPECT_TRUE(player.Sees("scenes/" + hero + "/4"));
    player.TapOn("Close");
    EXPECT_FALSE(player.Sees("very easy"));
}

TEST(Buying, PaysThePriceRaisesTheLevelAndRefusesWhatIsTooDear) {
    Player player(Shopper(19));
    player.TapOn("Open");
    player.TapOn(NameOf(Scene::TapUpgrades, 1));
    player.Wait(0.2);
    player.Snap("bought");
    // Level n of this row costs 4 * n * n. The first level takes 4 of the 19, and the second would
    // cost 16, one more than the 15 left.
    EXPECT_EQ(player.Money(), 15);
    EXPECT_TRUE(player.Sees("2 /tap"));
    EXPECT_TRUE(player.Sees("16"));
    EXPECT_THAT(player.Device().TakeSoundsStarted(), Contains("button-success"));

    player.Wait(1);
    player.TapOn(NameOf(Scene::TapUpgrades, 1));
    player.Snap("refused");
    EXPECT_EQ(player.Money(), 15);
    EXPECT_EQ(LevelOf(player, Scene::TapUpgrades, 1), 1);
    EXPECT_THAT(player.Device().TakeSoundsStarted(), Contains("button-fail"));
}

TEST(Buying, EveryMultiBuyAmountCostsWhatItsLevelsWouldOneByOne) {
    Player player(Shopper(9e12));
    player.TapOn("Open");
    double level = 0;
    // The button steps through the amounts in this order, and the closing 1 shows that it goes
    // round. The 11,112 levels cost about 1.83e12 together, which 9e12 covers.
    for (const int count : {1, 10, 100, 1000, 10000, 1}) {
        double price = 0;
        for (int bought = 0; bought < count; ++bought) {
            level += 1;
            // Adds up the price level by level. After the single first level, buying ten covers
            // levels 2 to 11 and costs 4 * 505 = 2,020. The sums are whole numbers below 2^53, so
            // doubles hold them exactly.
            price += 4 * level * level;
        }
        const double before = player.Money();
        player.TapOn(NameOf(Scene::TapUpgrades, 1));
        EXPECT_EQ(before - player.Money(), price) << count;
        EXPECT_EQ(player.Character().statistics.tap, 1 + level);
        player.Snap("multi-buy-" + std::to_string(count));
        player.TapOn("Buy x");
    }
}

TEST(Buying, ADragScrollsToTheLastRowAndBuysNothing) {
    Player player(Shopper(9e14, 60));
    player.TapOn("Open");
    player.ScrollTo(NameOf(Scene::TapUpgrades, 12));
    player.Snap("list-end");
    // Untouched money shows that the drag was not also taken as a tap on a row.
    EXPECT_EQ(player.Money(), 9e14);
    EXPECT_FALSE(player.Sees("Buy x1"));

    player.TapOn("icons/large/arrow-right");
    EXPECT_TRUE(player.Sees("Buy x1")) << "a new scene starts at the top";
}

TEST(Buying, ALockedRowIgnoresTapsUntilItsLevelIsReached) {
    UserStructure save = Shopper(1000, 7);
    // Leaves the hero just short of level 8, so that a short wait unlocks the second row.
    Hero(save).playerCharacter.experience = 160;
    Player player(save);
    player.TapOn("Open");
    player.TapOn(UFS::Out("choice_unlocks_at_level", {8}));
    EXPECT_EQ(player.Money(), 1000);
    EXPECT_FALSE(player.Look().popUp);

    player.WaitFor(NameOf(Scene::TapUpgrades, 2));
    player.TapOn(NameOf(Scene::TapUpgrades, 2));
    // The second row adds 22 to the starting tap value of 1.
    EXPECT_EQ(player.Character().statistics.tap, 23);
}

TEST(Buying, ACappedRowSellsOnlyWhatIsLeftAndThenLocks) {
    UserStructure save = Shopper(5e8, 14, Scene::OtherUpgrades);
    Hero(save).multiBuy = 10;
    // With 45 of 50 levels owned, a multi-buy of 10 is cut to the five that are left, and the
    // label says so.
    Hero(save).choiceUpgrades[ChoiceID(hero, Scene::OtherUpgrades, 3)] = 45;
    Player player(save);
    player.TapOn("Open");
    player.ScrollTo("(Buy x5)");
    player.TapOn("(Buy x5)");
    // Level n costs 10,000 * n * n here, so levels 46 to 50 cost 115,300,000 and leave
    // 384,700,000.
    EXPECT_EQ(player.Money(), 5e8 - 10000 * (46 * 46 + 47 * 47 + 48 * 48 + 49 * 49 + 50 * 50));
    EXPECT_EQ(player.Character().statistics.risk, 95);
    player.Wait(1);
    player.Snap("capped");

    player.TapOn(NameOf(Scene::OtherUpgrades, 3));
    EXPECT_TRUE(player.Sees("There are no more available for purchase"));
    EXPECT_EQ(LevelOf(player, Scene::OtherUpgrades, 3), 50);
}

TEST(Buying, AMultiplierShowsInEveryRowsReward) {
    Player player(Shopper(100'000, 1, Scene::OtherUpgrades));
    player.TapOn("Open");
    player.TapOn("+10 Tap Multiplier");
    player.TapOn("icons/large/arrow-left");
    player.TapOn("icons/large/arrow-left");
    // The first tap upgrade adds 1 for each level, which the multiplier of 10 turns into 10.
    EXPECT_TRUE(player.Sees("+10 Money /tap"));
}

TEST(Buying, ClosingTheGameKeepsTheMoneyTheLevelsAndTheScene) {
    Player player(Shopper(500, 9));
    player.TapOn("Open");
    player.TapOn(NameOf(Scene::TapUpgrades, 2));
    player.TapOn("icons/large/arrow-right");
    player.TapOn("Close");
    player.TapScene(3);

    player.ComeBackAfter(3600);
    // The upgrade costs 80 and raises a tap to 23, so three taps bring 69 and the sum is 489. The
    // hour away adds nothing.
    EXPECT_EQ(player.Money(), 500 - 80 + 3 * 23);
    EXPECT_EQ(player.Character().playerCharacter.level, 9);
    EXPECT_EQ(LevelOf(player, Scene::TapUpgrades, 2), 1);
    EXPECT_TRUE(player.Sees("scenes/" + hero + "/2"));
}

} // namespace
} // namespace wickerlore::play
