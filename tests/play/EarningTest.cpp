/*
 * Plays through the ways money, gems, levels, chapters and titles are earned. The tests set a hero
 * just short of an event, let taps or time carry the game over it, and compare the sums and the
 * pop-ups. They start from UndisturbedPlayer, so money comes from what the test itself sets up.
 * Coins picks out the money particles flying over the scene, which serve both as proof of a tap
 * and as the objects to catch.
 */
#include "core/Translations.h"
#include "core/UFS.h"
#include "core/display/ScreenSizer.h"
#include "support/play/Player.h"

#include <gmock/gmock.h>

namespace wickerlore::play {
namespace {

using platform::TouchPhase;
using testing::Contains;

/// The coins over the scene, which leaves out the HUD's own.
std::vector<Item> Coins(const Player& player) {
    std::vector<Item> coins = player.Look().items;
    // Both conditions are needed: the prefix covers every money picture, and the height drops
    // those in the top 200 units, where the HUD shows its own.
    std::erase_if(coins, [](const Item& item) {
        return !item.label.starts_with("particles/money") || item.bounds.y < 200;
    });
    return coins;
}

TEST(Earning, ATapPaysItsValueTimesTheMultiplierAndThrowsACoin) {
    UserStructure save = UndisturbedPlayer();
    Hero(save).statistics.tap = 3;
    Hero(save).multipliers.tap = 10;
    Player player(save);
    player.Snap("game");
    EXPECT_TRUE(player.Sees("30 /tap"));

    player.Tap({100, 300});
    // A tap value of 3 times a multiplier of 10.
    EXPECT_EQ(player.Money(), 30);
    player.Wait(0.5);
    // Half a second later the coin must still cover the spot that was tapped, so it starts at the
    // finger and not at a fixed place.
    EXPECT_TRUE(std::ranges::any_of(Coins(player), [](const Item& coin) {
        return coin.bounds.Contains({100, 300});
    }));
    EXPECT_TRUE(player.Sees("30"));
}

TEST(Earning, NoTapIsLostToSpeedOrToASecondFinger) {
    Player player(UndisturbedPlayer());
    for (int tap = 0; tap < 20; ++tap) {
        // Both fingers go down before any time passes and lie near opposite edges. A round takes a
        // tenth of a second, so the game gets 20 taps a second, each worth 1: 20 * 2 = 40.
        player.Touch(TouchPhase::Began, {2, 300}, 0);
        player.Touch(TouchPhase::Began, {318, 320}, 1);
        player.Wait(1.0 / 30);
        player.Touch(TouchPhase::Ended, {2, 300}, 0);
        player.Touch(TouchPhase::Ended, {318, 320}, 1);
        player.Wait(2.0 / 30);
    }
    EXPECT_EQ(player.Money(), 40);
}

TEST(Earning, IncomeArrivesEachSecondButNotBehindAPopUp) {
    UserStructure save = UndisturbedPlayer();
    Hero(save).statistics.income = 25;
    Player player(save);
    // Starting the game may already have brought some income, so the sum is counted from here: 4
    // seconds at 25 make 100.
    const double before = player.Money();
    player.Wait(4);
    EXPECT_EQ(player.Money(), before + 100);
    player.Snap("income");

    // Tapping the income opens the character pop-up, and the five seconds behind it must pay
    // nothing.
    player.TapOn("25 /sec");
    const double paused = player.Money();
    player.Wait(5);
    player.Snap("character-info");
    EXPECT_TRUE(player.Sees("0 (+0 Global)"));
    EXPECT_EQ(player.Money(), paused);
}

TEST(Earning, TapObjectsComeWithinTheSceneAndPayABoost) {
    Player player(UndisturbedPlayer());
    for (int caught = 0; caught < 3; ++caught) {
        // No tap has been made, so a coin over the scene is an object that came by itself. Two
        // minutes is the longest the test waits for one.
        player.WaitUntil([&] { return !Coins(player).empty(); }, 120);
        player.Wait(1);
        const engine::Rect coin = Coins(player).back().bounds;
        // The object must stay above the Open button, or a tap meant for it could open the list.
        EXPECT_LT(coin.Bottom(), player.Find("Open")->bounds.y);
        const double before = player.Money();
        player.Tap(coin.Center());
        EXPECT_GE(player.Money() - before, 22);
        player.Wait(0.2);
        player.Snap("tap-object");
        // Lets the coins of this catch disappear. Coins cannot tell them from a new object, so the
        // next wait would end at once on an old one.
        player.Wait(2);
    }
}

TEST(Earning, ALevelPaysATenthOfTheMoney) {
    UserStructure save = UndisturbedPlayer();
    Hero(save).currencies.mainCurrency.SetValue(1000);
    // Just short of level 2, so the level comes within a short wait.
    Hero(save).playerCharacter.experience = 108;
    Player player(save);
    player.WaitFor("LEVEL UP!");
    player.Snap("level-up");
    EXPECT_EQ(player.Character().playerCharacter.level, 2);
    // A tenth of 1,000 is 100, which the label at the top of the scene repeats.
    EXPECT_EQ(player.Money(), 1100);
    EXPECT_TRUE(player.Sees("Our Hero: Level 2"));
    player.WaitFor("+100 Money", 1.1);
}

TEST(Earning, AChapterBringsItsChestAndThenItsGems) {
    UserStructure save = UndisturbedPlayer();
    save.appVars.chapterExperience = 215;
    Player player(save);
    player.WaitFor("popups/chest");
    player.Wait(1.5);
    player.Snap("chest");
    // The chest has to be answered first, and the gems follow in a pop-up of their own.
    player.Choose("Chapter 2");
    player.Wait(1.5);
    player.Snap("chapter-gems");
    EXPECT_TRUE(player.Sees("2 Gems"));
    // The gems are already stored while their pop-up is still open.
    EXPECT_EQ(player.Stored().appVars.gems, 2);
    EXPECT_EQ(player.Stored().appVars.currentChapter, 2);
}

TEST(Earning, ACardChapterBringsTheCardAndTheNarratorsRemark) {
    // Index 0 is the hero the game starts with, so index 1 is the first one that has to be
    // unlocked.
    const std::string secondHero = Data::PlayableCharacterIDs()[1];
    UserStructure save = UndisturbedPlayer(14);
    save.appVars.chapterExperience = 475;
    Player player(save);
    EXPECT_TRUE(player.Sees(UFS::Out("new_card")));
    player.Choose("Chapter 15");
    player.Choose(App::CardText(secondHero).name);
    EXPECT_TRUE(player.Sees(UFS::Out("unlocked_character_card_extra")));
    EXPECT_THAT(player.Stored().appVars.cards, Contains(secondHero));
    // A chapter that brings a card brings no gems.
    EXPECT_EQ(player.Vars().gems, 0);
}

TEST(Earning, ATitleIsCelebratedOnceAndMultipliesEveryTap) {
    UserStructure save = UndisturbedPlayer();
    // The next tap of 1 makes exactly 1,000,000, the amount that earns the title.
    Hero(save).currencies.mainCurrency.SetValue(999'999);
    Player player(save);
    player.TapScene();
    player.Wait(1.5);
    player.Snap("millionaire");
    player.Choose("Millionaire");
    // The title raises a tap from 1 to 1,000, so the second tap makes 1,001,000, shown as 1.001
    // Million, and brings no second pop-up.
    EXPECT_TRUE(player.Sees("1,000 /tap"));
    player.TapScene();
    EXPECT_FALSE(player.Look().popUp);
    EXPECT_TRUE(player.Sees("1.001 Million"));
}

TEST(Earning, TheLastChapterAndTheLastLevelStayFull) {
    UserStructure save = UndisturbedPlayer(App::maxChapter);
    Hero(save).playerCharacter.level = App::maxCharacterLevel;
    // More experience than the hero can use, as there is no further level to spend it on. Neither
    // it nor the taps may lead past the maximum.
    Hero(save).playerCharacter.experience = 5000;
    Player player(save);
    player.TapScene(5);
    player.Snap("maxed-out");
    EXPECT_TRUE(player.Sees("Chapter 1 Million (Max)"));
    EXPECT_TRUE(player.Sees("Our Hero: Level 1 Million (Max)"));
    // Taps normally add chapter experience, but at the last chapter it stays at 0.
    EXPECT_EQ(player.Vars().chapterExperience, 0);
}

} // namespace
} // namespace wickerlore::play
