/*
 * Decides what a tap on a choice leads to. A locked choice is explained, a price in gems or magic
 * scrolls is first tested and then asked about, and the rest goes to the action without a
 * question. Paid and free choices end in the same `RunAction`. The pop-up's buttons hold copies of
 * the selection, which keep the row alive until the player has answered.
 */
#include "ui/choices/ChoiceSelection.h"

#include "core/Sounds.h"
#include "core/navigation/ScreenName.h"
#include "core/navigation/Screens.h"
#include "ui/choices/ChoiceButtonRenderer.h"
#include "ui/choices/GemsPurchase.h"
#include "ui/popups/PopUpsManager.h"
#include "ui/popups/PortraitPopUps.h"
#include "utils/WordNumbers.h"

#include <fmt/format.h>

namespace wickerlore {
namespace {

void ExplainLock(const ChoiceSelection& selection) {
    const auto& [row, choice, terms] = selection;
    if (!choice.disableLockedMessage) {
        PopUps::NarratorPopUp(terms.lockedMessage.empty()
                                  ? UFS::OutAlternate(choice.textID, choice.textIDVars)
                                  : terms.lockedMessage,
                              {.displayOverExistingPopUp = true});
    }
}

void RunAction(const ChoiceSelection& selection) {
    selection.choice.onClickFunction(*selection.row);
    // The screen is looked up after the action, which may have changed it. What counts is that the
    // choice has a level at all: one at level 0 refreshes the list too.
    if (HostedScreen* screen = App::CurrentHostedScreen(); screen && selection.terms.level) {
        screen->UpdateListChoices();
    }
}

void PayAndRunAction(const ChoiceSelection& selection) {
    // Paying comes first, so the action already finds the lower balance and the raised level.
    GemsPurchase::MakePurchaseGems(*selection.row, {.price = selection.terms.price,
                                                    .priceType = *selection.terms.priceType,
                                                    .purchaseName = selection.choice.name,
                                                    .choiceUpgradeID = selection.choice.choiceUpgradeID});
    RunAction(selection);
}

void AskToSpend(const ChoiceSelection& selection) {
    // Serves both a balance that falls short and a player who says no.
    const auto decline = [selection] { selection.choice.cannotAffordFunction(*selection.row); };
    const ChoiceTerms& terms = selection.terms;
    if (!GemsPurchase::IsAffordableGems(*selection.row, terms.price, *terms.priceType)) {
        decline();
        return;
    }
    ChoiceButtonObject cancel = SlimChoice("cancel", decline);
    cancel.isWayOut = selection.choice.declineIsWayOut;
    PopUps::NarratorPopUp(fmt::format("{} {} {}{}", UFS::Out("spend"),
                                      WordNumbers::getWordNumbers(terms.price), ToText(*terms.priceType),
                                      UFS::Out("?")),
                          {.choices = {SlimChoice("continue", [selection] { PayAndRunAction(selection); }),
                                       std::move(cancel)}});
}

} // namespace

void ChoiceSelected(const ChoiceSelection& selection) {
    const ChoiceTerms& terms = selection.terms;
    if (terms.isLocked) {
        ExplainLock(selection);
        return;
    }
    // Must come before the cases below, or it would close the very question that `AskToSpend`
    // opens.
    PopUpsManager::RemovePopUp();
    if (terms.price == 0 && !terms.priceType) {
        Sounds::PlaySound("button-touch");
        RunAction(selection);
    } else if (terms.priceType == Currency::Gems || terms.priceType == Currency::MagicScrolls) {
        AskToSpend(selection);
    } else if (App::CurrentHostedScreenName() == ScreenName::Game) {
        // Nothing is tested or paid here, as the action does that itself. On any screen but the
        // game's, such a tap does not run the action.
        RunAction(selection);
    }
}

} // namespace wickerlore
