/*
 * Checks how a navigator swaps screens, who keeps them alive and what its transitions draw. One
 * screen is registered as an object that is kept, the other as a factory that makes a new one for
 * each showing. The screens and the veil are pure red, blue and green over black, so a pixel's
 * channels tell which of them are visible at that point. Counters on the navigator's two signals
 * show how many changes began and ended.
 */
#include "controls/navigation/ScreenNavigator.h"

#include "ControlTest.h"
#include "controls/Button.h"

namespace controls {
namespace {

using engine::Rgb;

constexpr Rgb oldColor = 0xFF0000;
constexpr Rgb newColor = 0x0000FF;
constexpr Rgb veilColor = 0x00FF00;

std::shared_ptr<Screen> ScreenOf(Rgb color) {
    auto screen = std::make_shared<Screen>();
    screen->Add<Quad>(320, 480, color);
    return screen;
}

class ScreenNavigatorTest : public ControlTest {
protected:
    ScreenNavigatorTest() {
        navigator->SetSize(320, 480);
        navigator->AddScreen("Kept", kept);
        navigator->AddScreen("Fresh", [] { return ScreenOf(newColor); });
    }

    /// Which of red, green and blue are present at the centre, the left, the right, the top and the bottom.
    std::vector<Rgb> Hues() {
        const platform::Bitmap picture = harness.Capture();
        std::vector<Rgb> hues;
        for (const auto& [x, y] : {std::pair{165, 250}, {5, 250}, {315, 250}, {165, 5}, {165, 475}}) {
            Rgb& hue = hues.emplace_back();
            for (const Rgb channel : {oldColor, veilColor, newColor}) {
                // A channel counts as soon as it is not zero, so a blend shows both its parts
                // without fixing their strengths.
                hue |= (engine::PixelAt(picture, x, y) & channel) != 0 ? channel : 0;
            }
        }
        return hues;
    }

    // Added before the navigator so that it lies behind; where a screen leaves a gap, the hue is
    // then 0.
    std::shared_ptr<Quad> backdrop = stage.Add<Quad>(320, 480, engine::black);
    std::shared_ptr<ScreenNavigator> navigator = stage.Add<ScreenNavigator>();
    std::shared_ptr<Screen> kept = ScreenOf(oldColor);
    const int& started = Count(navigator->transitionStarted);
    const int& completed = Count(navigator->transitionCompleted);
};

TEST_F(ScreenNavigatorTest, AKeptScreenSurvivesAsItWasAndAFreshOneIsDisposed) {
    EXPECT_EQ(navigator->ShowScreen("Kept"), kept);
    kept->SetY(127);
    kept->SetHeight(353);
    const auto fresh = navigator->ShowScreen("Fresh");
    EXPECT_EQ(kept->GetStage(), nullptr);
    EXPECT_EQ(navigator->ShowScreen("Fresh"), fresh);
    EXPECT_EQ(navigator->ShowScreen("Unknown"), nullptr);

    navigator->ShowScreen("Kept");
    EXPECT_TRUE(fresh->IsDisposed());
    EXPECT_EQ(kept->BoundsIn(&stage), (Rect{0, 127, 320, 353}));
    // Only the three real changes count: showing the active screen again or asking for an unknown
    // name starts nothing.
    EXPECT_EQ(started, 3);
    EXPECT_EQ(completed, 3);

    navigator->ShowScreen("Fresh");
    navigator->Dispose();
    // The kept screen was off the stage at this point, yet it goes with the navigator.
    EXPECT_TRUE(kept->IsDisposed());
}

TEST_F(ScreenNavigatorTest, ATransitionRefusesOtherChangesAndCompletesOnce) {
    navigator->ShowScreen("Fresh", Transition{.kind = TransitionKind::IrisOpen, .seconds = 1});
    harness.Advance(0.9);
    EXPECT_EQ(navigator->ShowScreen("Kept"), nullptr);
    EXPECT_EQ(completed, 0);
    harness.Advance(0.1);
    EXPECT_FALSE(navigator->IsTransitionActive());

    navigator->ShowScreen("Kept", Transition{.kind = TransitionKind::ColorFade});
    // A clear asked for during a transition is not lost, unlike a second show: no child is left in
    // the end, and the completions go from one to two.
    navigator->ClearScreen();
    harness.Advance(1);
    EXPECT_EQ(completed, 2);
    EXPECT_EQ(navigator->ChildCount(), 0);
}

TEST_F(ScreenNavigatorTest, EveryTransitionLooksRightMidwayAndLeavesNoTrace) {
    using enum TransitionKind;
    constexpr Rgb was = oldColor;
    constexpr Rgb now = newColor;
    // The hues are in the order centre, left, right, top, bottom. For the closing iris, the side
    // points are 155 from the middle and the upper and lower ones 235, so the circle has passed
    // the latter first.
    const std::pair<TransitionKind, std::vector<Rgb>> cases[] = {
        {ColorFade, std::vector<Rgb>(5, was | veilColor)},
        {FadeIn, std::vector<Rgb>(5, was | now)},
        {FadeOut, std::vector<Rgb>(5, was | now)},
        {Crossfade, std::vector<Rgb>(5, was | now)},
        {CoverUp, {was, was, was, was, now}},
        {SlideUp, {was, was, was, was, now}},
        {CubeDown, {was, was, was, now, was}},
        {FlipLeft, {was, 0, 0, was, was}},
        {IrisOpen, {now, was, was, was, was}},
        {IrisClose, {was, was, was, now, now}},
        {RevealLeft, {was, was, now, was, was}},
        {SlideLeft, {was, was, now, was, was}},
        {WipeLeft, {was, was, now, was, was}},
    };
    for (const auto& [kind, midway] : cases) {
        SCOPED_TRACE(static_cast<int>(kind));
        navigator->ShowScreen("Kept");
        navigator->ShowScreen("Fresh", Transition{kind, 1, engine::Easing::Linear, veilColor});
        // Stops at 0.4 because at half way a sliding edge would already have crossed the centre
        // point: 320 * 0.5 = 160, short of 165.
        harness.Advance(0.4);
        EXPECT_EQ(Hues(), midway);
        harness.Advance(0.6);
        EXPECT_EQ(Hues(), std::vector<Rgb>(5, now));
        // A single child means that the old screen and any helper of the transition are gone.
        EXPECT_EQ(navigator->ChildCount(), 1);
    }
}

TEST_F(ScreenNavigatorTest, AButtonMayReplaceTheScreenItIsOn) {
    // Held weakly so that the test itself does not keep the screen alive. The tap then disposes of
    // the screen while its own button is still reporting.
    const std::weak_ptr<Screen> screen = navigator->ShowScreen("Fresh");
    Button& button = *screen.lock()->Add<Button>();
    button.SetSize(50, 50);
    button.triggered.Connect([this] { navigator->ShowScreen("Kept"); });
    harness.Tap({10, 10});
    EXPECT_TRUE(screen.expired());
    EXPECT_EQ(navigator->ActiveScreenName(), "Kept");
}

} // namespace
} // namespace controls
