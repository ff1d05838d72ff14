/*
 * Counts down the played character's risk timer and takes currency when it runs out. The timer is
 * part of the character's state, so each character has a countdown of its own, and it moves only
 * in game seconds that are not blocked.
 */
#include "screens/gameplay/RiskEvents.h"

#include "core/App.h"
#include "core/UFS.h"
#include "model/formulas/Yields.h"
#include "player/UserData.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/Stats.h"
#include "screens/gameplay/hud/Hud.h"
#include "screens/main/Main.h"
#include "screens/main/Tutorials.h"
#include "ui/popups/AnnouncementPopUps.h"
#include "ui/popups/PopUpsManager.h"
#include "utils/Maths.h"

namespace wickerlore::RiskEvents {
namespace {

// The countdown never leaves this value behind, because it is reset in the same call that takes it
// below zero.
constexpr double notStarted = -1;
// Each kind is also part of two text keys: tax needs risk_event_tax and risk_event_tax_title. A
// new kind needs both texts.
constexpr std::array kinds{"bill",        "donation",       "fine",      "friend_gift",
                           "friend_help", "loan_repayment", "promotion", "tax"};

void RiskEvent(Game& game) {
    const double loss = Yields::GetRiskLoss(UserData::User().appVars, game.Vars());
    // Without a loss there is neither a pop-up nor a tutorial, but the countdown has already
    // started over.
    if (loss == 0) {
        return;
    }
    // The currency is gone before the pop-up opens, which only reports it.
    Stats::SetStat(game, Stat::MainCurrency, ModType::Decrease, loss, Stats::FlyingText::Shown);
    const std::string kind = Maths::RandomElement(App::Random(), kinds);
    PopUps::RiskEventPopUp(kind, UFS::Out("risk_event_" + kind + "_title"),
                           UFS::Out("risk_event_" + kind, {Stats::GetCurrencyString(game, loss)}));
    game.ParentScreen().GetTutorials().PlayTutorial(Tutorials::riskEvent);
}

} // namespace

void UpdateRisk(Game& game) {
    CharacterVars& vars = game.Vars();
    if (vars.riskEventSecondsRemaining == notStarted) {
        vars.riskEventSecondsRemaining = vars.riskEventSecondsTotal;
        return;
    }
    // With a total of 3, the first call sets 3, the next three leave 2, 1 and 0, and the one after
    // that strikes and sets 3 again.
    vars.riskEventSecondsRemaining -= 1;
    if (vars.riskEventSecondsRemaining < 0) {
        vars.riskEventSecondsRemaining = vars.riskEventSecondsTotal;
        RiskEvent(game);
    }
    game.GetHud().UpdateRiskCountdown();
}

void ShowRiskPopUp(const Game& game) {
    const double risk = Yields::GetEffectiveRisk(UserData::User().appVars, game.Vars());
    PopUpsManager::PopUp(
        {.analyticsScreenViewName = "Main - Risk Info",
         .title = UFS::Out("risk"),
         .message = UFS::Out("risk_info", {risk, game.MainCurrencyName()}) + "<br /><br />" +
                    UFS::Out("current_risk") + ": " +
                    App::Highlight(Stats::GetRiskString(game), App::CurrentTheme().lightestColor, "+5"),
         .messageIsHtmlText = true,
         .choices = {WayOut(SlimChoice("back"))}});
}

} // namespace wickerlore::RiskEvents
