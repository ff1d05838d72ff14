/*
 * Shows the terms for resetting all characters, offers the reset and carries it out, above a list
 * of spells for sale. The terms are worked out from the live record whenever they are needed
 * rather than kept, so the explanation, the check at the button and the reward follow the current
 * levels. A touch on the button leads through OfferReset to a choice of two resets, and both end
 * in PerformReset with their own reward.
 */
#include "screens/BookOfBrells.h"

#include "controls/layout/LayoutGroup.h"
#include "core/Debug.h"
#include "engine/text/TextField.h"
#include "model/formulas/Reset.h"
#include "model/formulas/Treasures.h"
#include "player/Grants.h"
#include "player/UserData.h"
#include "screens/gameplay/Game.h"
#include "screens/main/CharacterSelection.h"
#include "screens/main/Main.h"
#include "ui/popups/PortraitPopUps.h"
#include "ui/widgets/buttons/MediumButton.h"
#include "utils/WordNumbers.h"

namespace wickerlore {
namespace {

constexpr double resetButtonWidth = 140;

ResetTerms CurrentTerms() {
    return Reset::GetResetTerms(UserData::User().appVars);
}

std::string TextWithNumber(std::string_view textID, double number) {
    return UFS::Out(textID, {WordNumbers::getWordNumbers(number)});
}

std::string RequirementText(const ResetTerms& terms) {
    return TextWithNumber("book_of_brells_explanation_part2", terms.requirement);
}

// With a requirement of 100, a combined level of 40 gives part 1 with 40 and part 2 with 100. At
// 100 the requirement is met, and part 3 names the scrolls to be earned instead.
std::string ExplanationText() {
    const ResetTerms terms = CurrentTerms();
    return TextWithNumber("book_of_brells_explanation_part1", terms.combinedLevel) + " " +
           (terms.combinedLevel < terms.requirement
                ? RequirementText(terms)
                : TextWithNumber("book_of_brells_explanation_part3", terms.magicScrolls));
}

} // namespace

void BookOfBrells::Load(const std::optional<ScreenSettings>& /*settings*/) {
    BeginHeading("scenes/startup/book", "reset_characters");
    // Kept as a member because PerformReset rewrites the text.
    _explanationTextField = AddTextLine(ExplanationText(), 2);
    AddBalanceLine(Currency::MagicScrolls);
    Heading().Add<MediumButton>(MediumButton::Settings{.icon = "icons/small/reset-characters",
                                                       .text = UFS::Out("book_of_brells_reset_now"),
                                                       .onClickFunction = Guard([this] { OfferReset(); }),
                                                       .buttonWidth = resetButtonWidth});
    Open();
}

ChoiceItems BookOfBrells::CreateChoices() {
    return CreateTreasureChoices(Treasures::Spells());
}

void BookOfBrells::InfoIconTouch() {
    PopUps::NarratorPopUp(UFS::Out("book_of_brells_info"));
}

void BookOfBrells::OfferReset() {
    // Worked out again at the touch, since the levels may have changed after the text was made.
    const ResetTerms terms = CurrentTerms();
    if (terms.combinedLevel < terms.requirement) {
        PopUps::NarratorPopUp(RequirementText(terms));
        return;
    }
    // Meeting the requirement does not ensure a reward, and a reset for nothing would wipe the
    // characters in vain.
    if (terms.magicScrolls <= 0) {
        PopUps::NarratorPopUp(UFS::Out("no_magic_scrolls_reward"));
        return;
    }
    ChoiceButtonObject ultraReset =
        CreateResetChoice("book_of_brells_ultra_reset_characters", "icons/medium/reset-characters-extra",
                          terms.ultraMagicScrolls);
    // Only this choice is given a price here; the plain reset is built by the same function and
    // keeps the default.
    ultraReset.price = Reset::ultraResetGems;
    ultraReset.priceType = Currency::Gems;
    PopUps::NarratorPopUp(UFS::Out("reset_all_characters"),
                          {.choices = {CreateResetChoice("book_of_brells_reset_characters",
                                                         "icons/medium/reset-characters", terms.magicScrolls),
                                       ultraReset, WayOut(SlimChoice("cancel"))}});
}

ChoiceButtonObject BookOfBrells::CreateResetChoice(std::string textID, std::string icon, double reward) {
    // The reward is captured by value, so the button's text and the payment come from the same
    // number.
    return {.textID = std::move(textID),
            .textIDVars = {WordNumbers::getWordNumbers(reward)},
            .icon = std::move(icon),
            .onClickFunction = Guard([this, reward] { PerformReset(reward); })};
}

void BookOfBrells::PerformReset(double amountRewarded) {
    // Paid without saving, so that the scrolls, the reset count and the cleared characters reach
    // the device in one save. A save at this point would store the reward beside progress that is
    // still there.
    UserData::GivePlayerGemsMagicScrollsWithoutSaving(amountRewarded, Currency::MagicScrolls);
    AppVars& appVars = UserData::User().appVars;
    ++appVars.timesResetCharacters;
    appVars.characterVars.clear();
    UserData::SaveUserData();
    // Has the game take up the selected character again, because its stored progress went with the
    // clear above.
    ParentScreen().GetGame().SwitchCharacter(CharacterSelection::CurrentCharacterID());
    Debug::Trace("Performing reset.");
    // The levels have just been wiped, so the earlier text no longer holds.
    _explanationTextField->SetText(ExplanationText());
}

} // namespace wickerlore
