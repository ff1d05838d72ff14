/*
 * Tests and takes prices from the user's balances, and answers with a glow and a sound. The test
 * and the payment are separate calls because the player is asked in between. The payment changes
 * the balance and the level in memory first and then saves both at once.
 */
#include "ui/choices/GemsPurchase.h"

#include "core/App.h"
#include "core/Sounds.h"
#include "core/UFS.h"
#include "engine/display/DisplayObject.h"
#include "model/Themes.h"
#include "online/AnalyticsTracker.h"
#include "player/UpgradeLevels.h"
#include "player/UserData.h"
#include "ui/graphics/Effects.h"
#include "ui/graphics/Particles.h"
#include "ui/popups/PortraitPopUps.h"

namespace wickerlore::GemsPurchase {
namespace {

// A pop-up's row has left the stage by the time it is paid for, so nothing shows around it.

void ShowRefusal(engine::DisplayObject& choice) {
    if (choice.GetStage()) {
        Effects::ApplyEffect(&choice, EffectType::ChoiceButton, EffectLocation::None,
                             {.glowColor = App::CurrentTheme().negativeGlowColor});
    }
    // Outside the test for the stage, so it is heard even when no glow can be shown.
    Sounds::PlaySound("button-fail");
}

void ShowSuccess(engine::DisplayObject& choice) {
    if (choice.GetStage()) {
        Effects::ApplyEffect(&choice, EffectType::ChoiceButton, EffectLocation::None,
                             {.glowColor = App::CurrentTheme().positiveGlowColor});
        Particles::ApplyParticleEffect(choice, ParticleType::ChoiceButton);
    }
    Sounds::PlaySound("button-success");
}

} // namespace

bool IsAffordableGems(engine::DisplayObject& choice, double price, Currency priceType) {
    // A currency without a balance is refused too, but without the pop-up.
    if (const double* balance = UserData::User().appVars.Balance(priceType)) {
        // A price equal to the balance can be paid, and a price of 0 passes whatever the balance
        // is.
        if (price == 0 || price <= *balance) {
            return true;
        }
        PopUps::NarratorPopUp(
            UFS::Out(priceType == Currency::Gems ? "not_enough_gems" : "not_enough_magic_scrolls"));
    }
    ShowRefusal(choice);
    return false;
}

void MakePurchaseGems(engine::DisplayObject& choice, const Purchase& purchase) {
    double* balance = UserData::User().appVars.Balance(purchase.priceType);
    // A free purchase ends here: it raises no level, reports nothing and saves nothing.
    if (!balance || purchase.price == 0) {
        return;
    }
    *balance -= purchase.price;
    if (purchase.priceType == Currency::Gems) {
        AnalyticsTracker::TrackEvent("Gems", "Purchase Made", purchase.purchaseName);
    }
    if (!purchase.choiceUpgradeID.empty()) {
        UserData::SetChoiceUpgradeLevel(purchase.choiceUpgradeID, ModType::Increase, 1);
    }
    // Follows both changes, so that no save holds the payment without its level.
    UserData::SaveUserData();
    ShowSuccess(choice);
}

} // namespace wickerlore::GemsPurchase
