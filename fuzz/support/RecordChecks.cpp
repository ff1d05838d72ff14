#include "support/RecordChecks.h"

#include "model/save/SaveText.h"
#include "model/tables/Data.h"
#include "support/Fuzzing.h"

namespace fuzz {
namespace {

using namespace wickerlore;

void CheckCharacter(const std::string& characterID, const CharacterVars& vars) {
    Require(Data::IsPlayableCharacter(characterID) && vars.playerCharacter.ID == characterID,
            "a character state belongs to a playable character");
    Require(vars.currentScene || vars.previousScene, "a character has a scene to show");

    const OffsetNumber& money = vars.currencies.mainCurrency;
    Require(!WordNumbers::getWordNumbers(money).empty(), "a balance can be put into words");
    std::ignore = WordNumbers::getXAire(money);
}

void CheckGameState(const AppVars& vars) {
    Require(vars.currentChapter >= 1 && vars.currentChapter <= App::maxChapter, "the chapter exists");
    Require(Data::FindLocale(vars.locale) != nullptr, "the locale exists");
    Require(vars.currentCharacterID.empty() || Data::IsPlayableCharacter(vars.currentCharacterID),
            "the current character can be played");
    for (const std::string& cardID : vars.cards) {
        Require(Data::FindCard(cardID) != nullptr, "every owned card exists");
    }
    for (const auto& [characterID, state] : vars.characterVars) {
        CheckCharacter(characterID, *state);
    }
}

} // namespace

void CheckAcceptedRecord(const UserStructure& user) {
    CheckGameState(user.appVars);

    const std::string saved = UserData::SerializeUserData(user);
    const auto loaded = UserData::DeserializeUserData(saved);
    Require(loaded.has_value(), "what the game saves, it can load");
    Require(UserData::SerializeUserData(*loaded) == saved, "saving and loading changes nothing");
}

} // namespace fuzz
