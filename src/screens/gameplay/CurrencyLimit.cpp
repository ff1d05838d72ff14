/*
 * Restarts a character's progress when the main currency passes a limit. Both entry points open a
 * pop-up, then end in `MainCurrencyLimitFinalize`, which resets statistics and upgrades, refreshes
 * the display and saves. The ordinary limit leaves the currencies alone and leads to a battle; the
 * maximum one clears them as well and pays gems.
 */
#include "screens/gameplay/CurrencyLimit.h"

#include "core/App.h"
#include "core/Sounds.h"
#include "core/UFS.h"
#include "model/tables/Data.h"
#include "player/Grants.h"
#include "player/UserData.h"
#include "screens/gameplay/Earning.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/Upgrades.h"
#include "screens/gameplay/battle/Battle.h"
#include "screens/gameplay/hud/Hud.h"
#include "ui/popups/PortraitPopUps.h"
#include "utils/Maths.h"
#include "utils/WordNumbers.h"

namespace wickerlore::CurrencyLimit {
namespace {

constexpr double infinitillionGems = 2000;
constexpr double infinitillionWaitPeriod = 5;

const std::string& RandomAlienID() {
    return Maths::RandomElement(App::Random(), Data::AlienIDs());
}

/// Saves last, so that the store never holds a character who is only half reset.
void MainCurrencyLimitFinalize(Game& game, double income) {
    CharacterVars& vars = game.Vars();
    // Sets every statistic but income back to its default.
    vars.statistics = {.income = income};
    vars.multipliers = {};
    vars.choiceUpgrades.clear();
    UserData::User().appVars.timesReachedCurrencyLimit += 1;

    Sounds::PlayEventMusic("limit-reached");
    // The upgrades and the HUD read the values reset above, so they are refreshed only now.
    game.GetUpgrades().RefreshAdvancedChoices();
    game.GetHud().UpdateQuickStats();
    game.GetHud().UpdateMainCurrencyDisplay();
    Earning::CheckCharacterLevel(game);
    UserData::SaveUserData();
}

} // namespace

void MainCurrencyLimitReached(Game& game) {
    // Runs when the player presses the button, by which time the reset below is done. The alien is
    // drawn at that moment.
    const auto meetAlien = game.Guard([&game] { game.GetBattle().BattleSetup(RandomAlienID()); });
    PopUps::NarratorPopUp(UFS::Out("alien_appears_from_sky"),
                          {.choices = {SlimChoice("continue", meetAlien)}});
    MainCurrencyLimitFinalize(game, /*income=*/1);
}

void MainCurrencyMaximumLimitReached(Game& game) {
    const std::string& currencyName = game.MainCurrencyName();
    PopUps::AlienPopUp(RandomAlienID(),
                       UFS::Out("main_currency_maximum_limit_reached",
                                {currencyName, WordNumbers::getWordNumbers(infinitillionGems), currencyName}),
                       {.waitPeriod = infinitillionWaitPeriod});
    CharacterVars& vars = game.Vars();
    vars.XAiresReached.Clear();
    vars.previousXAireNumberIndex = 0;
    // Clears the offset along with the amounts, so the character is back at the lowest scale.
    vars.currencies = {};
    // Needs no save of its own, as the finalizing step below saves everything together.
    UserData::GivePlayerGemsMagicScrollsWithoutSaving(infinitillionGems, Currency::Gems);
    UserData::User().appVars.timesReachedInfinitillion += 1;
    // Income starts at 0 here, but at 1 after an ordinary limit.
    MainCurrencyLimitFinalize(game, /*income=*/0);
}

} // namespace wickerlore::CurrencyLimit
