/*
 * Drives the test console, a menu behind an unmarked spot in the corner that changes the record in
 * ways normal play would take long to reach. The Console fixture holds a running game in Debug
 * mode, and Run opens the menu and picks rows by parts of their labels. Each test then checks the
 * record, the screen or the files that the rows changed. Several rows are switches or change what
 * is already there, so the order of the calls within a test matters.
 */
#include "core/Translations.h"
#include "core/UFS.h"
#include "platform/Device.h"
#include "support/play/Player.h"

#include <gmock/gmock.h>

#include <limits>

namespace wickerlore::play {
namespace {

using testing::AllOf;
using testing::Ge;
using testing::Le;

constexpr engine::Point hiddenIcon{15, 15};

// Every test gets a fresh game at chapter 5, so switches and money from one test do not reach the
// next.
class Console : public testing::Test {
protected:
    // Open pop-ups are dismissed first, as they would take the tap meant for the icon. Rows are
    // chosen in order, so a submenu comes before its entry, as in "Test Currency", "Gain 1
    // Billion".
    void Run(std::initializer_list<std::string_view> rows) {
        player.DismissAll();
        player.Tap(hiddenIcon);
        for (const std::string_view row : rows) {
            player.Choose(row);
        }
    }

    // The amount is the value times ten to the power of the offset: a value of 1 at offset 306 is
    // 1e306.
    [[nodiscard]] const OffsetNumber& Currency() const { return player.Character().currencies.mainCurrency; }

    Player player{UndisturbedPlayer(5), {.mode = "Debug"}};
};

TEST(ConsoleIcon, ExistsInEveryModeButRelease) {
    for (const std::string mode : {"Release", "Test"}) {
        Player player(UndisturbedPlayer(), {.mode = mode});
        player.Tap(hiddenIcon);
        player.Wait(0.5);
        player.Snap("console");
        EXPECT_EQ(player.Sees("Test Console"), mode != "Release");
        // In Release the tap falls through to the scene and earns 1. In Test mode it opens the
        // console and earns nothing.
        EXPECT_EQ(player.Money(), mode == "Release" ? 1 : 0) << "a player's tap there is a tap on the scene";
    }
}

TEST_F(Console, MovesTheChapter) {
    // The first row adds to the starting chapter, 5 + 10 = 15, so it has to come before the two
    // that set a fixed chapter.
    for (const auto& [row, chapter] :
         {std::pair{"Gain 10 Chapters", 15}, {"Set chapter to 180", 180}, {"Set chapter to 300", 300}}) {
        Run({row});
        player.WaitFor("popups/chest", 1.1);
        EXPECT_EQ(player.Vars().currentChapter, chapter);
    }
}

TEST_F(Console, SetsEachMultiplierAndNoOther) {
    constexpr double largest = std::numeric_limits<double>::max();
    Run({"Set Chapter Progress Multiplier"});
    Run({"Set Character Level Multiplier"});
    EXPECT_EQ(player.Vars().globalChapterMultiplier, 100'000);
    EXPECT_EQ(player.Vars().globalCharacterLevelMultiplier, 10);
    Run({"Test Currency", "Set Global Tap Multiplier"});
    EXPECT_EQ(player.Character().multipliers.tap, 1'151'000'000);
    Run({"Test Currency", "Set Income Multiplier To MAX"});
    Run({"Test Currency", "Set Tap Multiplier To MAX"});
    EXPECT_EQ(player.Character().multipliers.income, largest);
    EXPECT_EQ(player.Character().multipliers.tap, largest);
    player.Snap("console-max");
    player.TapScene();
    // A tap multiplied by the largest double, about 1.8e308, passes 1e306, so the money moves on
    // to the next scale.
    EXPECT_EQ(Currency().Offset(), 306);
}

TEST_F(Console, GivesLevelsGemsScrollsAndMoney) {
    Run({"Gain 10 Character Levels"});
    Run({"+10,000 Gems"});
    Run({"+10,000 Magic Scrolls"});
    EXPECT_EQ(player.Character().playerCharacter.level, 11);
    EXPECT_EQ(player.Stored().appVars.gems, 10'000);
    EXPECT_EQ(player.Stored().appVars.magicScrolls, 10'000);

    // Opens the submenu without choosing from it, so that it can be pictured first.
    Run({"Test Currency"});
    player.Snap("console-currency");
    player.Choose("Gain 100,000");
    // The label shows the present state, so choosing "On" switches the pop-ups off. The row can
    // then be found as "Off", which the last line uses to switch them back.
    Run({"pop-ups: On"});
    Run({"Test Currency", "Gain 1 Billion"});
    EXPECT_EQ(player.Money(), 1'000'100'000);
    EXPECT_FALSE(player.Look().popUp) << "the title is silenced";

    Run({"Test Currency", "Multiply Currency"});
    player.Wait(65);
    // The 1,000,100,000 has grown by a factor of 1e180. The check allows a small error because
    // doubles round at this size.
    EXPECT_NEAR(player.Money() / 1e189, 1.0001, 1e-9);
    Run({"pop-ups: Off"});
}

TEST_F(Console, MakesPurchasesFreeUntilItIsSwitchedBack) {
    const std::string upgrade = App::SceneLines(Data::defaultCharacterID, "Tap Upgrades").front();
    player.TapOn("Open");
    // The label tells the state before the tap. The first pass makes purchases free and the
    // upgrade raises the tap value to 2. The second restores prices, and the hero cannot pay, so
    // it stays 2.
    for (const char* row : {"(will show price): false", "(will show price): true"}) {
        Run({row});
        player.TapOn(upgrade);
        EXPECT_EQ(player.Character().statistics.tap, 2);
    }
}

TEST_F(Console, JumpsToTheTopOfTheRange) {
    Run({"Jump to Novenonagintanongentillinovenonagintanongentillionaire"});
    // The offset is 2,999,697, one whole scale of 306 below 3,000,003, the power of ten at which
    // Infinitillion begins.
    EXPECT_EQ(Currency().Offset(), 3'000'003 - 306);
    player.DismissAll();
    // The jump brings a battle, which has to be given up before the title can appear.
    player.TapOn("Give Up");
    player.Choose("replaced your old upgrades");
    player.WaitFor("Novenonagintanongentillinovenonagintanongentillionaire");
    player.Wait(1.5);
    player.Snap("longest-title");
    player.DismissAll();
    player.TapOn("Open");
    player.Snap("longest-numbers");

    Run({"Jump to Infinitillion"});
    player.DismissAll();
    player.TapOn("Give Up");
    player.Choose("replaced your old upgrades");
    player.WaitFor("Infinitillionaire");
    EXPECT_EQ(player.Vars().timesReachedInfinitillion, 1);
}

TEST_F(Console, RandomizesTheRecord) {
    Run({"Randomize for Screenshots"});
    // Chapter and level are drawn at random, so their ranges are checked, while gems and scrolls
    // are fixed.
    EXPECT_THAT(player.Vars().currentChapter, AllOf(Ge(300), Le(600)));
    EXPECT_THAT(player.Character().playerCharacter.level, AllOf(Ge(2), Le(201)));
    EXPECT_EQ(player.Vars().gems, 350);
    EXPECT_EQ(player.Vars().magicScrolls, 75);
    EXPECT_GE(player.Money(), 1e13);
}

TEST_F(Console, StartsABattleAgainstEveryAlien) {
    for (const std::string& alienID : Data::AlienIDs()) {
        Run({"Test Battles: Aliens"});
        player.Snap("console-aliens");
        player.Choose(App::EnemyText(alienID).name + " (Impossible)");
        player.DismissAll();
        EXPECT_TRUE(player.Sees("enemies/" + alienID));
        // Giving up returns to the game, where the console can be opened for the next alien.
        player.TapOn("Give Up");
        player.Choose("replaced your old upgrades");
    }
}

TEST_F(Console, ListsNumberNamesCapturesTheCardsAndSavesTheSampleRecord) {
    Run({"Test Currency", "Show word numbers list"});
    player.Snap("console-words");
    EXPECT_THAT(player.Device().Get().clipboard.Text(), testing::HasSubstr("illion"));

    Run({"Capture All Cards"});
    player.Wait(1);
    const std::filesystem::directory_iterator pictures(player.Device().DataFolder() /
                                                       "desktop/wickerlore-cards");
    // Counting uses up the directory iterator, so it can be done once. One picture is expected for
    // each card.
    EXPECT_EQ(std::distance(begin(pictures), end(pictures)), Data::Cards().size());

    Run({"Save Bogus Data"});
    // The sample record goes to storage, so the game has to start again before it shows.
    player.ComeBackAfter(5);
    EXPECT_NE(player.Vars().currentChapter, 5);
}

} // namespace
} // namespace wickerlore::play
