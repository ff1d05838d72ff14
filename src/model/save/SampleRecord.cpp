/*
 * Builds a fixed player record in memory, with no input. Account-wide values are filled in first,
 * then two heroes are added through one helper, which starts from a new hero's state and overlays
 * the given progress. The result is returned by value, and each call makes its own hero states.
 */
#include "model/save/SampleRecord.h"

#include "model/tables/Data.h"

namespace wickerlore {
namespace {

// Shared by the notice and the last save, so both carry the same moment.
constexpr double lastPlayed = 1700000000;

struct Progress {
    double level = 0;
    double currency = 0;
    double tapLevel = 0;
    double incomeLevel = 0;
};

void AddCharacter(AppVars& appVars, const std::string& characterID, const std::string& name,
                  const Progress& progress) {
    // A card without a number counts as 1, so the products below keep the plain levels.
    const double characterNumber = Data::GetCard(characterID).characterNumber.value_or(1);

    CharacterVars vars = NewCharacterVars(characterID, name);
    vars.playerCharacter.level = progress.level;
    vars.currencies.mainCurrency.SetValue(progress.currency);
    // Adds to the starting statistic in step with the upgrade level stored below: level 6 for a
    // hero numbered 2 adds 12.
    vars.statistics.tap += progress.tapLevel * characterNumber;
    vars.statistics.income += progress.incomeLevel * characterNumber;
    vars.choiceUpgrades = {{ChoiceID(characterID, Scene::TapUpgrades, 1), progress.tapLevel},
                           {ChoiceID(characterID, Scene::IncomeUpgrades, 1), progress.incomeLevel}};
    vars.previousScene = Scene::TapUpgrades;
    appVars.characterVars.emplace(characterID, std::make_shared<CharacterVars>(std::move(vars)));
}

} // namespace

UserStructure SampleRecord() {
    UserStructure user;
    user.pelmora.uniqueDeviceCode = "7be04c19f3a6d852e0c7b94f1a3d6e20";

    AppVars& vars = user.appVars;
    vars.currentChapter = 19;
    vars.chapterExperience = 42;
    vars.gems = 37;
    for (const CardData& card : Data::Cards()) {
        // Reads the chapter set above, so that assignment must come before this loop.
        if (card.unlockChapter <= vars.currentChapter) {
            vars.cards.push_back(card.ID);
        }
    }
    // The table must list at least two playable characters, since neither index is checked.
    const auto& heroes = Data::PlayableCharacterIDs();
    AddCharacter(vars, heroes[0], "First Hero",
                 {.level = 14, .currency = 482150, .tapLevel = 45, .incomeLevel = 30});
    AddCharacter(vars, heroes[1], "Second Hero",
                 {.level = 3, .currency = 912, .tapLevel = 6, .incomeLevel = 2});
    vars.currentCharacterID = heroes[0];
    vars.notices = {{.ID = "notice_special-offer_ratings-request",
                     .type = "Special Offer",
                     .timestamp = lastPlayed,
                     .expiryInSeconds = 1209600}};
    vars.tutorialsCompleted = {"Game", "Risk Event"};
    vars.totalTimesAppOpened = 8;
    vars.totalTimeInWickerloreInSeconds = 5400;
    vars.lastSaveTimestamp = lastPlayed;
    return user;
}

} // namespace wickerlore
