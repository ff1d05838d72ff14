/*
 * Plays records of extreme size through a save and a restart, and checks both the size of the
 * stored text and what comes back from it. The first test starts from the largest game, the second
 * from a text that lists its titles one by one. Both quit before they read the storage, then
 * restart and wait for the main screen before they look at the variables again.
 */
#include "model/save/SaveText.h"
#include "support/play/Player.h"
#include "utils/WordNumbers.h"

#include <gmock/gmock.h>
#include <nlohmann/json.hpp>

namespace wickerlore::play {
namespace {

constexpr std::size_t megabyte = 1'000'000;

std::string StoredText(Player& player) {
    return player.Device().Get().storage.Open("SaveData")->Get("user")->bytes;
}

TEST(LongGame, TheLargestRecordThatPlayMakesStaysUnderAMegabyteAndComesBackWhole) {
    const UserStructure largest = LargestGame();
    Player player(largest);
    player.Quit();
    EXPECT_LT(StoredText(player).size(), megabyte);

    player.Restart();
    player.WaitForMain();
    const AppVars& vars = player.Vars();
    EXPECT_EQ(vars.cards, largest.appVars.cards);
    EXPECT_EQ(vars.choiceUpgrades, largest.appVars.choiceUpgrades);
    for (const std::string& characterID : Data::PlayableCharacterIDs()) {
        // A missing hero ends the test here, before the pointer is used.
        ASSERT_NE(vars.FindCharacterVars(characterID), nullptr) << characterID;
        const CharacterVars& hero = *vars.FindCharacterVars(characterID);
        const CharacterVars& saved = *largest.appVars.FindCharacterVars(characterID);
        EXPECT_EQ(hero.XAiresReached.Count(), 999'999) << characterID;
        EXPECT_EQ(hero.XAiresReached, saved.XAiresReached);
        EXPECT_EQ(hero.choiceUpgrades, saved.choiceUpgrades);
        EXPECT_EQ(hero.currencies.mainCurrency, saved.currencies.mainCurrency);
    }
}

TEST(LongGame, TitlesListedByNameAreAllKeptAndStoredSmall) {
    // A thousand currency limits.
    constexpr double titles = 101'999;
    UserStructure save = UndisturbedPlayer();
    CharacterVars& hero = Hero(save);
    // Title n goes with the power 3n + 3, so the last one, 101,999, goes with 306,000, the offset
    // given to the currency here.
    hero.currencies.mainCurrency = OffsetNumber::Restore({.baseValue = 1, .offset = 306'000});
    hero.previousXAireNumberIndex = titles;
    save.appVars.highestMilestoneReached = titles;
    nlohmann::json text = nlohmann::json::parse(UserData::SerializeUserData(save));
    nlohmann::json& names = text["appVars"]["characterVars"][Data::defaultCharacterID]["XAiresReached"];
    for (double index = 1; index <= titles; ++index) {
        names.push_back(*WordNumbers::getXAire(1, 3 * index + 3));
    }
    const std::string listed = text.dump();

    Player player({.saveText = listed});
    EXPECT_EQ(player.Character().XAiresReached.Count(), titles);
    player.Quit();
    // The list must shrink more than a hundredfold, which the single range checked below makes
    // possible.
    EXPECT_LT(StoredText(player).size() * 100, listed.size());

    player.Restart();
    player.WaitForMain();
    EXPECT_THAT(player.Character().XAiresReached.Ranges(),
                testing::ElementsAre(ReachedTitles::Range{.first = 1, .last = titles}));
}

} // namespace
} // namespace wickerlore::play
