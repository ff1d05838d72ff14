/*
 * Checks the rules behind the side screens: what treasures add to the game's variables, what a
 * reset pays, what a prison stay costs and which cards the portrait row shows. The tests of
 * treasures and resets build an AppVars by hand, where owning a card and having played its
 * character are separate facts: the first is an entry in cards, the second one in characterVars.
 * Play makes the second without the first.
 */
#include "model/formulas/CardRules.h"
#include "model/formulas/Fines.h"
#include "model/formulas/Reset.h"
#include "model/formulas/Treasures.h"
#include "model/save/UserStructure.h"

#include <gtest/gtest.h>

namespace wickerlore {
namespace {

// Replaces whatever the character had with fresh variables, so later changes to them must come
// after this call.
void Play(AppVars& appVars, const std::string& characterID, double level) {
    appVars.characterVars[characterID] = std::make_shared<CharacterVars>(NewCharacterVars(characterID));
    appVars.characterVars[characterID]->playerCharacter.level = level;
}

TEST(Treasures, EverythingBoughtToItsLimitAddsUp) {
    AppVars appVars;
    for (const auto treasures : {Treasures::ShopTreasures(), Treasures::Spells()}) {
        for (const Treasure& treasure : treasures) {
            for (int level = 0; level < treasure.maxLevel; ++level) {
                treasure.apply(appVars);
            }
        }
    }
    // Gains are added up and not multiplied: 50000000 + 100000000 = 150000000.
    EXPECT_EQ(appVars.globalTapMultiplier, 1000 * 50000 + 10000 * 10000);
    EXPECT_EQ(appVars.globalIncomeMultiplier, 1000 * 50000 + 10000 * 10000);
    EXPECT_EQ(appVars.globalRiskReduction, 100);
    EXPECT_EQ(appVars.globalCharacterLevelMultiplier, 10);
    EXPECT_EQ(appVars.globalChapterMultiplier, 20000);
    EXPECT_EQ(appVars.milestoneMultiplierMultiplier, 2);
}

TEST(Treasures, TimeWarpsReachOnlyCharactersWhoWerePlayed) {
    AppVars appVars;
    appVars.cards = Data::PlayableCharacterIDs();
    Play(appVars, appVars.cards[0], 1);
    Play(appVars, appVars.cards[1], 1);
    // This needs the Play above: for a character without an entry, operator[] would insert a null
    // pointer.
    appVars.characterVars[appVars.cards[1]]->unclaimedIdleTime = 5;
    for (const Treasure& treasure : Treasures::ShopTreasures()) {
        treasure.apply(appVars);
    }
    // Every playable card is owned but two characters were played, so a treasure must not create
    // entries for the others.
    EXPECT_EQ(appVars.characterVars.size(), 2U);
    EXPECT_EQ(appVars.characterVars[appVars.cards[0]]->unclaimedIdleTime, 604800 + 2592000);
    // The warps add to the time already waiting: 5 + 604800 + 2592000 = 3196805.
    EXPECT_EQ(appVars.characterVars[appVars.cards[1]]->unclaimedIdleTime, 604800 + 2592000 + 5);
}

TEST(Reset, PaysForTheLevelsOfOwnedPlayableCharacters) {
    constexpr double neverPlayed = -1;
    const struct {
        std::vector<double> levels;
        ResetTerms terms;
    } cases[] = {
        {{}, {0, 0, 0, 0}},
        {{0}, {1, 10, 0, 0}},
        {{9}, {9, 10, 8, 12}},
        {{10}, {10, 10, 9, 14}},
        {{25, neverPlayed}, {26, 20, 24, 36}},
    };
    // An owned character counts with at least level 1, played or not, so 25 and an unplayed one
    // make 26. Each owned card asks for 10 levels. The scrolls are the combined level less one per
    // card, 26 - 2 = 24, and the ultra scrolls one and a half times that, where 13.5 becomes 14.
    for (const auto& [levels, expected] : cases) {
        SCOPED_TRACE(testing::PrintToString(levels));
        AppVars appVars;
        // Neither the narrator's card nor a character whose card is not owned counts.
        appVars.cards = {Data::narratorCardID};
        Play(appVars, Data::PlayableCharacterIDs().back(), 500);
        for (std::size_t i = 0; i < levels.size(); ++i) {
            appVars.cards.push_back(Data::PlayableCharacterIDs()[i]);
            // The card is owned but characterVars gets no entry, which is what an unplayed
            // character looks like.
            if (levels[i] != neverPlayed) {
                Play(appVars, appVars.cards.back(), levels[i]);
            }
        }
        const ResetTerms terms = Reset::GetResetTerms(appVars);
        EXPECT_EQ(terms.combinedLevel, expected.combinedLevel);
        EXPECT_EQ(terms.requirement, expected.requirement);
        EXPECT_EQ(terms.magicScrolls, expected.magicScrolls);
        EXPECT_EQ(terms.ultraMagicScrolls, expected.ultraMagicScrolls);
    }
}

TEST(Fines, AGemForEveryTenMinutesWithinLimits) {
    // The seconds are divided by 600 and rounded, then held between 1 and 100: 899 gives 1.498 and
    // so 1, 900 gives 1.5 and so 2, and 59700 gives 99.5 and so 100.
    const std::pair<double, double> cases[] = {{0, 1},   {30, 1},     {299, 1},     {899, 1},
                                               {900, 2}, {59699, 99}, {59700, 100}, {1e9, 100}};
    for (const auto& [seconds, fine] : cases) {
        EXPECT_EQ(Fines::GetPrisonFine(seconds), fine) << seconds;
    }
}

TEST(CardRules, ThePortraitWindowIsCutAtTheEndsAndCrossesExpansions) {
    const auto cards = Data::Cards();
    // The window reaches four cards to either side. Card 30 gives 26 to 34, which is nine, while
    // card 2 has two before it and gives seven. An unknown or empty ID counts as the first card.
    // The starts depend on the card table, so cards added to it can move them.
    const struct {
        std::string centred;
        std::size_t start;
        std::size_t count;
    } cases[] = {
        {"", 0, 5},
        {"no such card", 0, 5},
        {cards[2].ID, 0, 7},
        {cards[30].ID, 26, 9},
        {CardRules::FirstCardOf(Expansion::ZadizivozUzerizarava).ID, 36, 9},
        {cards.back().ID, 55, 5},
    };
    for (const auto& [centred, start, count] : cases) {
        const auto window = CardRules::GetDisplayedCards(centred);
        EXPECT_EQ(window.front().ID, cards[start].ID) << centred;
        EXPECT_EQ(window.size(), count) << centred;
    }
}

} // namespace
} // namespace wickerlore
