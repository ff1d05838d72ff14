/*
 * Walks the data tables row by row and checks rules that span rows or tables: card order and
 * unlock chapters, the battles of each hero, the shape of password words. No game is started, so a
 * failure points at the tables or their lookup functions.
 */
#include "model/tables/Data.h"

#include "model/MusicPlaylists.h"
#include "model/tables/GameData.h"

#include <gmock/gmock.h>

#include <algorithm>

namespace wickerlore::Data {
namespace {

TEST(Data, EveryFifthChapterGrantsOneCardOfAnOpenExpansion) {
    int sortOrder = 0;
    for (const CardData& card : Cards()) {
        SCOPED_TRACE(card.ID);
        // The counter steps here and the checks below read the new value, so this one must stay
        // first. Cards 1 to 4 unlock at chapter 0, card 5 at 5 * (5 - 4) = 5 and card 60 at 5 * 56
        // = 280.
        EXPECT_EQ(card.sortOrder, ++sortOrder);
        EXPECT_EQ(card.unlockChapter, 5 * std::max(0, sortOrder - 4));
        EXPECT_GE(card.unlockChapter, ExpansionUnlockLevel(card.expansion));
        EXPECT_EQ(FindCard(card.ID), &card) << "ids are unique";
    }
    EXPECT_EQ(sortOrder, 60);
}

TEST(Data, EveryHeroHasSettingsMusicAndFiveBattles) {
    int characterNumber = 0;
    for (const std::string& hero : PlayableCharacterIDs()) {
        SCOPED_TRACE(hero);
        EXPECT_EQ(GetCard(hero).characterNumber, ++characterNumber);
        EXPECT_FALSE(GameData::GetGameSettings(hero).mainCurrency.empty());
        EXPECT_EQ(App::MusicPlaylist(hero).size(), 2U);

        std::vector<int> battles;
        for (const EnemyData& enemy : Enemies()) {
            if (enemy.forCharacterID == hero) {
                battles.push_back(enemy.battleOrder);
            }
        }
        // ElementsAre is ordered, so the table must also list a hero's enemies in battle order.
        EXPECT_THAT(battles, testing::ElementsAre(1, 2, 3, 4, 5));
    }
    EXPECT_EQ(characterNumber, 8);
}

TEST(Data, HoldsTheIdsThatTheGameNames) {
    EXPECT_TRUE(IsPlayableCharacter(defaultCharacterID));
    EXPECT_EQ(GetCard(narratorCardID).type, CardType::Character);
    EXPECT_FALSE(IsPlayableCharacter(narratorCardID));
    EXPECT_THAT(AlienIDs(), testing::AllOf(testing::SizeIs(9), testing::Contains(offerAlienID)));
}

TEST(Data, EveryGeneratedPasswordFitsThePasswordInput) {
    EXPECT_EQ(PasswordSafeWords().size(), 323U);
    for (const std::string_view word : PasswordSafeWords()) {
        EXPECT_THAT(std::string(word), testing::MatchesRegex("[A-Z][a-z-]{2,12}"));
    }
}

TEST(Data, NoDeviceModelIsFoundInsideAnother) {
    for (const DeviceModelInfo& model : IOSDeviceInfo()) {
        // Each ID contains itself, so a count of 1 means no other row holds it.
        const auto holdsIt = [&](const DeviceModelInfo& other) {
            return other.ID.find(model.ID) != std::string::npos;
        };
        EXPECT_EQ(std::ranges::count_if(IOSDeviceInfo(), holdsIt), 1) << model.ID;
    }
}

} // namespace
} // namespace wickerlore::Data
