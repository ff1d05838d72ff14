/*
 * Buys treasures, spells and time warps and resets the characters as a player would, then compares
 * what is shown, heard, charged and stored with worked-out amounts. Each test shapes a save with
 * Wealthy or Veteran, hands it to a Player and drives the game through that. Vars gives the values
 * in play and Stored those that were saved, so a check on Stored covers the saving too. The wares
 * table feeds the two tests that buy every ware, and its prices, gains and limits must change
 * together with the game's own.
 */
#include "core/App.h"
#include "core/UFS.h"
#include "engine/display/Sprite.h"
#include "model/Settings.h"
#include "support/play/Player.h"
#include "support/play/Said.h"
#include "support/play/StandInAccount.h"
#include "support/server/AccountServer.h"

#include <gmock/gmock.h>

namespace wickerlore::play {
namespace {

using testing::Contains;

constexpr double fullMusic = App::defaultMusicVolume;
constexpr double week = 604800;

UserStructure Wealthy(double gems, double magicScrolls = 0) {
    // The 15 comes back as currentChapter in the reset test, which expects it to survive.
    UserStructure save = ReturningPlayer(15);
    save.appVars.gems = gems;
    save.appVars.magicScrolls = magicScrolls;
    // Called for what it does to the save; Veteran uses the reference it returns to fill in the
    // same hero.
    Hero(save);
    return save;
}

bool IsWarping(const Player& player) {
    // Matches by prefix, so any item whose label begins this way counts as a running warp.
    return std::ranges::any_of(player.Look().items,
                               [](const Item& item) { return item.label.starts_with("effects/time-warp"); });
}

// One ware and what buying it must do. The screen also decides the currency, and the cue names
// both the sound that starts and the icon shown under icons/medium.
struct Ware {
    ScreenName screen;
    const char* ID;
    const char* cue;
    // A pointer to member, so one loop can read a different total for each ware through
    // appVars.*changes. Two wares may share a total: treasure_2 and magic_2 both raise
    // globalTapMultiplier.
    double AppVars::*changes;
    double gain;
    /// Of the first levels, and of the last.
    std::vector<double> prices;
    // The price when maxLevel - 1 levels are owned. For treasure_2 the price starts at 10 and
    // rises by 1 a level, so the 1000th costs 10 + 999 = 1009; for the spells it rises by 2 from
    // 1, so the 10000th costs 1 + 2 * 9999 = 19999.
    double lastPrice;
    double maxLevel;
};

const Ware wares[] = {
    {ScreenName::TreasureShop,
     "treasure_2",
     "big-red-button",
     &AppVars::globalTapMultiplier,
     50000,
     {10, 11, 12},
     1009,
     1000},
    {ScreenName::TreasureShop,
     "treasure_3",
     "charged-book",
     &AppVars::globalIncomeMultiplier,
     50000,
     {10, 11},
     1009,
     1000},
    {ScreenName::TreasureShop,
     "treasure_1",
     "guardian-angel",
     &AppVars::globalRiskReduction,
     5,
     {5, 10},
     100,
     20},
    {ScreenName::TreasureShop,
     "treasure_7",
     "exotic-concoction",
     &AppVars::globalCharacterLevelMultiplier,
     2,
     {50, 100},
     250,
     5},
    {ScreenName::TreasureShop,
     "treasure_6",
     "milestone-doubler",
     &AppVars::milestoneMultiplierMultiplier,
     2,
     {250},
     250,
     1},
    {ScreenName::BookOfBrells,
     "magic_2",
     "spell-of-power",
     &AppVars::globalTapMultiplier,
     10000,
     {1, 3, 5},
     19999,
     10000},
    {ScreenName::BookOfBrells,
     "magic_3",
     "spell-of-haste",
     &AppVars::globalIncomeMultiplier,
     10000,
     {1, 3},
     19999,
     10000},
    {ScreenName::BookOfBrells,
     "magic_1",
     "spell-of-time",
     &AppVars::globalChapterMultiplier,
     2,
     {1, 3},
     19999,
     10000},
};

double BalanceFor(const Ware& ware, const AppVars& appVars) {
    // Gems pay in the Treasure Shop and scrolls everywhere else, so a ware on a third screen would
    // be checked against scrolls.
    return ware.screen == ScreenName::TreasureShop ? appVars.gems : appVars.magicScrolls;
}

void Visit(Player& player, ScreenName screen) {
    // Neighbouring wares in the table mostly share a screen, which then stays open between
    // purchases.
    if (player.Look().screen != ToText(screen)) {
        player.Open(screen);
    }
}

TEST(Treasures, EachChargesItsLevelsPriceHasItsEffectAndIsSaved) {
    // Enough for the whole table: the listed prices come to 469 gems and 17 scrolls.
    Player player(Wealthy(999, 999));
    for (const Ware& ware : wares) {
        SCOPED_TRACE(ware.ID);
        Visit(player, ware.screen);
        for (const double price : ware.prices) {
            // A copy, because the purchase changes the values in play. Taking it anew for each
            // level lets the checks compare one step at a time, even where an earlier ware raised
            // the same total.
            const AppVars before = player.Vars();
            player.Buy(UFS::Out(ware.ID));
            const AppVars stored = player.Stored().appVars;
            EXPECT_EQ(BalanceFor(ware, stored), BalanceFor(ware, before) - price);
            EXPECT_EQ(stored.*ware.changes, before.*ware.changes + ware.gain);
            EXPECT_THAT(player.Device().TakeSoundsStarted(), Contains(ware.cue));
            // The music is turned down while the gain is on show and comes back after it is
            // dismissed; each wait gives the volume a second to get there.
            player.Wait(1);
            EXPECT_LT(player.Device().MusicVolume(), fullMusic / 4);
            EXPECT_TRUE(player.Sees(std::string("icons/medium/") + ware.cue));
            player.Snap(std::string("gained-") + ware.cue);
            player.DismissAll();
            player.Wait(1);
            EXPECT_DOUBLE_EQ(player.Device().MusicVolume(), fullMusic);
            // The space after the number makes the match end there. After the first purchase 999 -
            // 10 gives "989 ".
            EXPECT_TRUE(player.Sees(std::to_string(static_cast<int>(BalanceFor(ware, stored))) + " "));
        }
    }
    player.Open(ScreenName::Game);
    const double money = player.Money();
    player.TapScene();
    // One tap pays the sum of both tap wares: three levels of treasure_2 at 50000 and three of
    // magic_2 at 10000, which is 180000. Adding a price to either row of the table changes this
    // sum and the text below.
    EXPECT_EQ(player.Money() - money, 3 * 50000 + 3 * 10000);
    EXPECT_TRUE(player.Sees("180,000")) << player.Describe();
}

TEST(Treasures, TheLastLevelCostsMostAndLocksTheRow) {
    UserStructure save = Wealthy(99999, 99999);
    for (const Ware& ware : wares) {
        // One level short of the limit, so that the next purchase is the last. treasure_6 has a
        // limit of 1 and therefore starts at 0.
        save.appVars.choiceUpgrades[std::string(ToText(ware.screen))][ware.ID] = ware.maxLevel - 1;
    }
    Player player(save);
    for (const Ware& ware : wares) {
        SCOPED_TRACE(ware.ID);
        Visit(player, ware.screen);
        const double balance = BalanceFor(ware, player.Vars());
        player.Buy(UFS::Out(ware.ID));
        player.DismissAll();
        player.Snap(std::string("sold-out-") + ware.ID);
        // This tap comes after the last level was bought and must bring only the message. The
        // balance is compared after it, so a second charge would show up as well.
        player.TapOn(UFS::Out(ware.ID));
        EXPECT_THAT(player.DismissAll(), Said("There are no more available for purchase"));
        EXPECT_EQ(BalanceFor(ware, player.Vars()), balance - ware.lastPrice);
    }
}

TEST(Treasures, CancellingOrFallingShortChangesNothing) {
    // Nine gems fall one short of treasure_2 at 10 but cover treasure_1 at 5, so the first tap is
    // refused and the second gets as far as the question. There are no scrolls, so even a spell
    // for 1 is refused.
    Player player(Wealthy(9));
    player.Open(ScreenName::TreasureShop);
    player.Snap("shop");
    player.TapOn(UFS::Out("treasure_2"));
    EXPECT_THAT(player.DismissAll(), Said(UFS::Out("not_enough_gems")));
    player.TapOn(UFS::Out("treasure_1"));
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees("5 Gems?"));
    player.Snap("spend");
    player.Choose(UFS::Out("cancel"));
    player.Open(ScreenName::BookOfBrells);
    player.TapOn(UFS::Out("magic_2"));
    EXPECT_THAT(player.DismissAll(), Said(UFS::Out("not_enough_magic_scrolls")));

    EXPECT_EQ(player.Vars().gems, 9);
    EXPECT_EQ(player.Vars().globalTapMultiplier + player.Vars().globalRiskReduction, 0);
    // Here at() also requires the entry to exist: a missing key would throw instead of counting as
    // level 0.
    EXPECT_EQ(player.Vars().choiceUpgrades.at("Treasure Shop").at("treasure_1"), 0);
}

TEST(Treasures, AVideoPaysGemsIntoTheOpenShopWhichNextOpensOnItsTreasures) {
    Player player(Wealthy(5));
    player.Open(ScreenName::TreasureShop);
    player.TapOn("icons/small/info");
    player.Wait(0.5);
    EXPECT_TRUE(player.Sees(UFS::Out("pelmora_create_account")));
    player.Snap("shop-info");
    player.Choose(UFS::Out("no_thanks_skip"));

    player.TapOn("Get Gems");
    player.Snap("shop-get-gems");
    player.TapOn(UFS::Out("free_gems"));
    // The video pays 2 gems on top of the 5. They arrive some time after the tap, hence the wait
    // for the balance.
    player.WaitUntil([&] { return player.Vars().gems == 7; }, 60);
    player.DismissAll();
    EXPECT_TRUE(player.Sees("7 Gems"));
    player.Open(ScreenName::Game);
    player.Open(ScreenName::TreasureShop);
    // The shop was left on its gem offers, so seeing a treasure shows that reopening starts from
    // the treasures again.
    EXPECT_TRUE(player.Sees(UFS::Out("treasure_2")));
}

TEST(TimeWarp, HoldsTheScreenForFourteenSecondsAndPaysEveryPlayedCharacter) {
    UserStructure save = Wealthy(100);
    const std::string second = Data::PlayableCharacterIDs()[1];
    // An income of 1 makes the money paid equal to the seconds warped, which the last check relies
    // on.
    Hero(save).statistics.income = 1;
    Hero(save).XAiresReached.Insert(1);
    Hero(save, second);
    Player player(save);
    player.Open(ScreenName::TreasureShop);
    for (const char* ID : {"treasure_4", "treasure_4", "treasure_5"}) {
        player.Buy(UFS::Out(ID));
        player.Wait(4);
        player.Snap("time-warp");
        // Together with the 4 seconds above this makes 13.5, just before the warp ends; the
        // further second below passes the 14.
        player.Wait(9.5);
        EXPECT_TRUE(IsWarping(player) && player.Look().inputLocked);
        EXPECT_EQ(player.Device().MusicVolume(), 0);
        player.Wait(1);
        EXPECT_FALSE(IsWarping(player));
        EXPECT_THAT(player.DismissAll(), Said(UFS::Out("time_warp_complete")));
        EXPECT_DOUBLE_EQ(player.Device().MusicVolume(), fullMusic);
    }
    // Two warps of a week and one of 2592000 seconds, 30 days: 1209600 + 2592000 = 3801600. The
    // three together use up all 100 gems.
    const double gained = 2 * week + 2592000;
    EXPECT_EQ(player.Vars().gems, 0);
    // The second hero is not the one in play, so its share is kept as idle time and not paid out
    // as money.
    EXPECT_NEAR(player.Stored().appVars.characterVars.at(second)->unclaimedIdleTime, gained, 1);

    const double money = player.Money();
    player.Open(ScreenName::Game);
    player.Choose(UFS::Out("continue"));
    EXPECT_NEAR(player.Money() - money, gained, 2);
}

TEST(TimeWarp, LeavingTheShopOnceAnUploadHasFreedInputLiftsTheDimmingAndBringsTheMusicBack) {
    UserStructure save = Wealthy(20);
    save.pelmora.uniqueID = "u1";
    save.pelmora.accountID = "1";
    save.pelmora.email = "warp@example.com";
    save.pelmora.password = std::string(32, 'b');
    // Declared before the player so that it is destroyed after it and can answer for as long as
    // the game runs.
    standin::AccountServer server;
    server.Edit([&](standin::AccountService& service) {
        service.time = static_cast<std::int64_t>(startOfPlay);
        service.accounts[save.pelmora.email] = StandInAccount(save.pelmora);
    });
    Player player(save, {.device = {.launch = {.accountHost = server.Host(), .caFile = server.CaFile()}}});
    player.Wait(App::pelmoraUploadSaveDataLimitInSeconds + 1);
    player.Open(ScreenName::TreasureShop);
    player.Buy(UFS::Out("treasure_4"));
    player.Wait(3);
    ASSERT_TRUE(IsWarping(player));
    // Counted while the warp still dims the stage; leaving the shop must take away exactly one
    // layer.
    const std::size_t layers = App::StageLayer().Children().size();

    player.Open(ScreenName::Milestones);
    player.Wait(1.5);
    EXPECT_FALSE(IsWarping(player));
    EXPECT_EQ(App::StageLayer().Children().size(), layers - 1);
    EXPECT_DOUBLE_EQ(player.Device().MusicVolume(), fullMusic);
    // Runs well past the 14 seconds the warp would have lasted, so a late completion message or
    // input lock would be caught.
    player.Wait(15);
    EXPECT_FALSE(player.Look().popUp || player.Look().inputLocked);
}

/// Two heroes, of whom only the first was played, with something of everything that a reset keeps or takes.
UserStructure Veteran(double level) {
    UserStructure save = Wealthy(3, 1);
    save.appVars.globalTapMultiplier = 50000;
    save.appVars.highestMilestoneReached = 1;
    save.appVars.choiceUpgrades["Treasure Shop"]["treasure_2"] = 1;
    CharacterVars& hero = Hero(save);
    hero.playerCharacter.level = level;
    hero.currencies.mainCurrency.SetValue(5000);
    hero.statistics.tap = 40;
    return save;
}

TEST(Reset, IsRefusedBelowTenLevelsForEachCharacter) {
    // The unplayed hero counts as level 1, so 18 + 1 = 19, one short of ten levels for each of the
    // two.
    Player player(Veteran(18));
    player.Open(ScreenName::BookOfBrells);
    EXPECT_TRUE(player.Sees(
        "Your combined character level is 19. You need a combined character level of at least 20 to reset."));
    player.Snap("book-too-early");
    player.TapOn("RESET NOW!");
    EXPECT_THAT(player.DismissAll(), Said("at least 20"));
    player.TapOn("icons/small/info");
    EXPECT_THAT(player.DismissAll(), Said(UFS::Out("book_of_brells_info")));
    EXPECT_EQ(player.Character().playerCharacter.level, 18);
}

TEST(Reset, PaysScrollsForTheLevelsAndKeepsAllThatIsShared) {
    for (const bool ultra : {false, true}) {
        SCOPED_TRACE(ultra);
        const UserStructure save = Veteran(26);
        // A fresh player from the same save for each kind of reset, so the second round does not
        // start from the first one's result.
        Player player(save);
        player.Open(ScreenName::BookOfBrells);
        EXPECT_TRUE(player.Sees("You'll get 25 Magic Scrolls"));
        player.Snap("book");
        player.TapOn("RESET NOW!");
        player.Wait(0.5);
        player.Snap("book-reset");
        player.Choose(UFS::Out("cancel"));
        EXPECT_EQ(player.Vars().timesResetCharacters, 0);

        player.TapOn("RESET NOW!");
        player.Choose(ultra ? "Ultra-Reset" : "Reset");
        if (ultra) {
            player.Choose(UFS::Out("continue"));
        }
        const AppVars stored = player.Stored().appVars;
        // Level 26 pays for the 25 levels above the first, and the unplayed hero adds none. The
        // ultra reset pays 38, which is 25 times one and a half rounded up, and takes 2 of the 3
        // gems. The scroll already owned stays.
        EXPECT_EQ(stored.magicScrolls, 1 + (ultra ? 38 : 25));
        EXPECT_EQ(stored.gems, ultra ? 1 : 3);
        EXPECT_EQ(stored.timesResetCharacters, 1);
        // The stored heroes are gone altogether; the checks on the gameplay screen then find one
        // at level 1, without money and with a tap of 1 in place of 40.
        EXPECT_TRUE(stored.characterVars.empty());
        EXPECT_EQ(stored.cards, save.appVars.cards);
        EXPECT_EQ(stored.currentChapter, 15);
        EXPECT_EQ(stored.globalTapMultiplier, 50000);
        EXPECT_EQ(stored.highestMilestoneReached, 1);
        EXPECT_EQ(stored.choiceUpgrades.at("Treasure Shop").at("treasure_2"), 1);

        player.Wait(1.5);
        player.Snap("book-scrolls");
        player.DismissAll();
        EXPECT_TRUE(player.Sees(ultra ? "39 Magic Scrolls" : "26 Magic Scrolls"));
        EXPECT_TRUE(player.Sees("level is 2. You need"));
        player.Open(ScreenName::Game);
        EXPECT_TRUE(player.Sees("Level 1"));
        EXPECT_EQ(player.Money(), 0);
        EXPECT_EQ(player.Character().statistics.tap, 1);
    }
}

TEST(Reset, AnUltraResetWithoutItsGemsChangesNothing) {
    UserStructure save = Veteran(26);
    // One gem less than the ultra reset costs.
    save.appVars.gems = 1;
    Player player(save);
    player.Open(ScreenName::BookOfBrells);
    player.TapOn("RESET NOW!");
    player.Choose("Ultra-Reset");
    EXPECT_THAT(player.DismissAll(), Said(UFS::Out("not_enough_gems")));
    EXPECT_EQ(player.Character().playerCharacter.level, 26);
    EXPECT_EQ(player.Vars().magicScrolls, 1);
}

} // namespace
} // namespace wickerlore::play
