/*
 * Works through the options screen and what hangs on it, then the rating request, the milestones
 * and the tutorials of the side screens. Most scenarios open a screen, tap a row with Pick, answer
 * the pop-ups by their text and compare the live variables with the stored record. A pop-up closes
 * once it is answered, which is why the helpers open the same row again for each choice. What the
 * device doubles collected, such as opened pages and analytics hits, is taken at chosen moments so
 * that later checks see only what came after.
 */
#include "core/App.h"
#include "core/Translations.h"
#include "core/UFS.h"
#include "core/display/ScreenSizer.h"
#include "support/platform/Doubles.h"
#include "support/play/Player.h"
#include "support/play/Said.h"
#include "support/server/AccountServer.h"

#include <gmock/gmock.h>

namespace wickerlore::play {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::EndsWith;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::IsSupersetOf;

// The theme test names these five by index and the tutorial test loops over them, so a screen
// added here needs an index there. MoreOptions has to stay last, because the theme test goes on
// from that screen.
constexpr ScreenName sideScreens[] = {ScreenName::TreasureShop, ScreenName::BookOfBrells,
                                      ScreenName::Milestones, ScreenName::CardCollection,
                                      ScreenName::MoreOptions};

/// Taps a row of the options screen, and lets its pop-up grow.
void Pick(Player& player, const std::string& row) {
    player.ScrollTo(row);
    player.TapOn(row);
    player.Wait(0.5);
}

void ChooseAndSnap(Player& player, const char* textID) {
    player.Choose(UFS::Out(textID));
    player.Wait(0.5);
    player.Snap(std::string("after-") + textID);
}

/// Drags the thumb under the label from `volume` by a share of the track.
void Slide(Player& player, const char* labelID, double volume, double change) {
    const double track = 0.95 * App::Metrics().layoutsWidth;
    const engine::Rect label = player.Find(UFS::Out(labelID))->bounds;
    // A volume of 0.5 puts the thumb under the centre of the label; 0.85 puts it 0.35 of the track
    // to the right of that. The thumb is taken to lie 15 below the label.
    const engine::Point thumb{label.Center().x + (volume - 0.5) * track, label.Bottom() + 15};
    player.Drag(thumb, thumb + engine::Point{change * track, 0}, 0.5);
}

TEST(Options, TheSlidersChangeTheVolumesWhichAreKept) {
    Player player(ReturningPlayer());
    player.Open(ScreenName::MoreOptions);
    player.Wait(3);
    player.Snap("options");
    Slide(player, "music_volume", 0.85, -0.45);
    const double music = player.Stored().appVars.musicVolume;
    // 0.85 - 0.45 gives 0.4; the drag is not exact, so the value it stored is what the later
    // checks compare with.
    EXPECT_NEAR(music, 0.4, 0.06);
    EXPECT_DOUBLE_EQ(player.Device().MusicVolume(), music);
    EXPECT_EQ(player.Vars().soundVolume, 0.85);
    // The drag asks for 0.85 - 0.86, just below nothing, and must stop at exactly 0.
    Slide(player, "sound_volume", 0.85, -0.86);
    EXPECT_EQ(player.Stored().appVars.soundVolume, 0);

    player.ComeBackAfter(10);
    player.Open(ScreenName::MoreOptions);
    player.Wait(3);
    EXPECT_DOUBLE_EQ(player.Device().MusicVolume(), music);
    EXPECT_EQ(player.Vars().soundVolume, 0);
    player.Snap("options-quiet");
}

TEST(Options, EveryThemeAppliesToEveryScreenAndIsKept) {
    // A save from chapter 300 can pick each theme; the default save is refused Wood for want of
    // its card, as the next test shows.
    UserStructure save = ReturningPlayer(300);
    save.appVars.currentTheme = "Cash";
    save.appVars.gems = 1234;
    Player player(save);
    for (const ThemeRecord& theme : App::ThemeSettings()) {
        player.Open(ScreenName::MoreOptions);
        Pick(player, UFS::Out("change_theme"));
        player.Choose(theme.name);
        player.Wait(1.2);
        EXPECT_EQ(player.Stored().appVars.currentTheme, theme.name);
        for (const ScreenName screen : {ScreenName::Game, sideScreens[0], sideScreens[1], sideScreens[2],
                                        sideScreens[3], sideScreens[4]}) {
            player.Open(screen);
            EXPECT_TRUE(player.Sees("overlays/buttons/" + theme.buttonsOverlay)) << theme.name;
            player.Wait(0.3);
            player.Snap("theme-" + theme.name + "-" + std::string(ToText(screen)));
        }
        // The last screen of the loop was MoreOptions, so the row is within reach without opening
        // it.
        Pick(player, UFS::Out("change_theme"));
        player.Snap("theme-" + theme.name + "-choice");
        player.Choose(UFS::Out("select_theme", {theme.name}));
        player.Open(ScreenName::Game);
    }
    player.ComeBackAfter(10);
    EXPECT_EQ(App::CurrentTheme().name, "Cash");
}

TEST(Options, AThemeWithoutItsCardExplainsItselfAndTheChoiceComesBack) {
    Player player(ReturningPlayer());
    player.Open(ScreenName::MoreOptions);
    Pick(player, UFS::Out("change_theme"));
    player.Snap("themes-locked");
    player.Choose("Wood");
    player.Choose(UFS::Out("theme_not_unlocked"));
    // Answering the explanation leads back to the list of themes, whose cancel button is pressed
    // here.
    player.Choose(UFS::Out("cancel"));
    EXPECT_EQ(App::CurrentTheme().name, "Classic");
}

TEST(Options, UsageDataIsSwitchedOffAfterAQuestionAndOnWithoutOne) {
    Player player(ReturningPlayer());
    player.Open(ScreenName::MoreOptions);
    // Cancelling first proves that the question alone changes nothing; only the second round,
    // which agrees, sets the flag.
    for (const bool agrees : {false, true}) {
        Pick(player, UFS::Out("additional_settings"));
        player.Snap("settings");
        ChooseAndSnap(player, "send_usage_data_on");
        player.Choose(UFS::Out(agrees ? "continue" : "cancel"));
        EXPECT_EQ(player.Stored().appVars.analyticsOptedOut, agrees);
    }
    EXPECT_THAT(player.DismissAll(), Said(UFS::Out("send_usage_data_disabled")));
    // Drops the hits sent so far, so the next check covers only the opening of the settings after
    // the switch.
    std::ignore = player.Device().TakeAnalyticsHits();
    Pick(player, UFS::Out("additional_settings"));
    EXPECT_THAT(player.Device().TakeAnalyticsHits(), IsEmpty());
    player.Choose(UFS::Out("send_usage_data_off"));
    EXPECT_FALSE(player.Stored().appVars.analyticsOptedOut);
}

TEST(Options, AboutLeadsToTheCreditsAndThreePagesOrToTheirError) {
    Player player(ReturningPlayer());
    auto& browser = player.Device().Browser();
    player.Open(ScreenName::MoreOptions);
    const auto chooseInAbout = [&](const char* textID) {
        Pick(player, UFS::Out("additional_settings"));
        ChooseAndSnap(player, "about");
        EXPECT_TRUE(player.Sees(std::string("Wickerlore v") + App::versionNumber));
        ChooseAndSnap(player, textID);
    };
    for (const char* page : {"terms_of_use", "end_user_license_agreement", "privacy_policy"}) {
        chooseInAbout(page);
    }
    EXPECT_THAT(browser.TakeOpened(),
                ElementsAre(EndsWith("/terms/"), EndsWith("/eula/"), EndsWith("/privacy/")));
    chooseInAbout("credits");
    player.Choose("credits/corvell");

    // From here the browser refuses every address, so the page's address has to be shown to the
    // player instead.
    browser.accepts = [](const std::string&) { return false; };
    chooseInAbout("terms_of_use");
    EXPECT_THAT(player.DismissAll(), Said("/terms/"));
    Pick(player, UFS::Out("additional_settings"));
    player.Choose(UFS::Out("app_version_get_update"));
    EXPECT_THAT(player.DismissAll(), Said(UFS::Out("navigate_to_store_failure")));
}

TEST(Options, TheReviewRowOpensTheStoreAndStatisticsShowTheCounters) {
    UserStructure save = ReturningPlayer();
    // Three different numbers, so that each counter can be told apart in the pop-up.
    save.appVars.timesResetCharacters = 12;
    save.appVars.timesReachedInfinitillion = 34;
    save.appVars.timesReachedCurrencyLimit = 56;
    Player player(save);
    player.Open(ScreenName::MoreOptions);
    Pick(player, UFS::Out("write_review"));
    EXPECT_THAT(player.Device().Browser().TakeOpened(), ElementsAre(EndsWith("?action=write-review")));
    Pick(player, UFS::Out("view_stats"));
    player.Snap("statistics");
    EXPECT_THAT(player.DismissAll(), IsSupersetOf({"12", "34", "56"}));
    player.ScrollTo(UFS::OutAlternate("additional_settings"));
    player.Drag({160, 400}, {160, 200}, 1);
    player.Wait(1);
    player.Snap("options-end");
    EXPECT_FALSE(player.Sees("Debug Settings") || player.Sees(UFS::Out("change_language")));
}

TEST(Options, FeedbackComesBackFilledInUntilItIsValidAndThenReachesTheService) {
    standin::AccountServer server;
    // The service is given the time at which play starts, so that both sides agree on the clock.
    server.Edit(
        [](standin::AccountService& service) { service.time = static_cast<std::int64_t>(startOfPlay); });
    Player player(ReturningPlayer(),
                  {.device = {.launch = {.accountHost = server.Host(), .caFile = server.CaFile()}}});
    // The form comes back after each error with its text kept, and the next step builds on it.
    const auto sendInVain = [&](const char* errorID) {
        player.Choose(UFS::Out("send_message"));
        player.Choose(UFS::Out(errorID));
    };
    player.Open(ScreenName::MoreOptions);
    Pick(player, UFS::Out("send_feedback"));
    player.Snap("feedback");
    sendInVain("enter_message");
    player.Choose(UFS::Out("your_message"));
    player.Type("More");
    sendInVain("invalid_message");
    // The field is now found by its contents, and typing adds to them: "More" becomes "More
    // cheese, please."
    player.Choose("More");
    player.Type(" cheese, please.");
    player.Choose(UFS::Out("your_email"));
    player.Type("colby");
    player.Snap("feedback-typed");
    sendInVain("invalid_email_address");
    // An empty message, one that reads just "More" and a bad address were all stopped before
    // anything reached the service.
    EXPECT_THAT(server.Service().feedback, IsEmpty());

    player.Choose("colby");
    player.Type("@example.com");
    player.Choose(UFS::Out("send_message"));
    // The answer arrives in its own time, so the test waits for the pop-up that reports it.
    player.WaitUntil([&] { return player.Look().popUp; });
    EXPECT_THAT(server.Service().feedback, ElementsAre(HasSubstr("cheese, please.")));
}

TEST(Rating, EveryAnswerIsRecordedAndOnlyAReviewOpensTheStore) {
    // The answers are chosen in turn, each from the pop-up that the one before it opened. The rows
    // also follow one another in a single game, so the row after the review must turn its flag off
    // again.
    const struct {
        std::vector<const char*> answers;
        bool rates;
        bool writesFeedback;
    } cases[] = {
        {{"ratings_request_approve", "ratings_request_write_review"}, true, false},
        {{"ratings_request_approve", "ratings_request_sorry_no_time"}, false, false},
        {{"ratings_request_needs_improvement", "ratings_request_send_feedback"}, false, true},
        {{"ratings_request_needs_improvement", "no_thanks"}, false, false},
        {{"ratings_request_no_comment"}, false, false},
    };
    Player player(ReturningPlayer(), {.device = {.hasAdvertising = false}});
    for (const auto& [answers, rates, writesFeedback] : cases) {
        SCOPED_TRACE(answers.back());
        player.DismissAll();
        player.TapOn("icons/small/rate-us");
        player.Wait(0.5);
        player.Snap("rating");
        for (const char* answer : answers) {
            ChooseAndSnap(player, answer);
        }
        EXPECT_EQ(player.Stored().appVars.userOptedToRateApp, rates);
        EXPECT_EQ(player.Device().Browser().TakeOpened().size(), rates ? 1U : 0U);
        EXPECT_EQ(player.Sees(UFS::Out("send_message")), writesFeedback);
        // Sixty-one days outlast both quiet times, 15 days without a rating and 60 with one, so
        // the icon is there for the next row.
        player.ComeBackAfter(61 * 86400);
    }
}

TEST(Options, TheDebugSettingsAllWork) {
    Player player(ReturningPlayer(), {.mode = "Debug"});
    player.Open(ScreenName::MoreOptions);
    const auto choose = [&](const char* tool) {
        Pick(player, "Debug Settings");
        player.Snap("debug-settings");
        player.Choose(tool);
        player.Wait(0.5);
    };
    choose("Effects");
    EXPECT_THAT(player.Device().TakeSoundsStarted(), Contains("button-fail"));
    choose("Screenshot");
    EXPECT_TRUE(std::filesystem::exists(player.Device().DataFolder() / "desktop/my-screenshot.png"));
    choose("Display User Data");
    player.Snap("debug-user-data");
    EXPECT_THAT(player.DismissAll(), Said("currentChapter: 1"));
    // Demo Mode replaces the progress, so it has to follow the check for chapter 1.
    choose("Demo Mode");
    EXPECT_EQ(player.Stored().appVars.currentChapter, 230);
    EXPECT_EQ(player.Character().playerCharacter.level, 160);
}

TEST(Milestones, ShowTheRecordAndHideTheAliensNotMet) {
    for (const bool isVeteran : {false, true}) {
        UserStructure save = ReturningPlayer();
        if (isVeteran) {
            save.appVars.highestMilestoneReached = 3;
            save.appVars.milestoneMultiplierMultiplier = 2;
            save.appVars.aliensEncountered = {Data::offerAlienID, "Au8Pwaqu", "BHD1Gj5Cy"};
        }
        Player player(save);
        player.Open(ScreenName::Milestones);
        player.Snap(isVeteran ? "milestones-veteran" : "milestones");
        EXPECT_EQ(player.Sees("6,000"), isVeteran);
        EXPECT_EQ(player.Sees("Active"), isVeteran);
        EXPECT_TRUE(player.Sees(isVeteran ? "3 / 1,000,000" : "0 / 1,000,000"));
        // Milestone 3 goes with 10 to the power 3 x 3 + 3 = 12, a trillion.
        EXPECT_TRUE(player.Sees(isVeteran ? "Trillionaire" : "None"));
        player.ScrollTo("enemies/kPYigJfDx");
        player.Snap(isVeteran ? "milestones-veteran-aliens" : "milestones-aliens");
        player.TapOn("icons/small/info");
        EXPECT_THAT(player.DismissAll(), Said(UFS::Out("milestones_info")));
    }
}

void ExpectTutorial(Player& player, ScreenName screen) {
    const auto steps = App::TutorialSteps(ToText(screen));
    // Without steps the loop below would check nothing and pass.
    ASSERT_FALSE(steps.empty());
    player.Wait(1.2);
    player.Snap("tutorial-" + std::string(ToText(screen)));
    const std::vector<std::string> said = player.DismissAll();
    for (const std::string& step : steps) {
        // A step has to be said once, in quotation marks; a second time would mean that the
        // tutorial repeated itself.
        EXPECT_EQ(std::ranges::count(said, '"' + step + '"'), 1) << step;
    }
    EXPECT_EQ(std::ranges::count(player.Stored().appVars.tutorialsCompleted, ToText(screen)), 1);
}

TEST(SideTutorials, EachPlaysOnce) {
    UserStructure save = ReturningPlayer();
    save.appVars.tutorialsCompleted = {"Game"};
    // A clock turned back by 15 seconds brings a sentence of 30, so play starts in Prison and is
    // released within the 40 seconds allowed below. A slip of 14 would be forgiven.
    save.appVars.lastSaveTimestamp = startOfPlay + 15;
    Player player(save);
    ExpectTutorial(player, ScreenName::Prison);
    player.WaitFor(UFS::Out("prison_free"), 40);
    player.DismissAll();
    for (const ScreenName screen : sideScreens) {
        player.Open(screen);
        ExpectTutorial(player, screen);
    }
    player.ComeBackAfter(10);
    for (const ScreenName screen : sideScreens) {
        player.Open(screen);
        // All five are listed as completed by now, and the return must not have lost that.
        EXPECT_FALSE(player.Look().popUp) << ToText(screen);
    }
}

TEST(SideTutorials, TheReplayStartsThemOverForTheFirstCharacterOnly) {
    UserStructure save = ReturningPlayer(15);
    save.appVars.currentCharacterID = Data::PlayableCharacterIDs()[1];
    Player player(save);
    player.Open(ScreenName::MoreOptions);
    Pick(player, UFS::Out("replay_tutorial"));
    EXPECT_THAT(player.DismissAll(), Said(App::CardText(Data::defaultCharacterID).name));
    EXPECT_EQ(player.Vars().tutorialsCompleted, save.appVars.tutorialsCompleted);

    player.Open(ScreenName::Game);
    // The first tap opens the choice of characters from the icon of the current one, the second
    // picks the first character.
    player.TapOn("icons/medium/" + save.appVars.currentCharacterID);
    player.TapOn(std::string("icons/medium/") + Data::defaultCharacterID);
    player.Wait(1);
    player.Open(ScreenName::MoreOptions);
    Pick(player, UFS::Out("replay_tutorial"));
    EXPECT_EQ(player.Look().screen, "Game");
    EXPECT_THAT(player.Stored().appVars.tutorialsCompleted, IsEmpty());
    // The condition itself does the tapping: each time it is tried it taps the left edge at half
    // height, until a tutorial is listed as completed.
    player.WaitUntil([&] {
        player.Tap({1, App::Metrics().maxHeight / 2});
        return !player.Vars().tutorialsCompleted.empty();
    });
    player.Open(ScreenName::Milestones);
    ExpectTutorial(player, ScreenName::Milestones);
}

} // namespace
} // namespace wickerlore::play
