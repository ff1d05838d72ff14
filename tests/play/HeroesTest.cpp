/*
 * Switches between heroes through the selection, as a player would, and checks that each one keeps
 * its own scenes, music, prices, money and pending income. SwitchTo carries most of the tests: it
 * opens the selection, taps an icon and waits until input is unlocked. Other tests cover the
 * refusals in the selection, a switch cut short by the background, and memory use, where ten
 * rounds through the heroes must leave no more textures or display objects than one.
 */
#include "core/Translations.h"
#include "core/UFS.h"
#include "core/display/ScreenSizer.h"
#include "model/MusicPlaylists.h"
#include "support/play/Player.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace wickerlore::play {
namespace {

using testing::Contains;

// Passed as the starting chapter where a test visits every hero, since an icon that is still
// locked answers with a pop-up instead of a switch.
constexpr double chapterWithAllHeroes = 230;

std::string IconOf(const std::string& heroID) {
    return "icons/medium/" + heroID;
}

void OpenSelection(Player& player) {
    player.TapOn("icons/other/switch");
}

void SwitchTo(Player& player, const std::string& heroID) {
    OpenSelection(player);
    player.TapOn(IconOf(heroID));
    // Input stays locked while a switch is under way, so a tap sent earlier would be lost.
    player.WaitUntil([&] { return !player.Look().inputLocked; });
}

/// Every hero once, ending with the first.
std::vector<std::string> OneRound() {
    std::vector<std::string> heroIDs = Data::PlayableCharacterIDs();
    // Moves the first hero to the end: A, B, C becomes B, C, A. The first visit is thus a real
    // switch, as a hero who is already selected is refused. The list must not be empty, because
    // the rotation starts from its second position.
    std::rotate(heroIDs.begin(), heroIDs.begin() + 1, heroIDs.end());
    return heroIDs;
}

TEST(Heroes, EachHasItsOwnScenesMusicPricesAndPurse) {
    Player player(UndisturbedPlayer(chapterWithAllHeroes));
    for (const std::string& heroID : OneRound()) {
        SCOPED_TRACE(heroID);
        const int number = *Data::GetCard(heroID).characterNumber;
        SwitchTo(player, heroID);
        player.Wait(1.1);
        EXPECT_THAT(player.Heard(), Contains(App::MusicPlaylist(heroID).front()));
        EXPECT_EQ(player.Stored().appVars.currentCharacterID, heroID);

        // A tap earns 1 at first, so hero 3 gets 15. The upgrade bought below costs four times the
        // number, here 12, and leaves 3, the amount checked for each hero after the restart.
        player.TapScene(5 * number);
        player.Snap(fmt::format("hero-{}", number));
        player.TapOn("Open");
        player.TapOn(App::SceneLines(heroID, "Tap Upgrades").front());
        // The upgrade raises the tap value from 1 by the hero's number, which differs per hero and
        // so reveals a price or effect taken from another one.
        EXPECT_EQ(player.Character().statistics.tap, 1 + number);
        for (int scene = 1; scene <= 4; ++scene) {
            EXPECT_TRUE(player.Sees(fmt::format("scenes/{}/{}", heroID, scene)));
            player.Snap(fmt::format("hero-{}-list-{}", number, scene));
            player.TapOn("icons/large/arrow-right");
        }
    }

    player.ComeBackAfter(5);
    for (const std::string& heroID : Data::PlayableCharacterIDs()) {
        EXPECT_EQ(player.Vars().FindCharacterVars(heroID)->currencies.mainCurrency.Value(),
                  *Data::GetCard(heroID).characterNumber);
    }
}

TEST(Heroes, AHeroComesBackOnTheSceneItWasLeftOnWithTheListClosed) {
    Player player(UndisturbedPlayer(15));
    const std::string first = Data::defaultCharacterID;
    const std::string second = Data::PlayableCharacterIDs()[1];
    // The arrow wraps round: left from scene 1 leads to scene 4, where the first hero is found
    // again below.
    player.TapOn("icons/large/arrow-left");
    player.TapOn("Open");
    SwitchTo(player, second);
    EXPECT_TRUE(player.Sees("scenes/" + second + "/1"));
    EXPECT_TRUE(player.Sees(App::CardText(second).name + ": Level 1"));
    SwitchTo(player, first);
    EXPECT_TRUE(player.Sees("scenes/" + first + "/4"));
    // The button that opens the list is visible again, so the list opened before the switch did
    // not stay open.
    EXPECT_TRUE(player.Sees("Open"));
}

TEST(Heroes, TheSelectionExplainsWhomItRefusesAndClosesOnTheDark) {
    Player player(UndisturbedPlayer(30));
    OpenSelection(player);
    player.Snap("hero-selection");
    const std::pair<std::string, std::string> refusals[] = {
        {IconOf(Data::defaultCharacterID), UFS::Out("character_select_already_selected")},
        {IconOf(Data::PlayableCharacterIDs()[3]), UFS::Out("character_select_not_unlocked")},
        {"icons/medium/mystery-character", UFS::Out("ratings_request_sorry_no_time")},
    };
    // The selection stays open behind each answer, which is why the next icon can be tapped
    // without opening it again.
    for (const auto& [icon, answer] : refusals) {
        player.TapOn(icon);
        EXPECT_TRUE(player.Sees(answer)) << player.Describe();
        player.DismissAll();
    }
    // This tap lands beside the icons and closes the selection. It must not reach the scene
    // underneath, where it would have earned money.
    player.TapScene();
    EXPECT_FALSE(player.Sees("icons/medium/mystery-character"));
    EXPECT_EQ(player.Character().playerCharacter.ID, Data::defaultCharacterID);
    EXPECT_EQ(player.Money(), 0) << "the tap was the dark's";
}

TEST(Heroes, TenRoundsHoldNoMoreThanOne) {
    // Without ads no alien comes. The shaking rating icon keeps frames being drawn.
    UserStructure save = UndisturbedPlayer(chapterWithAllHeroes);
    save.appVars.lastRateUsRequestTimestamp = 0;
    Player player(save, {.device = {.hasAdvertising = false}});
    const auto goRound = [&] {
        for (const std::string& heroID : OneRound()) {
            SwitchTo(player, heroID);
            // One drawn frame per hero is enough to bring that hero's pictures into memory.
            // Without drawing, the texture count would show nothing of the visit.
            player.SetDrawing(true);
            player.Wait(Driver::frameSeconds);
            player.SetDrawing(false);
        }
    };
    // Away from the scene no tap object comes, and the renderer soon lets go of its scratch textures.
    const auto measure = [&] {
        // The display objects are counted before leaving the game screen. Only the texture size is
        // replaced by the later figure, taken after four seconds on another screen.
        FrameStats stats = player.TakeStats();
        player.Open(ScreenName::Milestones);
        player.SetDrawing(true);
        player.Wait(4);
        player.SetDrawing(false);
        stats.textureBytes = player.TakeStats().textureBytes;
        player.Open(ScreenName::Game);
        return stats;
    };
    goRound();
    // Measured after one full round, when each hero has been shown once, so that first-time
    // loading does not look like growth.
    const FrameStats first = measure();
    for (int round = 2; round <= 10; ++round) {
        goRound();
    }
    const FrameStats tenth = measure();
    EXPECT_EQ(tenth.textureBytes, first.textureBytes);
    EXPECT_EQ(tenth.displayObjects, first.displayObjects);
}

TEST(Heroes, AHeroWhoWasAwayIsPaidOnComingBack) {
    const std::string second = Data::PlayableCharacterIDs()[1];
    UserStructure save = UndisturbedPlayer(15);
    // Two a second over the 500 seconds away makes 1,000, paid when the switch reaches this hero
    // and not at the start.
    Hero(save, second).statistics.income = 2;
    Player player(save, {.device = {.clockSeconds = startOfPlay + 500}});
    EXPECT_FALSE(player.Look().popUp) << "the first hero has no income";
    SwitchTo(player, second);
    EXPECT_TRUE(player.Sees("1,000 Souls"));
    player.Choose(UFS::Out("continue"));
    EXPECT_EQ(player.Money(), 1000);
}

TEST(Heroes, GoingToTheBackgroundInTheMiddleOfASwitchOnlyDelaysIt) {
    const std::string second = Data::PlayableCharacterIDs()[1];
    Player player(UndisturbedPlayer(15));
    player.TapScene(3);
    OpenSelection(player);
    const engine::Point button = player.Find(IconOf(second))->shown.Center();
    // Touches are sent directly, because SwitchTo would wait for the switch to finish and the game
    // has to go to the background in the middle of it.
    player.Touch(platform::TouchPhase::Began, button);
    player.Touch(platform::TouchPhase::Ended, button);
    ASSERT_TRUE(player.Look().inputLocked);
    player.Deactivate();
    EXPECT_EQ(
        player.Stored().appVars.FindCharacterVars(Data::defaultCharacterID)->currencies.mainCurrency.Value(),
        3);
    player.Activate();
    player.Wait(0.2);
    player.TapScene();
    EXPECT_EQ(player.Character().playerCharacter.ID, second);
    // The first hero's 3 stay behind. The 1 is from the tap just made, which went to the second
    // hero's purse.
    EXPECT_EQ(player.Money(), 1);
}

} // namespace
} // namespace wickerlore::play
