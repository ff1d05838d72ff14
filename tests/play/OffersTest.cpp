/*
 * Plays the offers that reach the player during a game: the video behind the corner icon, the
 * request for a rating and the visiting alien. Scenarios start from a save whose chapter and level
 * mostly stay put, move the clock by waiting, and read the result from the screen, the live
 * variables or the stored record. The corner icon and the alien depend on timestamps and on the
 * game screen being opened anew, so the length of the waits and the order of the screen changes
 * matter.
 */
#include "core/AppState.h"
#include "core/UFS.h"
#include "core/display/ScreenSizer.h"
#include "core/navigation/Screens.h"
#include "support/platform/Doubles.h"
#include "support/play/Player.h"

#include <gmock/gmock.h>

#include <set>

namespace wickerlore::play {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* videoIcon = "icons/small/single-gem";
constexpr const char* ratingIcon = "icons/small/rate-us";
const std::string alien = "enemies/" + std::string(Data::offerAlienID);

const DriverOptions noAds{.device = {.hasAdvertising = false}};

/// Of so high a level and chapter that neither ends during a scenario.
UserStructure Saver() {
    UserStructure save = UndisturbedPlayer(1000);
    Hero(save).playerCharacter.level = App::maxCharacterLevel;
    Hero(save).currencies.mainCurrency.SetValue(100);
    return save;
}

void LeaveAndComeBack(Player& player) {
    // The alien comes up after the game screen is opened, so a visit has to begin with leaving it.
    player.Open(ScreenName::Milestones);
    player.Open(ScreenName::Game);
    player.Wait(0.5);
}

void CatchAlien(Player& player) {
    LeaveAndComeBack(player);
    // Five seconds into its flight the alien is well inside the scene and can be tapped.
    player.Wait(5);
    player.TapOn(alien);
}

TEST(Video, HoldsTheGameStillAndPaysItsGemsOnce) {
    UserStructure save = Saver();
    // With an income of 1 a second, any second in which the game fails to hold still would show in
    // the money.
    Hero(save).statistics.income = 1;
    Player player(save);
    player.TapOn(videoIcon);
    player.Wait(0.5);
    player.Snap("video-offer");
    player.Choose(UFS::Out("yes_please"));
    player.Wait(0.1);
    const double money = player.Money();
    player.Wait(0.7);
    player.Snap("video-1");
    player.TapScene(3);
    // Taps, and leaving and returning to the app, must neither end the video nor let money in.
    player.Deactivate();
    player.Activate();
    player.Wait(1.5);
    player.Snap("video-2");
    player.Wait(2);
    player.Snap("video-3");
    EXPECT_EQ(player.Money(), money);
    EXPECT_EQ(player.Vars().gems, 0);

    player.WatchVideo();
    player.Wait(1);
    player.Snap("video-reward");
    EXPECT_TRUE(player.Sees(UFS::Out("thank_you_for_watching_the_video")));
    // The gems are in the stored record before the thanks are dismissed, so the reward does not
    // depend on that last button.
    EXPECT_EQ(player.Stored().appVars.gems, 2);
    player.Choose(UFS::Out("continue"));
    player.Wait(3);
    EXPECT_EQ(player.Money(), money + 3);
    EXPECT_EQ(player.Vars().gems, 2);
    EXPECT_FALSE(player.Sees(videoIcon));
}

TEST(Video, LeftEarlyPaysNothingAndGivesTheGameAndItsMusicBack) {
    Player player(Saver());
    player.TapOn(videoIcon);
    player.Choose(UFS::Out("yes_please"));
    std::ignore = player.Heard();
    player.LeaveVideo();
    player.Wait(10);
    player.TapScene();
    EXPECT_EQ(player.Vars().gems, 0);
    // The 100 of the save plus 1 for the tap, which shows that the scene takes taps again.
    EXPECT_EQ(player.Money(), 101);
    EXPECT_THAT(player.Heard(), Contains("up-and-about"));
}

TEST(Video, WithoutAdsThereIsNoIconNoAlienNoExtraAndTheShopApologises) {
    UserStructure save = Saver();
    // Chapter 1,000 takes 200 + 20 x 1,000 = 20,200 points, so this one ends after five more.
    save.appVars.chapterExperience = 20'195;
    Player player(save, noAds);
    EXPECT_FALSE(player.Sees(videoIcon));
    player.Choose("Chapter 1,001");
    EXPECT_FALSE(player.Sees("icons/tiny/ad-reward"));
    player.Choose(UFS::Out("continue"));
    LeaveAndComeBack(player);
    EXPECT_FALSE(player.Sees(alien));

    player.Open(ScreenName::TreasureShop);
    player.TapOn("Get Gems");
    player.TapOn(UFS::OutAlternate("free_gems"));
    player.Choose(UFS::Out("ads_unavailable_for_device"));
    EXPECT_EQ(player.Vars().gems, 5);
}

TEST(CornerIcon, AsksForARatingOnlyAfterItsQuietTime) {
    constexpr double day = 24 * 60 * 60;
    struct Case {
        bool hasRated;
        double daysAgo;
        bool isAsked;
    };
    // Someone who has not rated is asked again after 15 days, someone who has after 60; each limit
    // is tried a tenth of a day early and on the day.
    for (const Case& c :
         {Case{false, 14.9, false}, {false, 15, true}, {true, 59.9, false}, {true, 60, true}}) {
        UserStructure save = Saver();
        save.appVars.userOptedToRateApp = c.hasRated;
        save.appVars.lastRateUsRequestTimestamp = startOfPlay - c.daysAgo * day;
        Player player(save, noAds);
        ASSERT_EQ(player.Sees(ratingIcon), c.isAsked) << c.daysAgo;
        if (c.isAsked) {
            player.TapOn(ratingIcon);
            player.Wait(0.5);
            player.Snap("rating-request");
            player.Choose(UFS::Out("ratings_request_no_comment"));
            // Declining to comment counts as an answer too and starts the quiet time again.
            EXPECT_GT(player.Stored().appVars.lastRateUsRequestTimestamp, startOfPlay);
        }
    }
}

TEST(CornerIcon, OffersAVideoAgainFiveMinutesAfterItCameAndNotBefore) {
    Player player(Saver());
    ASSERT_TRUE(player.Sees(videoIcon));
    const double added = App::State().lastWatchAddIconAddedTimestamp;
    // The clock only runs forward, so 299 has to be tried before 300.
    for (const auto& [later, isOffered] : {std::pair{299, false}, {300, true}}) {
        player.WaitUntil(
            [&, seconds = later] { return App::State().currentTimestampInSeconds - added == seconds; }, 400);
        App::ReloadMain();
        player.WaitForMain();
        EXPECT_EQ(player.Sees(videoIcon), isOffered) << later;
    }
}

TEST(CornerIcon, NeitherItNorTheAlienShowsOnTheFirstOpening) {
    UserStructure save = Saver();
    save.appVars.totalTimesAppOpened = 0;
    // A request at time 0 is long past its quiet time, so it is the first opening that holds the
    // rating icon back.
    save.appVars.lastRateUsRequestTimestamp = 0;
    Player player(save);
    LeaveAndComeBack(player);
    EXPECT_FALSE(player.Sees(videoIcon) || player.Sees(ratingIcon) || player.Sees(alien));
}

TEST(Alien, CrossesTheSceneInFifteenSecondsAndStaysAwayForThreeMinutes) {
    Player player(Saver());
    LeaveAndComeBack(player);
    player.Wait(5);
    player.Snap("alien-flying");
    const engine::Rect flying = player.Find(alien).value().bounds;
    EXPECT_GT(flying.y, player.Find("0 /sec")->bounds.Bottom());
    EXPECT_LT(flying.Bottom(), player.Find("Open")->bounds.y);
    // With the 0.5 and 5 seconds waited before, this makes 15.
    player.Wait(9.5);
    EXPECT_FALSE(player.Sees(alien));

    // About 175 seconds after the alien came it is still too early; the 6 seconds further on carry
    // the wait past 180.
    player.Wait(160);
    LeaveAndComeBack(player);
    EXPECT_FALSE(player.Sees(alien));
    player.Wait(6);
    LeaveAndComeBack(player);
    EXPECT_TRUE(player.Sees(alien));
}

TEST(Alien, OffersGemsOrADoublingForAVideo) {
    Player player(Saver());
    std::set<bool> kindsSeen;
    // Which offer comes can differ from visit to visit, so up to eight visits are made until both
    // have been seen.
    for (int visit = 0; visit < 8 && kindsSeen.size() < 2; ++visit) {
        const double gems = player.Vars().gems;
        const double money = player.Money();
        CatchAlien(player);
        const bool isForGems = player.Sees("I give 5 GEMS!");
        EXPECT_NE(player.Sees("I DOUBLE your Money!"), isForGems);
        kindsSeen.insert(isForGems);
        player.Wait(1.5);
        player.Snap(isForGems ? "alien-gems" : "alien-double");
        player.Choose(UFS::Out("yes_please"));
        player.WatchVideo();
        EXPECT_EQ(player.Vars().gems, isForGems ? gems + 5 : gems);
        EXPECT_EQ(player.Money(), isForGems ? money : 2 * money);
        player.DismissAll();
        player.Wait(180);
    }
    EXPECT_EQ(kindsSeen.size(), 2);
    // Several visits by the same alien leave one entry.
    EXPECT_THAT(player.Vars().aliensEncountered, testing::ElementsAre(Data::offerAlienID));
}

TEST(Alien, AsksForAReviewWhenOneIsDue) {
    UserStructure save = Saver();
    save.appVars.lastRateUsRequestTimestamp = 0;
    Player player(save);
    CatchAlien(player);
    // Other offers are declined until the request for a review turns up.
    for (int visit = 0; visit < 8 && !player.Sees("You like Wickerlore?"); ++visit) {
        player.Choose(UFS::Out("no_thanks"));
        player.Wait(180);
        CatchAlien(player);
    }
    player.Wait(1.5);
    player.Snap("alien-review");
    player.Choose(UFS::Out("ratings_request_approve_alien"));
    EXPECT_EQ(player.Vars().lastRateUsRequestTimestamp, 0) << "only a last answer counts";
    player.Choose(UFS::Out("ratings_request_write_review_alien"));
    EXPECT_EQ(player.Stored().appVars.userOptedToRateApp, true);
    EXPECT_THAT(
        player.Device().TakeAnalyticsHits(),
        Contains(testing::AllOf(HasSubstr("Alien Ratings Request"), HasSubstr("Agreed to write a review"))));
}

} // namespace
} // namespace wickerlore::play
