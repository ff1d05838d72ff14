/*
 * Plays battles through a simulated player, from the challenge to its outcome, and checks the
 * prize, the level, the sounds and the pictures. A test usually builds a save with Fighter, opens
 * a challenge with Challenge or goes straight into the fight with Fight, then taps blows with
 * Strike or lets time pass so that the enemy strikes. A won, lost or bribed battle ends in a
 * pop-up that has to be answered by its text before ExpectGameGoesOn can confirm that ordinary
 * play is back.
 */
#include "core/App.h"
#include "core/InputLock.h"
#include "core/Translations.h"
#include "core/UFS.h"
#include "core/navigation/Navigation.h"
#include "core/navigation/Screens.h"
#include "engine/Engine.h"
#include "engine/display/DisplayObject.h"
#include "model/MusicPlaylists.h"
#include "support/play/Player.h"
#include "utils/Strings.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace wickerlore::play {
namespace {

using testing::AllOf;
using testing::Contains;
using testing::Ge;
using testing::Le;
using testing::Not;

constexpr const char* heroTrack = "up-and-about";
constexpr const char* battleTrack = "start-a-fight";

// Puts the hero straight into the battles scene, so Challenge can open the list at once. With the
// defaults, beating the easiest enemy shows as level 2, and there are no gems to pay a bribe.
UserStructure Fighter(double level = 1, double gems = 0) {
    UserStructure save = UndisturbedPlayer();
    Hero(save).currentScene = Scene::Battles;
    Hero(save).playerCharacter.level = level;
    save.appVars.gems = gems;
    return save;
}

// The difficulty is an index into the hero's battle lines, from 0 for the easiest to 4 for the
// hardest, and callers must stay within those five.
const EnemyTexts& Enemy(const Player& player, std::size_t difficulty = 0) {
    return App::EnemyText(App::SceneLines(player.Character().playerCharacter.ID, "Battles")[difficulty]);
}

// The game's text holds a placeholder where the pop-up shows the currency's name, so a line taken
// from Enemy has to pass through here before Choose can match it.
std::string Spoken(const std::string& line) {
    return Strings::str_replace("[mainCurrency]", "Money", line);
}

// Stops at the challenge pop-up with no answer given. The sounds heard so far are dropped at the
// end, so a later Heard tells only of what followed the challenge.
void Challenge(Player& player, std::size_t difficulty = 0) {
    player.TapOn("Open");
    player.ScrollTo(Enemy(player, difficulty).name);
    player.TapOn(Enemy(player, difficulty).name);
    std::ignore = player.Heard();
}

void Fight(Player& player, std::size_t difficulty = 0) {
    Challenge(player, difficulty);
    player.Choose(UFS::Out("battle_fight"));
}

// Each blow is one tap at the same spot in the scene. Zero times does nothing, which the test that
// reloads the main screen relies on.
void Strike(Player& player, int times) {
    for (int blow = 0; blow < times; ++blow) {
        player.Tap({160, 250});
    }
}

bool IsFighting(const Player& player) {
    return std::ranges::any_of(player.Look().items, [](const Item& item) { return item.label == "Give Up"; });
}

/// The scene, the HUD, the clock, taps and the top buttons are all back.
void ExpectGameGoesOn(Player& player) {
    // Experience grows by one a second while the game runs, so the two seconds waited below must
    // add exactly 2. A clock still paused by the battle would add nothing.
    const double experience = player.Vars().chapterExperience;
    player.Wait(2);
    // A pop-up that is still open fails here, so callers have to answer or dismiss the outcome
    // first. The assertion leaves only this helper; the calling test goes on.
    ASSERT_FALSE(player.Look().popUp) << player.Describe();
    EXPECT_EQ(App::FadeToBlackOverlay().Alpha(), 0);
    EXPECT_EQ(player.Vars().chapterExperience, experience + 2);
    EXPECT_TRUE(player.Sees("scenes/" + player.Character().playerCharacter.ID + "/4"));
    EXPECT_TRUE(player.Sees("icons/other/switch"));
    EXPECT_FALSE(player.Character().currentAction);

    // Input must work again: the battle list opens, the scene takes a tap and another screen can
    // be reached. The player is left on the milestones screen.
    player.TapOn("Open");
    EXPECT_TRUE(player.Sees("very easy"));
    player.TapScene();
    player.Open(ScreenName::Milestones);
}

/// The easiest battle's prize, and the tenth that its level adds.
const auto firstPrize = AllOf(Ge(11'000), Le(22'000));

TEST(Battle, IsWonByNinetyBlowsAndPaysMoneyAndALevel) {
    Player player(Fighter());
    Challenge(player);
    player.Wait(2);
    player.Snap("battle-challenge");
    player.Choose(UFS::Out("battle_fight"));
    EXPECT_THAT(player.Heard(), Contains(battleTrack));
    player.Wait(1.25);
    player.Snap("battle-start");
    EXPECT_TRUE(player.Sees("Tap To Attack"));
    EXPECT_FALSE(player.Sees("Open"));

    Strike(player, 50);
    player.Snap("battle-middle");
    // Each blow takes 100 of the enemy's 9,000 energy, so 50 + 39 = 89 blows leave 9,000 - 8,900 =
    // 100, and the next one wins.
    Strike(player, 39);
    player.Snap("battle-last-blow");
    EXPECT_TRUE(player.Sees(Enemy(player).name + "'s Energy: 100/9,000"));
    EXPECT_EQ(player.Money(), 0) << "blows earn nothing";
    Strike(player, 1);
    player.Wait(1.5);
    player.Snap("battle-won");
    // The sounds of the fight's start were read above, so the hero's track found here means that
    // the music has changed back.
    EXPECT_THAT(player.Heard(), AllOf(Contains("battle-won"), Contains(heroTrack)));
    player.Choose("You defeated");
    EXPECT_THAT(player.Money(), firstPrize);
    EXPECT_EQ(player.Character().playerCharacter.level, 2);
    player.Wait(0.9);
    player.Snap("battle-paid");
    ExpectGameGoesOn(player);
}

TEST(Battle, ItsPicturesReachTheGraphicsDeviceWhileTheChallengeIsRead) {
    Player player(Fighter());
    player.SetDrawing(true);
    Challenge(player);
    // The count is taken only once input is unlocked and another 1.5 seconds have passed, which
    // gives the battle's pictures time to be sent while the pop-up is open.
    player.WaitUntil([] { return !App::IsInputLocked(); });
    player.Wait(1.5);
    const auto uploaded = [] { return App::DisplayEngine().Stats().uploadedTextures; };
    const std::size_t before = uploaded();
    player.Choose(UFS::Out("battle_fight"));
    player.Wait(2);
    // Without the battle scene on screen an unchanged count would prove nothing, so the test stops
    // here if it is missing.
    ASSERT_TRUE(player.Sees("scenes/other/battle"));
    EXPECT_EQ(uploaded(), before) << "the fight's first frames sent a whole new texture";
}

TEST(Battle, IsLostToTenOfTheEnemysBlowsAndCostsNothing) {
    Player player(Fighter());
    Fight(player);
    // The first enemy blow lands between 2.1 and 2.4 seconds into the fight and takes 1,000 of the
    // hero's 10,000 energy.
    player.Wait(2.1);
    player.Snap("battle-swoop");
    EXPECT_TRUE(player.Sees("Energy: 10,000/10,000"));
    player.Wait(0.3);
    EXPECT_TRUE(player.Sees("Energy: 9,000/10,000"));
    // Further blows come every 1.75 seconds, so eight more take the hero from 9,000 to 1,000. The
    // tenth needs another 1.75 seconds, and the 1.5 added to it let the ending play.
    player.Wait(8 * 1.75);
    EXPECT_TRUE(player.Sees("Energy: 1,000/10,000"));
    player.Wait(1.75 + 1.5);
    player.Snap("battle-lost");
    EXPECT_THAT(player.Heard(), Contains("battle-lost"));
    player.Choose(Spoken(Enemy(player).winLine));
    EXPECT_EQ(player.Money(), 0);
    EXPECT_EQ(player.Character().playerCharacter.level, 1);
    ExpectGameGoesOn(player);
}

// Starting at level 19, the five levels of the prize must give 24. The win takes 150 + 149 = 299
// blows, split so that a picture can be taken midway.
TEST(Battle, TheHardestHasItsOwnMusicAndPaysFiveLevels) {
    Player player(Fighter(19));
    Fight(player, 4);
    EXPECT_THAT(player.Heard(), Contains("unstoppable-desire"));
    Strike(player, 150);
    player.Snap("battle-hardest");
    Strike(player, 149);
    player.Choose("+5 Levels");
    EXPECT_EQ(player.Character().playerCharacter.level, 24);
    ExpectGameGoesOn(player);
}

// Each hero gets a new player, but its five fights follow one another in the same game, so giving
// up one has to leave the list usable for the next.
TEST(Battle, EveryHeroCanMeetItsFiveEnemies) {
    for (const std::string& heroID : Data::PlayableCharacterIDs()) {
        UserStructure save = UndisturbedPlayer(230);
        save.appVars.currentCharacterID = heroID;
        Hero(save, heroID).currentScene = Scene::Battles;
        Hero(save, heroID).playerCharacter.level = 19;
        Player player(save);
        for (std::size_t difficulty = 0; difficulty < 5; ++difficulty) {
            Fight(player, difficulty);
            Strike(player, 1);
            EXPECT_THAT(player.Heard(),
                        Contains(testing::StartsWith(heroID == "ALow3pPsk" ? "gun-1" : "strike-")));
            player.Wait(3);
            player.Snap(fmt::format("enemy-{}-{}", heroID, difficulty));
            player.TapOn("Give Up");
            player.Wait(1.1);
            player.DismissAll();
        }
    }
}

TEST(Battle, GivingUpLosesItAndOnlyThatLeadsOut) {
    Player player(Fighter());
    Fight(player);
    // The shop must not open during a fight: the tap leaves the player on the game screen.
    player.TapOn("icons/medium/shop");
    EXPECT_EQ(player.Look().screen, "Game");
    player.TapOn("Give Up");
    player.Choose(Spoken(Enemy(player).winLine));
    EXPECT_EQ(player.Money(), 0);
    ExpectGameGoesOn(player);
}

TEST(Battle, CancellingLeavesInSilence) {
    Player player(Fighter());
    Challenge(player);
    player.Choose(UFS::Out("battle_cancel"));
    // The prefix covers the sounds of a battle won, lost or avoided. The fight's own track has a
    // different name and isn't part of this check.
    EXPECT_THAT(player.Heard(), Not(Contains(testing::StartsWith("battle-"))));
    ExpectGameGoesOn(player);
}

TEST(Battle, TwoGemsBribeTheEnemy) {
    Player player(Fighter(1, 2));
    Challenge(player);
    player.Choose(UFS::Out("battle_bribe"));
    player.Choose(UFS::Out("continue"));
    // The gems are read from the stored record, so the payment has to be saved and not just taken
    // in memory.
    EXPECT_EQ(player.Stored().appVars.gems, 0);
    EXPECT_THAT(player.Heard(), Contains("battle-avoided"));
    player.Choose("You distracted");
    EXPECT_THAT(player.Money(), firstPrize);
    ExpectGameGoesOn(player);
}

// The second enemy offers two levels to a hero who is one below the limit, so only one of them can
// be added.
TEST(Battle, ItsLevelsStopAtTheHighestLevel) {
    Player player(Fighter(App::maxCharacterLevel - 1, 2));
    Challenge(player, 1);
    player.Choose(UFS::Out("battle_bribe"));
    player.Choose(UFS::Out("continue"));
    player.Choose("+2 Levels");
    player.DismissAll();
    EXPECT_EQ(player.Character().playerCharacter.level, App::maxCharacterLevel);
}

TEST(Battle, ABribeThatIsTakenBackOrTooDearStartsTheFight) {
    for (const auto& [gems, answer] : {std::pair{2, "cancel"}, {1, "not_enough_gems"}}) {
        Player player(Fighter(1, gems));
        Challenge(player);
        player.Choose(UFS::Out("battle_bribe"));
        // In a running fight, ten seconds are enough for five enemy blows, at about 2.4, 4.2, 5.9,
        // 7.7 and 9.4 seconds. Full energy afterwards shows that the fight waits for the answer.
        player.Wait(10);
        player.Choose(UFS::Out(answer));
        EXPECT_TRUE(player.Sees("Energy: 10,000/10,000")) << "no blow lands behind a pop-up";
        EXPECT_EQ(player.Vars().gems, gems);
    }
}

TEST(Battle, AWatchedVideoDistractsTheEnemy) {
    Player player(Fighter());
    Challenge(player);
    player.Choose(UFS::Out("battle_distract"));
    player.WatchVideo();
    player.Choose("You distracted");
    EXPECT_THAT(player.Money(), firstPrize);
    ExpectGameGoesOn(player);
    player.Wait(2);
    // Nothing has read the sounds since the challenge opened, so this also rules out a battle
    // track that started briefly around the video.
    EXPECT_THAT(player.Heard(), AllOf(Contains(heroTrack), Not(Contains(battleTrack))));
}

TEST(Battle, AVideoLeftEarlyStartsTheFightWithItsMusic) {
    Player player(Fighter());
    Challenge(player);
    player.Choose(UFS::Out("battle_distract"));
    player.LeaveVideo();
    player.Wait(5);
    EXPECT_TRUE(IsFighting(player));
    EXPECT_THAT(player.Heard(), AllOf(Contains(battleTrack), Not(Contains(heroTrack))));
}

// On a device without advertising, the release build leaves the answer out. The debug build shows
// it, and confirming that no video is available leads into the fight.
TEST(Battle, WithoutAdsOnlyADebugBuildOffersTheDistractionAndThenFights) {
    for (const std::string mode : {"Release", "Debug"}) {
        Player player(Fighter(), {.device = {.hasAdvertising = false}, .mode = mode});
        Challenge(player);
        ASSERT_EQ(player.Sees(UFS::Out("battle_distract")), mode == "Debug");
        if (mode == "Debug") {
            player.Choose(UFS::Out("battle_distract"));
            player.Choose(UFS::Out("ads_unavailable_for_device"));
            EXPECT_TRUE(IsFighting(player));
        }
    }
}

TEST(Battle, AVideoForGemsInTheMiddleOfItPausesItAndKeepsItsMusic) {
    Player player(Fighter());
    Fight(player);
    player.TapOn("icons/small/single-gem");
    player.Choose(UFS::Out("yes_please"));
    // Dropping the sounds here means that the battle track has to be heard anew after the video,
    // not merely remembered from the start of the fight.
    std::ignore = player.Heard();
    player.WatchVideo();
    player.Wait(5);
    player.Choose(UFS::Out("continue"));
    EXPECT_TRUE(player.Sees("Energy: 10,000/10,000"));
    EXPECT_THAT(player.Heard(), AllOf(Contains(battleTrack), Not(Contains(heroTrack))));
}

TEST(Battle, GoingToTheBackgroundLosesTheFightButNotTheChallenge) {
    Player player(Fighter());
    Challenge(player);
    // The first trip to the background happens with the challenge still unanswered, and the same
    // pop-up must be there to accept the fight afterwards.
    player.Deactivate();
    player.Activate();
    player.Choose(UFS::Out("battle_fight"));
    // Eighty blows are ten short of a win, so leaving now counts as a loss. The stored record must
    // already be free of the battle while the game is in the background.
    Strike(player, 80);
    player.Deactivate();
    UserStructure stored = player.Stored();
    EXPECT_FALSE(Hero(stored).currentAction);
    player.Wait(5);
    player.Activate();
    player.Choose(Spoken(Enemy(player).winLine));
    EXPECT_EQ(player.Money(), 0);
    ExpectGameGoesOn(player);
}

// Here the ninetieth blow has landed before the game is left, so the battle counts as won and the
// prize is still paid on return.
TEST(Battle, AWinSurvivesGoingToTheBackgroundBeforeItIsPaid) {
    Player player(Fighter());
    Fight(player);
    Strike(player, 90);
    player.Deactivate();
    player.Activate();
    player.Choose("You defeated");
    EXPECT_THAT(player.Money(), firstPrize);
}

TEST(Battle, ClosingTheGameInTheFightForgetsIt) {
    Player player(Fighter());
    Fight(player);
    // No pop-up is answered after the restart, because the forgotten fight must not leave one
    // behind.
    player.ComeBackAfter(5);
    ExpectGameGoesOn(player);
}

TEST(Battle, ANewMainScreenAtAnyMomentOfItEndsItCleanly) {
    // No blows means the challenge is still open, 40 is the middle of a fight and 90 is a win.
    // With two delays each, this makes six moments.
    for (const int blows : {0, 40, 90}) {
        for (const double seconds : {0.2, 1.5}) {
            SCOPED_TRACE(fmt::format("{} blows, {} s", blows, seconds));
            Player player(Fighter());
            blows == 0 ? Challenge(player) : Fight(player);
            Strike(player, blows);
            player.Wait(seconds);
            App::ReloadMain();
            player.WaitForMain();
            player.DismissAll();
            ExpectGameGoesOn(player);
        }
    }
}

TEST(Battle, ThePrizeStaysANumberBeyondTheHundredthTitle) {
    UserStructure save = Fighter(1, 2);
    // The prize grows with the titles reached. With 150 of them it is about firstPrize times
    // 1e300, so 22,000 becomes 2.2e304, still below the largest double of about 1.8e308.
    for (int title = 1; title <= 150; ++title) {
        Hero(save).XAiresReached.Insert(title);
    }
    Player player(save);
    Challenge(player);
    EXPECT_TRUE(player.Sees("Centillion Money"));
    player.Choose(UFS::Out("battle_bribe"));
    player.Choose(UFS::Out("continue"));
    player.DismissAll();
    EXPECT_THAT(player.Money(), AllOf(Ge(1e304), Le(2.21e304)));
    EXPECT_EQ(player.Vars().timesReachedCurrencyLimit, 0);
}

} // namespace
} // namespace wickerlore::play
