/*
 * Starts the game with its clock ahead of, or behind, the time of the save and checks what the
 * time away pays. Earner prepares a save with a known income and After moves the clock. IdleMoney
 * then takes out what was earned while the test itself was running, so that amounts can be
 * compared exactly. The cases go from silent payment through the pop-up and its doubling to sudden
 * ends and a clock turned back.
 */
#include "core/UFS.h"
#include "support/play/Player.h"

#include <gmock/gmock.h>

namespace wickerlore::play {
namespace {

UserStructure Earner(double income = 1) {
    UserStructure save = UndisturbedPlayer();
    Hero(save).statistics.income = income;
    return save;
}

// A negative value puts the clock before the start of play, which is how the last test turns it
// back.
DriverOptions After(double secondsAway) {
    return {.device = {.clockSeconds = startOfPlay + secondsAway}};
}

/// The money that did not come from the game seconds played, each of which gave one point of experience.
double IdleMoney(const Player& player) {
    return player.Money() -
           player.Character().playerCharacter.experience * player.Character().statistics.income;
}

TEST(IdleIncome, LessThanAMinuteIsPaidWithoutAWord) {
    Player player(Earner(), After(59));
    EXPECT_FALSE(player.Look().popUp);
    EXPECT_EQ(IdleMoney(player), 59);
}

TEST(IdleIncome, AMinuteOrMoreIsPaidInAPopUpWithTheMultiplier) {
    UserStructure save = Earner(3);
    Hero(save).multipliers.income = 10;
    Player player(save, After(60));
    player.Wait(1);
    player.Snap("idle-income");
    // 60 seconds at 3 a second with a multiplier of 10 make 1,800. Nothing is credited while the
    // pop-up is open, not even for the second waited.
    EXPECT_TRUE(player.Sees("1,800 Money"));
    EXPECT_EQ(player.Money(), 0);
    player.Choose(UFS::Out("continue"));
    // Read from the store and not from the running game: the payment must be saved as soon as the
    // player accepts it.
    EXPECT_EQ(Hero(save = player.Stored()).currencies.mainCurrency.Value(), 1800);
}

TEST(IdleIncome, AWatchedVideoDoublesIt) {
    Player player(Earner(), After(3600));
    player.Choose(UFS::Out("make_it_double"));
    player.WatchVideo();
    player.Wait(1.5);
    player.Snap("idle-income-doubled");
    EXPECT_TRUE(player.Sees(UFS::Out("you_have_received_your_reward")));
    EXPECT_EQ(IdleMoney(player), 7200);
}

TEST(IdleIncome, AVideoLeftEarlyLeavesTheSingleAmount) {
    Player player(Earner(), After(3600));
    player.Choose(UFS::Out("make_it_double"));
    player.LeaveVideo();
    // These ten seconds give a late second payment time to show up. Their own income is taken out
    // by IdleMoney.
    player.Wait(10);
    EXPECT_FALSE(player.Look().popUp);
    EXPECT_EQ(IdleMoney(player), 3600);
}

TEST(IdleIncome, NoDoublingIsOfferedWithoutAdsOrBeyondHalfTheRange) {
    DriverOptions noAds = After(100);
    noAds.device.hasAdvertising = false;
    // The first case earns a modest 100 but has no videos. The second has videos, but earns 6e305,
    // too much to be doubled.
    for (const auto& [income, options] : {std::pair{1.0, noAds}, {6e303, After(100)}}) {
        Player player(Earner(income), options);
        EXPECT_TRUE(player.Sees(UFS::Out("while_away_earned")));
        EXPECT_FALSE(player.Sees(UFS::Out("make_it_double")));
    }
}

TEST(IdleIncome, ClosingOrDyingWithThePopUpOpenLosesNothing) {
    // Quit ends the game in order and Kill abruptly. In both cases the unanswered payment must be
    // offered again at the next start.
    for (const auto end : {&Driver::Quit, &Driver::Kill}) {
        Player player(Earner(), After(10'000));
        (player.*end)();
        player.ComeBackAfter(0);
        player.Choose(UFS::Out("continue"));
        // The seconds of the two starts count as time away as well.
        EXPECT_THAT(IdleMoney(player), testing::AllOf(testing::Ge(10'000), testing::Le(10'020)));
    }
}

TEST(IdleIncome, DyingRightAfterAnyPaymentDoesNotPayItAgain) {
    // 50 seconds are paid silently and 10'000 through the pop-up, so both ways of paying must
    // record at once that the time is settled.
    for (const double secondsAway : {50, 10'000}) {
        Player player(Earner(), After(secondsAway));
        player.DismissAll();
        player.Kill();
        player.ComeBackAfter(0);
        EXPECT_FALSE(player.Look().popUp);
        EXPECT_THAT(IdleMoney(player) - secondsAway, testing::AllOf(testing::Ge(0), testing::Le(20)));
    }
}

TEST(IdleIncome, AClockTurnedBackForfeitsItAndCostsTwiceTheGap) {
    UserStructure save = Earner();
    Hero(save).unclaimedIdleTime = 5000;
    // The two gaps lie on either side of the threshold: 14 seconds cost 28 but leave the player in
    // the game, while 15 cost 30 and lead to prison. The 5000 seconds still unclaimed are lost
    // either way.
    for (const auto& [gap, screen] : {std::pair{14, "Game"}, {15, "Prison"}}) {
        Player player(save, After(-gap));
        EXPECT_EQ(player.Look().screen, screen);
        EXPECT_EQ(player.Stored().appVars.prisonTime, 2 * gap);
        EXPECT_EQ(player.Character().unclaimedIdleTime, 0);
        EXPECT_EQ(IdleMoney(player), 0);
    }
}

} // namespace
} // namespace wickerlore::play
