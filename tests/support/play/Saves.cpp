/*
 * Builds save records by layering: the returning player is the base, the undisturbed player adds a
 * hero without risk, and the largest game fills that record up to its caps. The hand-edited text
 * takes another way, through the serializer into JSON, because a number spelled as a string does
 * not fit the typed record. Heroes are made on first use by `Hero`, which the other builders rely
 * on.
 */
#include "support/play/Saves.h"

#include "model/formulas/Prices.h"
#include "model/formulas/Treasures.h"
#include "model/save/SaveText.h"

#include <nlohmann/json.hpp>

#include <limits>

namespace wickerlore::play {
namespace {

/// The choices that each hero's upgrade scenes list.
constexpr std::pair<Scene, std::size_t> upgradeScenes[]{
    {Scene::TapUpgrades, 12}, {Scene::IncomeUpgrades, 12}, {Scene::OtherUpgrades, 3}};

/// The highest offset below the top, where ten to the power 3,000,000 leads the digit group of the last
/// title kept, one short of "Infinitillionaire".
constexpr double highestOffset = 2'999'718;
// Read with the offset above, 9.99e284 is 999e282, and 2,999,718 + 282 = 3,000,000, so the balance
// is 999 times ten to the power 3,000,000.
constexpr double lastTitleValue = 9.99e284;

// Writes an entry for every listed position, even one without a template or an upgrade. The keys
// contain the hero's current location, so that must be set before the call.
void TakeEveryUpgrade(CharacterVars& hero) {
    for (const auto& [scene, count] : upgradeScenes) {
        for (std::size_t position = 1; position <= count; ++position) {
            const auto choice = Prices::GetChoiceTemplate(scene, position);
            const auto upgrade = choice ? GameData::GetChoiceStructure(*choice).upgrade : std::nullopt;
            const double cap = upgrade ? upgrade->maxLevel : 0;
            // A cap of 0 means that there is none: a cap of 25 stores 25, a cap of 0 the largest
            // double.
            hero.choiceUpgrades[ChoiceID(hero.currentLocation, scene, position)] =
                cap > 0 ? cap : std::numeric_limits<double>::max();
        }
    }
}

} // namespace

// Adds no hero; callers that need one in the record call `Hero` afterwards.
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
    // The notices count from the start of play and last a year, 31,536,000 seconds, so a scenario
    // that moves the clock further than that outlives them.
    for (const char* offer : {"sign-up", "ratings-request"}) {
        appVars.notices.push_back({.ID = std::string("notice_special-offer_") + offer,
                                   .type = "Special Offer",
                                   .timestamp = startOfPlay,
                                   .expiryInSeconds = year});
    }
    // The bound is inclusive: at chapter 3, a card that unlocks at 3 is owned and one that unlocks
    // at 4 is not.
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
    // Risk is kept per hero, so this also puts the first hero into the record.
    Hero(save).statistics.risk = 0;
    return save;
}

UserStructure LargestGame() {
    UserStructure save = UndisturbedPlayer(App::maxChapter);
    AppVars& vars = save.appVars;
    // The base record already holds the cards due by the last chapter. Without the clearing, the
    // loop below would add those a second time.
    vars.cards.clear();
    for (const CardData& card : Data::Cards()) {
        vars.cards.push_back(card.ID);
    }
    // The first element fixes the pair type for the braces after it, and the list keeps both sets
    // of treasures alive while the loop runs.
    for (const auto& [screen, treasures] :
         {std::pair{"Treasure Shop", Treasures::ShopTreasures()}, {"Book Of Brells", Treasures::Spells()}}) {
        for (const Treasure& treasure : treasures) {
            vars.choiceUpgrades[screen][treasure.ID] = treasure.maxLevel;
        }
    }
    vars.highestMilestoneReached = ReachedTitles::lastKept;
    for (const std::string& characterID : Data::PlayableCharacterIDs()) {
        CharacterVars& hero = Hero(save, characterID);
        hero.playerCharacter.level = App::maxCharacterLevel;
        hero.currencies.mainCurrency =
            OffsetNumber::Restore({.baseValue = lastTitleValue, .offset = highestOffset});
        for (double title = 1; title <= ReachedTitles::lastKept; ++title) {
            hero.XAiresReached.Insert(title);
        }
        hero.previousXAireNumberIndex = ReachedTitles::lastKept;
        TakeEveryUpgrade(hero);
    }
    return save;
}

std::string HandEdited(const UserStructure& save) {
    // Works on a copy, so that a hero added here does not show up in the caller's record.
    UserStructure withHero = save;
    // The first hero must exist before serializing. The JSON lookups below create absent keys
    // silently, and would otherwise leave a hero made of nothing but the edited fields.
    Hero(withHero);
    nlohmann::json text = nlohmann::json::parse(UserData::SerializeUserData(withHero));
    nlohmann::json& appVars = text["appVars"];
    appVars["gems"] = -40;
    appVars["magicScrolls"] = -3;
    appVars["prisonTime"] = -86400;
    appVars["totalTimesAppOpened"] = "7";
    // Chapter 1 becomes 1.5, and a timestamp of 1,700,000,000 gains 0.75. Both fractions are exact
    // in a double.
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
    // The lookup inserts a null pointer for an unknown ID, which the branch below fills. A later
    // call with the same ID finds that state again and resets nothing.
    std::shared_ptr<CharacterVars>& vars = save.appVars.characterVars[std::string(characterID)];
    if (!vars) {
        vars = std::make_shared<CharacterVars>(NewCharacterVars(characterID, "Our Hero"));
    }
    return *vars;
}

} // namespace wickerlore::play
