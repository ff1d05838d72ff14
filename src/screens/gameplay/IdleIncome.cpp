/*
 * Turns the gap since the last visit into income, or into a prison term if it is negative. A
 * positive gap is added to the unclaimed idle time of the characters in the save record, and the
 * claim pays only the played one, so the others keep their seconds until their turn. The gap
 * itself sits in the app state and is zeroed as it is used, so a second call finds nothing to
 * credit or punish.
 */
#include "screens/gameplay/IdleIncome.h"

#include "core/AppState.h"
#include "core/Debug.h"
#include "core/InputLock.h"
#include "core/UFS.h"
#include "core/display/ScreenSizer.h"
#include "core/navigation/Navigator.h"
#include "core/timing/GameTime.h"
#include "model/formulas/Yields.h"
#include "online/RewardedVideoOffer.h"
#include "player/UserData.h"
#include "screens/gameplay/Game.h"
#include "screens/gameplay/Stats.h"
#include "screens/main/Main.h"
#include "screens/main/TopButtons.h"
#include "ui/popups/AnnouncementPopUps.h"
#include "ui/popups/PopUpsManager.h"
#include "ui/widgets/buttons/TopToggleButton.h"

namespace wickerlore::IdleIncome {
namespace {

constexpr double leastPrisonSentence = 30;
constexpr double leastSecondsForPopUp = 60;

bool IsReturningPlayer() {
    return UserData::User().appVars.totalTimesAppOpened > 1;
}

void SendToPrison(Main& main) {
    main.GetTopButtons().DisableTopButtons();
    main.GetTopButtons().CharacterButton().SetSelected(false);
    main.HostNavigator().ChangeCurrentScreen(ScreenName::Prison);
    // Asked for only after the screen change, so that the pop-up is the prison's and not that of
    // the screen just left.
    if (HostedScreen* screen = App::CurrentHostedScreen()) {
        screen->PrisonPopUp();
    }
    main.GetTopButtons().RemoveSwitchCharacterIcon();
}

void PunishTurnedClock(Game& game) {
    double& prisonTime = UserData::User().appVars.prisonTime;
    // The gap is negative, so subtracting it lengthens the term: -45 adds 45 seconds. Short turns
    // add up: 20 seconds stay below the least sentence of 30, but another 20 make 40 and lead to
    // prison.
    prisonTime -= std::exchange(App::State().secondsSinceLastVisit, 0);
    RemoveUnclaimedIdleTimeForAllCharacters();
    game.SaveGame(/*forceUpload=*/false);
    if (prisonTime >= leastPrisonSentence) {
        SendToPrison(game.ParentScreen());
    }
}

/// Gives the amount paid.
double PayAndSave(Game& game) {
    // The amount is worked out before the idle time is cleared. Both changes then go into one
    // save, so the record never holds the income together with the seconds that earned it.
    const double amount = Yields::GetIdleIncome(UserData::User().appVars, game.Vars());
    game.Vars().unclaimedIdleTime = 0;
    Stats::SetStat(game, Stat::MainCurrency, ModType::Increase, amount);
    game.SaveGame(/*forceUpload=*/false);
    return amount;
}

void IdleIncomePopUp(Game& game, double amount) {
    ChoiceItems choices;
    // Doubling is offered only while twice the amount still fits under the largest number allowed.
    if (IsRewardedVideoOnHand() && amount <= App::absoluteMaxNumber / 2) {
        choices.emplace_back(SlimIconChoice("make_it_double", "icons/tiny/ad-reward", game.Guard([&game] {
            // PayAndSave runs while the argument is built, so the plain amount is paid and saved
            // before the video is offered, and it sets the size of the reward.
            OfferRewardedVideo(
                {.type = RewardedVideoAdReward::Type::MainCurrencyDoubleUp, .amount = PayAndSave(game)});
        })));
    }
    choices.emplace_back(WayOut(SlimChoice("continue", game.Guard([&game] { PayAndSave(game); }))));
    PopUpsManager::PopUp(
        {.additionalContent = PopUps::CreateAnnouncement({.heading = UFS::Out("while_away_earned"),
                                                          .mainLine = Stats::GetCurrencyString(game, amount),
                                                          .image = "popups/chest"}),
         .choices = std::move(choices),
         .waitPeriod = App::popUpsWaitPeriod,
         .popUpWidth = App::Metrics().popUpWidth / 2,
         .hasFrame = false,
         .particleEffectType = PopUpParticles::FireworksRepeating});
}

} // namespace

void CreditTimeAway() {
    double& secondsAway = App::State().secondsSinceLastVisit;
    // A negative gap is left as it is for CheckIdleIncome to find.
    if (IsReturningPlayer() && secondsAway > 0) {
        for (const auto& character : UserData::User().appVars.characterVars) {
            // Each character gets the full gap, not a share: 600 seconds away give 600 to each of
            // them.
            character.second->unclaimedIdleTime += secondsAway;
        }
        secondsAway = 0;
    }
}

void CheckIdleIncome(Game& game) {
    App::UserInteraction(Input::LockedWithOverlay);
    // The gap is judged only after the time refresh calls back, and input stays locked until then.
    App::RefreshGameTime(game.Guard([&game] {
        if (IsReturningPlayer() && App::State().secondsSinceLastVisit < 0) {
            PunishTurnedClock(game);
        } else {
            CreditTimeAway();
        }
        App::UserInteraction(Input::On);
    }));
}

void ClaimUnclaimedIdleIncome(Game& game) {
    CharacterVars& vars = game.Vars();
    const double amount = Yields::GetIdleIncome(UserData::User().appVars, vars);
    Debug::Trace("Amount earned while away: {} for {} seconds.", amount, vars.unclaimedIdleTime);
    if (amount <= 0) {
        // Seconds that earn nothing are dropped, or they would be paid later at whatever income
        // the character has by then.
        vars.unclaimedIdleTime = 0;
    } else if (vars.unclaimedIdleTime < leastSecondsForPopUp) {
        PayAndSave(game);
    } else {
        IdleIncomePopUp(game, amount);
    }
}

void RemoveUnclaimedIdleTimeForAllCharacters() {
    for (const auto& character : UserData::User().appVars.characterVars) {
        character.second->unclaimedIdleTime = 0;
    }
}

} // namespace wickerlore::IdleIncome
