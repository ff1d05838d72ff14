/*
 * Plays the first minutes of a new record: splash, loading screen, welcome gifts and the tutorial
 * in twelve steps. The launch test uses a Driver to watch the start second by second, while the
 * others let a Player start the game and begin where it opens. Pupil skips the gifts and leads
 * straight into the tutorial. The tutorial tests go through the steps in order, finding each by
 * its text from GameStep, and end when the record lists "Game" as completed.
 */
#include "core/Translations.h"
#include "core/UFS.h"
#include "core/display/ScreenSizer.h"
#include "support/play/Player.h"
#include "utils/Strings.h"

#include <gmock/gmock.h>

namespace wickerlore::play {
namespace {

using testing::Contains;
using testing::ElementsAre;

// A point in the top right corner outside every spotlight, so a tap here counts as a tap on the
// dark.
constexpr engine::Point darkCorner{316, 2};

// Steps count from 1, so step 1 reads element 0. The placeholder is filled in as the game does it,
// or the text would not match what is on the screen.
std::string GameStep(std::size_t step) {
    return Strings::str_replace("[mainCurrency]", "Money", App::TutorialSteps("Game")[step - 1]);
}

/// A new record that has had its gifts, so that the game opens on the first step of the tutorial.
UserStructure Pupil() {
    UserStructure save = ReturningPlayer();
    save.appVars.tutorialsCompleted.clear();
    return save;
}

// The bubble must lie wholly on the screen, leave its target uncovered, and still be near it:
// grown by 45 on each side it has to touch the target. The target must be on the screen when this
// is called.
void ExpectBubbleBeside(Player& player, std::size_t step, std::string_view target) {
    const auto text = player.Find(GameStep(step));
    ASSERT_TRUE(text) << "step " << step << ". " << player.Describe();
    EXPECT_TRUE(
        (engine::Rect{0, 0, App::Metrics().maxWidth, App::Metrics().maxHeight}.Encloses(text->bounds)))
        << step;
    const engine::Rect pointedAt = player.Find(target)->bounds;
    EXPECT_FALSE(text->bounds.Intersects(pointedAt)) << step;
    EXPECT_TRUE(text->bounds.Inflated(45, 45).Intersects(pointedAt)) << step;
}

TEST(FirstLaunch, GoesFromTheSplashThroughTheLoadingScreenToTheGifts) {
    Driver driver;
    // Looks at the screen anew on each call and compares whole labels, so it can be used again
    // after every wait.
    const auto shows = [&](std::string_view label) {
        return std::ranges::any_of(driver.Look().items,
                                   [&](const Item& item) { return item.label == label; });
    };
    driver.Wait(0.9);
    EXPECT_TRUE(shows("splash/splash"));
    driver.Wait(1.5);
    EXPECT_FALSE(shows("splash/splash"));
    EXPECT_EQ(driver.Look().screen, "Loading Screen");
    EXPECT_TRUE(std::ranges::any_of(App::LoadingScreenMessages("Reload Assets"), shows));
    // 3.8 seconds have passed by now and the loading screen still shows. One second later the game
    // must be there.
    driver.Wait(1.4);
    EXPECT_EQ(driver.Look().screen, "Loading Screen") << "it stays for two seconds, however fast the load";
    driver.Wait(1);
    EXPECT_EQ(driver.Look().screen, "Game");
    EXPECT_TRUE(shows(UFS::Out("gifts_accept")));
    EXPECT_THAT(driver.Device().TakeSoundsStarted(), Contains("up-and-about"));
}

TEST(FirstLaunch, GivesTenGemsAndTheFirstCardsOnce) {
    Player player;
    player.Snap("gifts");
    player.Choose(UFS::Out("gifts_accept"));
    player.Wait(1.5);
    player.Snap("gift-gems");
    EXPECT_TRUE(player.Sees("10 Gems"));
    player.Choose(UFS::Out("continue"));
    EXPECT_THAT(player.Device().TakeSoundsStarted(), Contains("crowd-cheer"));
    // The gift cards appear one by one in the order of the record, so each pop-up can be chosen by
    // its card's name.
    for (const std::string& cardID : player.Vars().cards) {
        player.Wait(1);
        player.Snap("gift-card-" + cardID);
        player.Choose(App::CardText(cardID).name);
    }
    EXPECT_TRUE(player.Sees(GameStep(1)));
    EXPECT_EQ(player.Stored().appVars.cards.size(), 4);

    // The second start shows that the gifts are remembered: the gems stay at 10 and the offer does
    // not return.
    player.ComeBackAfter(5);
    EXPECT_FALSE(player.Sees(UFS::Out("gifts_accept")));
    EXPECT_EQ(player.Vars().gems, 10);
    EXPECT_EQ(player.Vars().totalTimesAppOpened, 2);
}

TEST(FirstTutorial, LeadsThroughTwelveStepsWhileTimeStandsStill) {
    Player player(Pupil());
    player.Snap("tutorial-01");
    player.Choose(GameStep(1));
    const std::string heroIcon = "icons/medium/" + std::string(Data::defaultCharacterID);
    // What the bubbles of steps 2 to 8 point at, in order. Step 2 is element 0, hence the step - 2
    // below.
    const std::vector<std::string> targets{heroIcon,       heroIcon,
                                           "gestures/tap", "backgrounds/theme-001/deep-rounded",
                                           "Open",         "icons/large/arrow-right",
                                           "Open"};
    for (std::size_t step = 2; step <= 8; ++step) {
        player.Wait(1);
        player.Snap("tutorial-0" + std::to_string(step));
        ExpectBubbleBeside(player, step, targets[step - 2]);
        // A tap on the dark leads on to the next step without using what the spotlight shows.
        player.Tap(darkCorner);
    }
    for (std::size_t step = 9; step <= 11; ++step) {
        // No chapter experience may build up while the tutorial still runs, so time spent reading
        // earns nothing.
        EXPECT_EQ(player.Vars().chapterExperience, 0);
        player.Choose(GameStep(step));
    }
    player.WaitFor(GameStep(12));
    player.Wait(0.2);
    player.Snap("tutorial-12");
    // Completion is stored as the last bubble appears, so closing the game here does not bring the
    // tutorial back.
    EXPECT_THAT(player.Stored().appVars.tutorialsCompleted, ElementsAre("Game"));
    player.TapScene();
    player.Wait(2);
    EXPECT_FALSE(player.Sees(GameStep(12)));
    // Two seconds after the last bubble is tapped away, experience grows again, which shows that
    // time is running.
    EXPECT_GE(player.Vars().chapterExperience, 3);
}

TEST(FirstTutorial, TappingInsideEverySpotlightNeverTrapsThePlayer) {
    Player player(Pupil());
    player.Choose(GameStep(1));
    const std::string heroIcon = "icons/medium/" + std::string(Data::defaultCharacterID);
    // Differs from the targets above at steps 5 and 8, where the thing to tap is the coin and the
    // Close button.
    const std::vector<std::pair<std::size_t, std::string>> spotlights{
        {2, heroIcon},       {3, heroIcon},
        {4, "gestures/tap"}, {5, "particles/money-1"},
        {6, "Open"},         {7, "icons/large/arrow-right"},
        {8, "Close"}};
    for (const auto& [step, target] : spotlights) {
        player.WaitFor(GameStep(step));
        player.TapOn(target);
        player.Wait(0.5);
        player.Snap("tutorial-inside-" + std::to_string(step));
        player.DismissAll();
        // Whatever the tap opened, taps on the dark close it and then lead on.
        for (int taps = 0; taps < 2 && player.Sees(GameStep(step)); ++taps) {
            player.Tap(darkCorner);
        }
    }
    player.DismissAll();
    EXPECT_THAT(player.Vars().tutorialsCompleted, ElementsAre("Game"));
}

} // namespace
} // namespace wickerlore::play
