/*
 * Goes through the game's ready-made pop-ups and checks the effect of each answer on user data,
 * app state and the fake device. The tests work as a user would: a function shows a pop-up,
 * choices are picked by text ID or by visible text, and the outcome is read from what is then on
 * screen or stored. Choosing often leads to another pop-up, so the order of the steps follows the
 * chain the user would meet. Pop-ups requested while one is open wait their turn, which some tests
 * use to line up several.
 */
#include "core/App.h"
#include "core/AppState.h"
#include "core/InputLock.h"
#include "engine/Engine.h"
#include "model/Themes.h"
#include "online/AnalyticsTracker.h"
#include "platform/Device.h"
#include "player/UserData.h"
#include "support/platform/Doubles.h"
#include "support/ui/PopUpTest.h"
#include "ui/popups/AnnouncementPopUps.h"
#include "ui/popups/DebugPopUps.h"
#include "ui/popups/FeedbackPopUps.h"
#include "ui/popups/PopUpsManager.h"
#include "ui/popups/PortraitPopUps.h"
#include "ui/popups/SettingsPopUps.h"

#include <gmock/gmock.h>

namespace wickerlore::PopUps {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using PopUpsTest = PopUpTest;

// A reference to the live data, so tests both prepare the user's state and read the results
// through it.
AppVars& Vars() {
    return UserData::User().appVars;
}

TEST_F(PopUpsTest, TheVideoOfferPromisesThePopUpsCurrencyAndNeedsAds) {
    GemsMagicScrollsPopUp(5, Currency::MagicScrolls);
    EXPECT_TRUE(Sees("5 " + UFS::Out("magic_scrolls")));
    EXPECT_TRUE(Sees("popups/magic-scrolls"));
    TapOn("icons/tiny/ad-reward");
    // value() throws if the tap has set no reward, which fails the test at this line.
    const RewardedVideoAdReward reward = App::State().rewardedVideoAdReward.value();
    EXPECT_EQ(reward.type, RewardedVideoAdReward::Type::MagicScrolls);
    EXPECT_EQ(reward.amount, 2);
    // The choice further down needs input to be on, whatever starting the video did to it.
    App::UserInteraction(Input::On);

    App::State().adsSupported = false;
    GemsMagicScrollsPopUp(5);
    EXPECT_FALSE(Sees("icons/tiny/ad-reward"));
    // Queued behind the gems pop-up, so "continue" has to close that one before the message about
    // missing ads can appear.
    WatchAdPopUp();
    Choose("continue");
    EXPECT_TRUE(Sees(UFS::Out("ads_unavailable_for_device")));
}

TEST_F(PopUpsTest, ACardWaitsForItsPortraitAndTheBaseSetIsNeverAnnounced) {
    std::string afterwards;
    // The base set shows nothing and does not call its function either, which is why "base set" is
    // missing from the result below.
    ExpansionUnlockedPopUp(Expansion::BaseSet, 0, [&] { afterwards += "base set"; });
    // Requested before the two aliens but seen after them: the card steps back until its portrait
    // has loaded instead of holding up the others.
    CardReceivedPopUp("miBukggsB", 0, [&] { afterwards += "card"; });
    AlienPopUp("rQvzxYUAy", "Greetings");
    AlienPopUp("rQvzxYUAy", "Again");
    TapOn("Greetings");
    TapOn("Again");
    EXPECT_TRUE(Sees("cards-portraits/zadizivoz-uzerizarava/miBukggsB"));
    TapBesidePopUp();
    EXPECT_EQ(afterwards, "card");
    // The same alien appeared twice and is recorded once.
    EXPECT_THAT(Vars().aliensEncountered, ElementsAre("rQvzxYUAy"));
}

TEST_F(PopUpsTest, OptingOutOfUsageDataIsConfirmedAndOptingInIsNot) {
    // Cancelling has to come first. It leaves the setting on, so the second round finds the same
    // button, whereas confirming changes it.
    for (const bool confirm : {false, true}) {
        ShowSettingsPopUp();
        Choose("send_usage_data_on");
        Choose(confirm ? "continue" : "cancel");
        EXPECT_EQ(Vars().analyticsOptedOut, confirm);
    }
    Choose("send_usage_data_disabled");

    // With the latest version equal to the installed one, the settings must not offer an update.
    App::State().latestAvailableAppVersion = App::Device().descriptor.versionNumber;
    ShowSettingsPopUp();
    EXPECT_FALSE(Sees(UFS::Out("app_version_get_update")));
    Choose("send_usage_data_off");
    // Checked straight after the choice, with no confirmation in between.
    EXPECT_FALSE(Vars().analyticsOptedOut);
}

TEST_F(PopUpsTest, ALockedThemeExplainsItselfAndAnOwnedOneApplies) {
    // Owning the required card is what unlocks "Wood"; the user lacks the one for "Aqua".
    Vars().cards.push_back(App::ThemeNamed("Wood").requiredCardID);
    ThemeSelectionPopUp();
    TapOn("Aqua");
    Choose("theme_not_unlocked");
    EXPECT_EQ(App::CurrentTheme().name, "Classic");
    TapOn("Wood");
    EXPECT_EQ(App::CurrentTheme().name, "Wood");
}

TEST_F(PopUpsTest, FeedbackComesBackFilledInUntilItIsValid) {
    AnalyticsTracker::Setup();
    // The complaint is dismissed by a button captioned with the complaint itself, so choosing it
    // also proves that the right one came up. The form then returns.
    const auto sendAndBeTold = [this](const char* textID) {
        Choose("send_message");
        Choose(textID);
    };
    // Tapping the text focuses its input, and End moves the caret behind it so that the typed part
    // is added at the end.
    const auto append = [this](const char* shown, const char* typed) {
        TapOn(shown);
        App::DisplayEngine().OnKey(platform::Key::End);
        App::DisplayEngine().OnText(typed);
    };
    FeedbackPopUp("nobody");
    // Both fields are wrong here, and the address is reported before the message.
    sendAndBeTold("invalid_email_address");
    append("nobody", "@book.org");
    sendAndBeTold("enter_message");
    Choose("your_message");
    App::DisplayEngine().OnText("nice");
    // Four characters are too few for a message, as the validation tests also show; "nice game"
    // passes.
    sendAndBeTold("invalid_message");
    EXPECT_TRUE(Sees("nobody@book.org"));
    // Three attempts have been made and none has counted as sent. Taking the hits also clears the
    // way for the check after the valid attempt.
    EXPECT_THAT(Device().TakeAnalyticsHits(), Not(Contains(HasSubstr("Email Sent"))));

    append("nice", " game");
    Choose("send_message");
    EXPECT_THAT(Device().TakeAnalyticsHits(), Contains(HasSubstr("Email Sent")));
}

TEST_F(PopUpsTest, TheAnswerToARatingRequestIsRecorded) {
    App::State().appStoreURLs.iOS = "https://store.example/game";
    RatingsRequestPopUp();
    Choose("ratings_request_approve");
    Choose("ratings_request_write_review");
    EXPECT_EQ(Vars().userOptedToRateApp, true);
    EXPECT_THAT(Device().Browser().TakeOpened(),
                ElementsAre("https://store.example/game?action=write-review"));

    RatingsRequestPopUp();
    Choose("ratings_request_needs_improvement");
    Choose("ratings_request_send_feedback");
    // The second answer replaces the first, from true to false.
    EXPECT_EQ(Vars().userOptedToRateApp, false);
    EXPECT_TRUE(Sees(UFS::Out("send_message")));
}

TEST_F(PopUpsTest, SharingCopiesTheLinkAndCompletesOnceWhenCancelled) {
    int completions = 0;
    UserData::User().pelmora.uniqueID = "Ab12";
    SelectShareThisMethodPopUp("NHd69eSI", [&] { ++completions; });
    // The link is on the clipboard before anything is chosen. The card ID is lower-cased in it,
    // while the user's ID keeps its capitals.
    EXPECT_THAT(App::Device().clipboard.Text(), EndsWith("/cards/nhd69esi/Ab12/"));
    Choose("cancel");
    EXPECT_EQ(completions, 1);
}

TEST_F(PopUpsTest, DemoModeEnrichesThePlayedCharactersByTheirPlace) {
    // Shared with the user's data, so what demo mode writes to this character can be read here
    // afterwards.
    const auto second = std::make_shared<CharacterVars>(NewCharacterVars("0G3syAhzn"));
    Vars().characterVars["0G3syAhzn"] = second;
    ShowDebugSettingsPopUp();
    TapOn("Effects");
    ShowDebugSettingsPopUp();
    TapOn("Demo Mode");
    EXPECT_EQ(Vars().currentChapter, 230);
    EXPECT_EQ(second->currencies.mainCurrency.Value(), 2e6);
    EXPECT_EQ(second->currencies.mainCurrency.Offset(), 3060);
    EXPECT_EQ(second->playerCharacter.level, 320);
}

} // namespace
} // namespace wickerlore::PopUps
