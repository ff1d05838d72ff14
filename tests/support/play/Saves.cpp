#include "support/play/Saves.h"

#include "model/save/SaveText.h"

#include <nlohmann/json.hpp>

namespace wickerlore::play {

UserStructure ReturningPlayer(double chapter) {
    constexpr double year = 365 * 24 * 60 * 60;
    UserStructure save;
    save.pelmora.uniqueDeviceCode = std::string(32, 'a');
    AppVars& appVars = save.appVars;
    appVars.currentChapter = chapter;
    appVars.totalTimesAppOpened = 1;
    appVars.lastSaveTimestamp = startOfPlay;
    appVars.tutorialsCompleted = {"Game",          "Risk Event",     "Card Collection", "Milestones",
                                  "Treasure Shop", "Book Of Brells", "More Options",    "Prison"};
    for (const char* offer : {"sign-up", "ratings-request"}) {
        appVars.notices.push_back({.ID = std::string("notice_special-offer_") + offer,
                                   .type = "Special Offer",
                                   .timestamp = startOfPlay,
                                   .expiryInSeconds = year});
    }
    for (const CardData& card : Data::Cards()) {
        if (card.unlockChapter <= chapter) {
            appVars.cards.push_back(card.ID);
        }
    }
    if (chapter >= Data::ExpansionUnlockLevel(Expansion::ZadizivozUzerizarava)) {
        appVars.expansionsUnlocked.push_back(Expansion::ZadizivozUzerizarava);
    }
    return save;
}

UserStructure UndisturbedPlayer(double chapter) {
    UserStructure save = ReturningPlayer(chapter);
    save.appVars.lastRateUsRequestTimestamp = startOfPlay;
    Hero(save).statistics.risk = 0;
    return save;
}

std::string HandEdited(const UserStructure& save) {
    UserStructure withHero = save;
    Hero(withHero);
    nlohmann::json text = nlohmann::json::parse(UserData::SerializeUserData(withHero));
    nlohmann::json& appVars = text["appVars"];
    appVars["gems"] = -40;
    appVars["magicScrolls"] = -3;
    appVars["prisonTime"] = -86400;
    appVars["totalTimesAppOpened"] = "7";
    appVars["currentChapter"] = appVars["currentChapter"].get<double>() + 0.5;
    appVars["lastSaveTimestamp"] = appVars["lastSaveTimestamp"].get<double>() + 0.75;
    nlohmann::json& hero = appVars["characterVars"][Data::defaultCharacterID];
    hero["playerCharacter"]["_level"] = 0;
    hero["multiBuy"] = -100;
    hero["statistics"]["Income"] = "12";
    hero["choiceUpgrades"][ChoiceID(Data::defaultCharacterID, Scene::OtherUpgrades, 3)] = 1e9;
    hero["currencies"]["Main Currency"]["_baseValue"] = -5e300;
    hero["currencies"]["Main Currency"]["_offset"] = 2999718;
    return text.dump();
}

CharacterVars& Hero(UserStructure& save, std::string_view characterID) {
    std::shared_ptr<CharacterVars>& vars = save.appVars.characterVars[std::string(characterID)];
    if (!vars) {
        vars = std::make_shared<CharacterVars>(NewCharacterVars(characterID, "Our Hero"));
    }
    return *vars;
}

} // namespace wickerlore::play
