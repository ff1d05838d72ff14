/*
 * Drives pop-ups through a hosted screen and the display engine, checking what the user sees and
 * what taps do. PopUp either shows its data at once or queues it behind the pop-up already up, so
 * several tests request two in a row and close the first to reach the second. A pop-up without
 * choices closes on a tap beside it, while one with choices waits for a choice. Time matters
 * throughout: a new pop-up ignores presses in its first moment and during its wait period, and its
 * size changes until it has settled.
 */
#include "ui/popups/PopUpsManager.h"

#include "core/App.h"
#include "core/display/Scale.h"
#include "core/display/ScreenSizer.h"
#include "core/navigation/Navigation.h"
#include "engine/Engine.h"
#include "engine/display/Quad.h"
#include "support/ui/PopUpTest.h"
#include "ui/popups/PortraitPopUps.h"

namespace wickerlore {
namespace {

using PopUpsManager::PopUp;
using PopUpsManagerTest = PopUpTest;

TEST_F(PopUpsManagerTest, NothingAnswersDuringTheWaitPeriodEvenAcrossAScreenChange) {
    bool chosen = false;
    PopUp({.title = "First", .waitPeriod = 1});
    TapBesidePopUp();
    // Changing the screen must neither close the pop-up nor end its wait.
    Host(ScreenName::Milestones);
    EXPECT_TRUE(Sees("First"));
    Wait(1);
    TapBesidePopUp();
    EXPECT_FALSE(IsPopUpShowing());

    PopUp({.choices = {SlimCaptionChoice("Go", [&] { chosen = true; })}, .waitPeriod = 1});
    TapOn("Go");
    EXPECT_FALSE(chosen);
    Wait(1);
    // The wait is over, yet a tap beside a pop-up with choices leaves it open; the tap on "Go"
    // that follows could not succeed otherwise.
    TapBesidePopUp();
    EXPECT_FALSE(Sees("pop-ups/next"));
    TapOn("Go");
    EXPECT_TRUE(chosen);
    EXPECT_FALSE(IsPopUpShowing());
}

TEST_F(PopUpsManagerTest, OnlyTheFirstOfAChainAppearsAnimatedAndTheBlurEndsWithTheLast) {
    // Final width divided by the width at the time of the call, so it has to be called right after
    // the pop-up appears. A result of 2 means that it started at half its size, and 1 that it did
    // not grow at all.
    const auto growth = [this](const char* title) {
        const double startWidth = Find(title).value().bounds.width;
        Wait(settleSeconds);
        return Find(title).value().bounds.width / startWidth;
    };
    PopUp({.title = "First"});
    PopUp({.title = "Second"});
    EXPECT_NEAR(growth("First"), 2, 0.01);
    TapBesidePopUp();
    // Exactly 1, since the second of a chain takes the first one's place at full size. The blur
    // filter stays on between them and goes with the last.
    EXPECT_EQ(growth("Second"), 1);
    EXPECT_TRUE(App::StageLayer().Filters());
    TapBesidePopUp();
    EXPECT_FALSE(App::StageLayer().Filters());

    Wait(settleSeconds);
    // The chain has ended, so this one starts a new chain and grows again.
    PopUp({.title = "Third"});
    EXPECT_NEAR(growth("Third"), 2, 0.01);
    EXPECT_TRUE(Redraws());
    Wait(frameSeconds);
    // A settled pop-up costs no drawing: one frame after the growth, nothing is redrawn.
    EXPECT_FALSE(Redraws());
}

TEST_F(PopUpsManagerTest, TheScreenBehindIsNotFrozenWhileItIsBlackedOut) {
    screen.Add<engine::Quad>(320, 400, engine::white);
    // If the picture behind were captured at this moment it would be black, and it would stay
    // black under the pop-up after the overlay has lifted.
    App::FadeToBlackOverlay().SetAlpha(1);
    PopUp({.title = "Welcome"});
    EXPECT_EQ(ColorAt({20, 200}), engine::black);

    App::FadeToBlackOverlay().SetAlpha(0);
    Wait(frameSeconds);
    EXPECT_NE(ColorAt({20, 200}), engine::black);
    EXPECT_TRUE(App::StageLayer().Filters());
}

TEST_F(PopUpsManagerTest, APressThatBeginsInAPopUpsFirstMomentNeitherChoosesNorCloses) {
    int chosen = 0;
    // OnTouch takes device coordinates, so the stage point is scaled first.
    const auto touch = [](platform::TouchPhase phase, engine::Point at) {
        App::DisplayEngine().OnTouch(
            {.phase = phase, .x = Scale::GetRescaledValue(at.x), .y = Scale::GetRescaledValue(at.y)});
    };
    for (const bool withChoice : {false, true}) {
        SCOPED_TRACE(withChoice ? "a choice" : "tap to close");
        PopUp(withChoice ? PopUpData{.choices = {SlimCaptionChoice("Go", [&] { ++chosen; })}}
                         : PopUpData{.title = "Go"});
        const engine::Point at = Find("Go").value().shown.Center();
        // Two presses that must fail: a whole tap at once, and one begun at once but released
        // after the pop-up has settled. It is the moment a press begins that counts.
        Tap(at);
        touch(platform::TouchPhase::Began, at);
        Wait(settleSeconds);
        touch(platform::TouchPhase::Ended, at);
        EXPECT_TRUE(IsPopUpShowing()) << "a click at once, and a press begun then and released later";
        Tap(at);
        EXPECT_FALSE(IsPopUpShowing());
    }
    // Comes from the last tap of the second round alone; the first round has no choice to count.
    EXPECT_EQ(chosen, 1);
}

TEST_F(PopUpsManagerTest, TwoFingersCloseOnePopUp) {
    PopUp({.title = "First"});
    PopUp({.title = "Second"});
    Wait(settleSeconds);
    // Both fingers go down before either is lifted. If each counted as a tap, the first would
    // close "First" and the other "Second".
    for (const auto phase : {platform::TouchPhase::Began, platform::TouchPhase::Ended}) {
        App::DisplayEngine().OnTouch({.id = 0, .phase = phase, .x = 4, .y = 4});
        App::DisplayEngine().OnTouch({.id = 1, .phase = phase, .x = 40, .y = 4});
        Wait(frameSeconds);
    }
    EXPECT_TRUE(Sees("Second"));
}

TEST_F(PopUpsManagerTest, APushedAsidePopUpComesBackWithTheCallersObjects) {
    // Kept here as well as in the pop-up, so that the test can tell whether these very objects
    // return to the stage.
    const auto content = std::make_shared<engine::Quad>(40, 40);
    const auto separator = std::make_shared<engine::Quad>(40, 4);
    PopUps::NarratorPopUp("Hello",
                          {.choices = {separator, SlimChoice("back")}, .additionalContent = content});
    PopUps::ErrorPopUp("Oops", {.displayOverExistingPopUp = true});
    EXPECT_TRUE(Sees("\"Oops\""));
    TapBesidePopUp();

    EXPECT_TRUE(Sees("\"Hello\""));
    EXPECT_TRUE(Sees("narrators/tutor-tommy"));
    EXPECT_TRUE(content->GetStage() && separator->GetStage());
    Choose("back");
    // Closing the pop-up for good must not dispose of objects that the caller supplied.
    EXPECT_FALSE(content->IsDisposed() || separator->IsDisposed());
}

TEST_F(PopUpsManagerTest, AChoiceReadsItsOwnFormAlthoughAnotherHasComeUp) {
    std::string read;
    PopUp({.inputsArray = {{.name = "Name", .fadedName = "Your name"}},
           .choices = {SlimCaptionChoice("Send", [&] { read = PopUpsManager::InputText("Name"); })}});
    // Both forms have an input called "Name". This one is already up when the function of "Send"
    // reads the value, so a lookup by name in the newest form would give "Somebody else".
    PopUp({.inputsArray = {{.name = "Name", .text = "Somebody else"}}, .choices = {SlimChoice("back")}});
    TapOn("Your name");
    App::DisplayEngine().OnText("Tommy");
    TapOn("Send");
    EXPECT_TRUE(Sees("Somebody else"));
    EXPECT_EQ(read, "Tommy");
}

TEST_F(PopUpsManagerTest, APopUpTallerThanTheScreenShrinksUntilItsChoicesCanBeReached) {
    const engine::Rect whole{0, 0, App::Metrics().maxWidth, App::Metrics().maxHeight};
    // The content alone is as tall as the screen, so together with the portrait and the choice it
    // cannot fit unless the pop-up shrinks.
    PopUps::NarratorPopUp("Look", {.choices = {SlimCaptionChoice("Done")},
                                   .additionalContent = std::make_shared<engine::Quad>(100, whole.height)});
    // Measured while still growing, the portrait could fit merely because the pop-up had not
    // reached its full size.
    Wait(settleSeconds);
    EXPECT_TRUE(whole.Encloses(Find("narrators/tutor-tommy").value().bounds));
    TapOn("Done");
    EXPECT_FALSE(IsPopUpShowing());
}

} // namespace
} // namespace wickerlore
