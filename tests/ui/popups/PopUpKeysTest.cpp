/*
 * Presses Escape on open pop-ups and checks that the key takes a way out that costs nothing, or
 * does nothing if the pop-up has none. The tests show pop-ups through the same functions as the
 * game, let time pass with Wait, press the key and then look at what is still up and at the user's
 * data. Escape is bound by the same conditions as a tap: the pop-up's first moment and wait period
 * must be over and input must be on. A check that the key is ignored therefore proves something
 * only after those conditions are met.
 */
#include "ui/popups/PopUpKeys.h"

#include "core/App.h"
#include "core/InputLock.h"
#include "engine/display/Stage.h"
#include "player/UserData.h"
#include "support/ui/PopUpTest.h"
#include "ui/popups/AnnouncementPopUps.h"
#include "ui/popups/DebugPopUps.h"
#include "ui/popups/FeedbackPopUps.h"
#include "ui/popups/PopUpsManager.h"
#include "ui/popups/PortraitPopUps.h"
#include "ui/popups/SettingsPopUps.h"

#include <gmock/gmock.h>

#include <functional>
#include <utility>

namespace wickerlore {
namespace {

using PopUpKeysTest = PopUpTest;
using ShowPopUp = std::function<void()>;

/// Longer than any wait period of the standard pop-ups.
constexpr double pastWaitPeriods = 1.1;

// Calls the handler directly instead of sending the key through the display engine, so whatever
// follows, including the loss of text focus, is the handler's doing.
void PressEscape() {
    PopUpKeys::OnKey(platform::Key::Escape);
}

// A choice captioned "Treasure". The declined function sits in cannotAffordFunction, yet it also
// runs when a user with enough gems turns the price down, which is the case tested below with 20
// gems and a price of 5.
ChoiceButtonObject PricedInGems(double price, ChoiceAction bought, ChoiceAction declined) {
    return {.textID = UFS::passValues,
            .textIDVars = {"Treasure"},
            .price = price,
            .priceType = Currency::Gems,
            .onClickFunction = std::move(bought),
            .cannotAffordFunction = std::move(declined)};
}

TEST_F(PopUpKeysTest, EscapeTakesEveryStandardPopUpsWayOutThatSpendsAndLosesNothing) {
    const std::pair<const char*, ShowPopUp> popUps[] = {
        {"tap to close", [] { PopUps::NarratorPopUp("Hello"); }},
        {"risk event", [] { PopUps::RiskEventPopUp("tax", "Tax", "It is due.", 1); }},
        {"chest", [] { PopUps::ChestPopUp("Chapter 2"); }},
        {"gems, continue", [] { PopUps::GemsMagicScrollsPopUp(5); }},
        {"video offer, no thanks", PopUps::WatchAdPopUp},
        {"settings, back", PopUps::ShowSettingsPopUp},
        {"about, back", PopUps::AboutPopUp},
        {"themes, cancel", PopUps::ThemeSelectionPopUp},
        {"statistics", PopUps::StatisticsPopUp},
        {"password, continue", [] { PopUps::GeneratedPasswordPopUp("pear-lamp-7"); }},
        {"feedback, cancel", [] { PopUps::FeedbackPopUp(); }},
        {"rating, no comment", PopUps::RatingsRequestPopUp},
        {"review, no time", PopUps::MysteryCharacterRatingsRequestPopUp},
        {"sharing, cancel", [] { PopUps::SelectShareThisMethodPopUp("NHd69eSI", {}); }},
        {"debug, back", PopUps::ShowDebugSettingsPopUp},
    };
    // The pop-ups come up one after another in the same fixture, so each has to be gone before the
    // next is shown. The label names the way out that is expected of the failing one.
    for (const auto& [name, show] : popUps) {
        SCOPED_TRACE(name);
        show();
        Wait(pastWaitPeriods);
        ASSERT_TRUE(IsPopUpShowing());
        PressEscape();
        EXPECT_FALSE(IsPopUpShowing());
    }
    // The rating request is among the pop-ups above. value_or(true) makes a missing answer fail as
    // well, so closing the request without recording a refusal is not enough.
    EXPECT_FALSE(UserData::User().appVars.userOptedToRateApp.value_or(true)) << "declined, as No would";
}

TEST_F(PopUpKeysTest, APopUpWhoseChoicesAllSpendOrHaveNoSafeOneIgnoresEscape) {
    int bought = 0;
    int declined = 0;
    UserData::User().appVars.gems = 20;
    PopUps::NarratorPopUp("Which?", {.choices = {SlimCaptionChoice("Fight"), SlimCaptionChoice("Run")}});
    // Without this wait the key would be ignored for coming too early, and the check below would
    // pass whatever the choices were.
    Wait(settleSeconds);
    PressEscape();
    EXPECT_TRUE(Sees("Which?"));
    TapOn("Fight");

    PopUpsManager::PopUp({.choices = {PricedInGems(
                              5, [&] { ++bought; }, [&] { ++declined; })}});
    Wait(settleSeconds);
    PressEscape();
    EXPECT_TRUE(Sees("Treasure"));

    // Its price is confirmed in a pop-up whose way out declines.
    TapOn("Treasure");
    ASSERT_TRUE(Sees(UFS::Out("cancel")));
    Wait(settleSeconds);
    PressEscape();
    EXPECT_FALSE(IsPopUpShowing());
    // Nothing was paid: 20 gems before and after, with the decline run once and the purchase not
    // at all.
    EXPECT_EQ(UserData::User().appVars.gems, 20);
    EXPECT_EQ(bought, 0);
    EXPECT_EQ(declined, 1);

    // A price whose decline starts something of its own, as the bribe's starts the fight, waits for a click.
    ChoiceButtonObject bribe = PricedInGems(
        5, [&] { ++bought; }, [&] { ++declined; });
    // The choice is otherwise the same as the one above, so this flag alone decides whether Escape
    // may decline at the confirmation.
    bribe.declineIsWayOut = false;
    PopUpsManager::PopUp({.choices = {std::move(bribe)}});
    Wait(settleSeconds);
    TapOn("Treasure");
    ASSERT_TRUE(Sees(UFS::Out("cancel")));
    Wait(settleSeconds);
    PressEscape();
    EXPECT_TRUE(Sees(UFS::Out("cancel")));
    // Still 1 from the first confirmation; a 2 would mean that Escape had declined the bribe.
    EXPECT_EQ(declined, 1);
    EXPECT_EQ(bought, 0);
}

TEST_F(PopUpKeysTest, EscapeDoesWhatATapWouldDoThenAndNothingWithoutAPopUp) {
    PressEscape();
    EXPECT_FALSE(IsPopUpShowing());

    PopUps::RiskEventPopUp("tax", "Tax", "It is due.", 1);
    // Two presses that must both fail: this one falls in the pop-up's first moment, the next after
    // it has settled but before its wait period is over.
    PressEscape();
    Wait(settleSeconds);
    PressEscape();
    EXPECT_TRUE(IsPopUpShowing()) << "in its first moment, and while it waits";
    Wait(1);
    // The wait is over by now, so only the lock can hold the key back; the same press works as
    // soon as input is on again.
    App::UserInteraction(Input::Locked);
    PressEscape();
    EXPECT_TRUE(IsPopUpShowing()) << "while input is locked";
    App::UserInteraction(Input::On);
    PressEscape();
    EXPECT_FALSE(IsPopUpShowing());
}

TEST_F(PopUpKeysTest, AFirstEscapeLeavesTheTextInputAndASecondTheForm) {
    PopUps::FeedbackPopUp();
    TapOn(UFS::Out("your_message"));
    // The test stops here if the input has no focus, because the first Escape would then close the
    // form and the later checks would mislead.
    ASSERT_TRUE(App::Stage().Focus());
    PressEscape();
    EXPECT_FALSE(App::Stage().Focus());
    EXPECT_TRUE(IsPopUpShowing());
    PressEscape();
    EXPECT_FALSE(IsPopUpShowing());
}

} // namespace
} // namespace wickerlore
