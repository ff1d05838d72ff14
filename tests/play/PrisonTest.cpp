/*
 * Plays the punishment for a clock that was turned back: the sentence, the fine and the release.
 * Culprit dates the last save later than the start of play, which brings the game up in Prison
 * unless the slip is small. ExpectFreed is the common ending, reached by waiting or by paying. It
 * dismisses the release message itself, so a test must leave that pop-up up when it calls it.
 */
#include "core/UFS.h"
#include "model/MusicPlaylists.h"
#include "model/Themes.h"
#include "support/play/Player.h"
#include "support/play/Said.h"

#include <gmock/gmock.h>

namespace wickerlore::play {
namespace {

using testing::Contains;

/// Turning the clock back costs twice the time.
UserStructure Culprit(double sentence, double gems = 0) {
    UserStructure save = ReturningPlayer();
    // For a sentence of 40 seconds the save is dated 20 seconds after the start.
    save.appVars.lastSaveTimestamp = startOfPlay + sentence / 2;
    save.appVars.gems = gems;
    Hero(save).statistics.income = 1;
    Hero(save).unclaimedIdleTime = 5000;
    return save;
}

void ExpectFreed(Player& player) {
    EXPECT_EQ(player.Look().screen, "Game");
    EXPECT_EQ(player.Stored().appVars.prisonTime, 0);
    EXPECT_THAT(player.DismissAll(), Said(UFS::Out("prison_free")));
    player.Wait(3);
    EXPECT_THAT(player.Device().TakeSoundsStarted(),
                Contains(App::MusicPlaylist(Data::defaultCharacterID).front()));
    // Three seconds at an income of 1. The 5,000 idle seconds in the save must not have been paid
    // out.
    EXPECT_NEAR(player.Money(), 3, 1);
    player.Open(ScreenName::TreasureShop);
}

TEST(Prison, TheSentenceRunsOnlyWhileNobodyTalksAndEndsInRelease) {
    Player player(Culprit(40));
    ASSERT_EQ(player.Look().screen, "Prison");
    player.Wait(5);
    player.Snap("prison-sentence");
    EXPECT_THAT(player.DismissAll(), Said("Your sentence is 40 Seconds."));
    EXPECT_THAT(player.Device().TakeSoundsStarted(),
                Contains(App::MusicPlaylist(App::prisonPlaylist).front()));
    player.Wait(10);
    // The five seconds before the greeting was dismissed did not count; only these ten did, so 40
    // leaves 30.
    EXPECT_TRUE(player.Sees("Time left: 30 Seconds")) << player.Describe();

    for (const char* icon : {"icons/medium/shop", "icons/medium/NHd69eSI"}) {
        player.TapOn(icon);
        EXPECT_EQ(player.Look().screen, "Prison");
    }
    player.TapOn(UFS::Out("prison_pay_fine"));
    EXPECT_THAT(player.DismissAll(), Said(UFS::Out("not_enough_gems")));
    player.ScrollTo(UFS::Out("prison_ask_question"));
    player.TapOn(UFS::Out("prison_ask_question"));
    EXPECT_THAT(player.DismissAll(), Said(UFS::Out("prison_question_answer")));
    player.ScrollTo(UFS::Out("prison_ask_another_question"));
    player.TapOn(UFS::Out("prison_ask_another_question"));
    EXPECT_THAT(player.DismissAll(), Said("No.."));

    // Stops a second short of the end, and the 1.1 seconds after it go just past it.
    player.Wait(player.Vars().prisonTime - 1);
    EXPECT_EQ(player.Look().screen, "Prison");
    player.Wait(1.1);
    ExpectFreed(player);
}

TEST(Prison, TheFineIsFixedWhenListedAndLeadsOutAtOnce) {
    Player player(Culprit(910, 5));
    player.DismissAll();
    player.Snap("prison");
    player.Wait(20);
    player.TapOn(UFS::Out("prison_pay_fine"));
    // Still the price listed at 910 seconds, although about 890 are left. Tapping Officer below
    // lists it anew at 1 gem, so 5 become 4.
    player.WaitFor("2 Gems?");
    player.Choose(UFS::Out("cancel"));
    EXPECT_EQ(player.Vars().gems, 5);

    player.TapOn("Get Gems");
    EXPECT_TRUE(player.Sees(UFS::Out("free_gems")));
    player.TapOn("Officer");
    player.Buy(UFS::Out("prison_pay_fine"));
    EXPECT_EQ(player.Vars().gems, 4);
    ExpectFreed(player);
}

TEST(Prison, WearsEveryTheme) {
    for (const ThemeRecord& theme : App::ThemeSettings()) {
        UserStructure save = Culprit(600, 3);
        save.appVars.currentTheme = theme.name;
        Player player(save);
        player.DismissAll();
        ASSERT_EQ(player.Look().screen, "Prison");
        EXPECT_TRUE(player.Sees("overlays/buttons/" + theme.buttonsOverlay)) << theme.name;
        player.Snap("theme-" + theme.name + "-Prison");
    }
}

TEST(Prison, ASlipOfLessThanFifteenSecondsIsForgiven) {
    // A sentence of 28 would mean a slip of 14 seconds.
    Player player(Culprit(28));
    EXPECT_EQ(player.Look().screen, "Game");
}

} // namespace
} // namespace wickerlore::play
