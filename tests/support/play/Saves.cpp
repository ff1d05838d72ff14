#include "support/play/Saves.h"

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

CharacterVars& Hero(UserStructure& save, std::string_view characterID) {
    std::shared_ptr<CharacterVars>& vars = save.appVars.characterVars[std::string(characterID)];
    if (!vars) {
        vars = std::make_shared<CharacterVars>(NewCharacterVars(characterID, "Our Hero"));
    }
    return *vars;
}

} // namespace wickerlore::play
