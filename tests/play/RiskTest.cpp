/*
 * Follows the risk event, which takes a share of the money when its countdown ends and then starts
 * the countdown again. AtRisk sets up money, risk and the seconds left, so a test can sit through
 * a full countdown or have the event within a few seconds. Tests that want the explanation erase
 * Risk Event from the completed tutorials first. Money, chapter experience and pop-ups then show
 * what the event did.
 */
#include "core/AppState.h"
#include "core/Translations.h"
#include "core/UFS.h"
#include "model/Settings.h"
#include "support/play/Player.h"

#include <fmt/core.h>
#include <gmock/gmock.h>

namespace wickerlore::play {
namespace {

using testing::Contains;
using testing::HasSubstr;

constexpr const char* indicator = "icons/tiny/risk";

/// Of so high a level and chapter that neither ends while the countdown runs.
UserStructure AtRisk(double money, double risk, double secondsRemaining = -1) {
    UserStructure save = ReturningPlayer(14);
    CharacterVars& vars = Hero(save);
    vars.currencies.mainCurrency.SetValue(money);
    vars.statistics.risk = risk;
    vars.riskEventSecondsRemaining = secondsRemaining;
    vars.playerCharacter.level = 50;
    return save;
}

TEST(Risk, TakesItsShareOnThe122ndGameSecondAndThenOnEvery121st) {
    UserStructure save = AtRisk(1000, 45);
    // 45 less the reduction of 5 leaves 40 percent: 1,000 becomes 600 and then 360.
    save.appVars.globalRiskReduction = 5;
    Player player(save);
    player.Wait(90);
    player.Snap("risk-countdown");
    player.TapOn(indicator);
    // The game holds still while the information is open. Otherwise 90 + 60 seconds would already
    // have brought the event.
    player.Wait(60);
    player.Snap("risk-info");
    EXPECT_TRUE(player.Sees("Current Risk: 40%"));
    player.Choose(UFS::Out("back"));

    for (const auto& [second, left] : {std::pair{122, 600}, {243, 360}}) {
        const double before = player.Money();
        // The second event comes at 122 + 121 = 243, so each wait fits within the limit of 130
        // seconds.
        player.WaitUntil([&] { return player.Money() != before; }, 130);
        EXPECT_EQ(player.Vars().chapterExperience, second) << "a point comes with every game second";
        EXPECT_EQ(player.Money(), left);
        player.Wait(1.5);
        player.Snap(fmt::format("risk-event-{}", second));
        EXPECT_THAT(player.DismissAll(), Contains(HasSubstr(fmt::format("{} Money", before - left))));
    }
}

TEST(Risk, OfAHundredTakesEverythingAndIsExplainedTheFirstTime) {
    UserStructure save = AtRisk(1234, 100, 3);
    std::erase(save.appVars.tutorialsCompleted, "Risk Event");
    Player player(save);
    player.WaitFor("1,234 Money");
    EXPECT_EQ(player.Money(), 0);
    // The speaker's name comes up with each page, so it is counted once for each step.
    EXPECT_EQ(std::ranges::count(player.DismissAll(), "Tutor Tommy"),
              App::TutorialSteps("Risk Event").size());
    EXPECT_THAT(player.Stored().appVars.tutorialsCompleted, Contains("Risk Event"));
}

TEST(Risk, AClickAtTheMomentANoticeAppearsLeavesItShownUntilItIsRead) {
    UserStructure save = AtRisk(1234, 50, 3);
    std::erase(save.appVars.tutorialsCompleted, "Risk Event");
    Player player(save);
    player.WaitUntil([] { return App::State().showingPopUp; });
    // The notice and each page of its explanation come up under a player who is busy clicking the scene.
    for (std::size_t notice = 0; notice <= App::TutorialSteps("Risk Event").size(); ++notice) {
        const std::string shown = player.Describe();
        // A tap right after a notice appears changes nothing; once the wait period is over the
        // same tap moves on.
        player.TapScene();
        EXPECT_EQ(player.Describe(), shown) << "notice " << notice;
        player.Wait(App::popUpsWaitPeriod);
        player.TapScene();
        EXPECT_NE(player.Describe(), shown) << "notice " << notice;
    }
    EXPECT_FALSE(player.Look().popUp);
}

TEST(Risk, WithNothingToTakeTheCountdownJustStartsAgain) {
    for (const auto& [money, risk] : {std::pair{0, 100}, {1000, 0}}) {
        Player player(AtRisk(money, risk, 3));
        player.Wait(5);
        EXPECT_FALSE(player.Look().popUp);
        EXPECT_EQ(player.Money(), money);
        EXPECT_GT(player.Character().riskEventSecondsRemaining, 100);
        // The indicator follows the risk alone, so it shows for a player with a risk of 100 and no
        // money.
        EXPECT_EQ(player.Sees(indicator), risk > 0);
    }
}

TEST(Risk, ItsTutorialAndAChaptersCardInTheSameSecondBothComeToTheirEnd) {
    // One chapter's card gets a remark from the narrator, the other's none.
    for (const double chapter : {14, 19, 24}) {
        UserStructure save = AtRisk(1000, 50, 4);
        save.appVars.cards = ReturningPlayer(chapter).appVars.cards;
        save.appVars.currentChapter = chapter;
        // Chapter 14 takes 200 + 20 x 14 = 480 points, so play begins at 475.5 and the chapter
        // ends together with the countdown of 4.
        save.appVars.chapterExperience = 200 + 20 * chapter - 4.5;
        std::erase(save.appVars.tutorialsCompleted, "Risk Event");
        Player player(save);
        player.WaitFor("popups/chest");
        EXPECT_EQ(player.Money(), 500);
        EXPECT_THAT(player.DismissAll(), Contains(UFS::Out("card_received")));
        player.Wait(2);
        // The new chapter counts from 0 again, one point a second.
        EXPECT_EQ(player.Vars().chapterExperience, 2);
    }
}

} // namespace
} // namespace wickerlore::play
