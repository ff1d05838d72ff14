#include "ui/graphics/PopOuts.h"

#include "core/App.h"
#include "core/InputLock.h"
#include "engine/display/Quad.h"
#include "support/ui/UiTest.h"
#include "ui/graphics/HighlightObjects.h"

namespace wickerlore {
namespace {

using PopOuts::PopOutWithTimeout;

class PopOutsTest : public UiTest {
protected:
    static constexpr engine::Point onTarget{160, 220};
    static constexpr engine::Point elsewhere{20, 400};

    PopOutsTest() {
        target->SetPosition(140, 200);
        App::OnTap(*target, target, [this] { ++targetTaps; });
    }

    std::shared_ptr<engine::Quad> target = App::CurrentMain().Container().Add<engine::Quad>(40, 40);
    int targetTaps = 0;
};

TEST_F(PopOutsTest, ABubbleTouchesItsTargetOnTheNamedSideHoweverItIsFlipped) {
    for (const bool flip : {false, true}) {
        const auto boundsAt = [&](PopOutPosition position) {
            const auto bubble = PopOutWithTimeout({.text = "A text that is much too long for one line",
                                                   .maxWidth = 100,
                                                   .flipX = flip,
                                                   .flipY = flip},
                                                  position, *target);
            EXPECT_TRUE(bubble->ChildAt(0)->Bounds().Encloses(bubble->ChildAt(1)->Bounds()));
            EXPECT_EQ(bubble->ChildAt(1)->Width(), 100);
            return bubble->Bounds();
        };
        const engine::Rect topLeft = boundsAt(PopOutPosition::TopLeft);
        EXPECT_DOUBLE_EQ(topLeft.Right(), 140);
        EXPECT_DOUBLE_EQ(topLeft.Bottom(), 200);
        const engine::Rect below = boundsAt(PopOutPosition::BottomCenter);
        EXPECT_DOUBLE_EQ(below.Center().x, 160);
        EXPECT_DOUBLE_EQ(below.y, 240);
    }
}

TEST_F(PopOutsTest, TheTimeOutFollowsTheLengthOfTheTextWithoutMarkup) {
    EXPECT_EQ(PopOuts::GetVariableTimeout("Short"), 2);
    EXPECT_EQ(PopOuts::GetVariableTimeout(std::string(80, 'x')), 5);
    EXPECT_EQ(PopOuts::GetVariableTimeout("<FONT SIZE='+5'>" + std::string(33, 'x') + "</FONT> <<>"), 3.7);

    const auto timed = PopOutWithTimeout({.text = "Short"}, PopOutPosition::TopLeft, *target);
    const auto kept = PopOutWithTimeout({.text = "Short"}, PopOutPosition::TopLeft, *target, {.timeout = 0});
    Wait(1.9);
    EXPECT_FALSE(timed->IsDisposed());
    Wait(10);
    EXPECT_TRUE(timed->IsDisposed());
    EXPECT_FALSE(kept->IsDisposed());
}

TEST_F(PopOutsTest, OnlyATouchableBubbleTakesTheTap) {
    PopOutWithTimeout({.text = "Through"}, PopOutPosition::Center, *target, {.timeout = 0});
    const auto touchable =
        PopOutWithTimeout({.text = "Tap me"}, PopOutPosition::Center, *target, {.isTouchable = true});
    Tap(onTarget);
    EXPECT_TRUE(touchable->IsDisposed());
    EXPECT_EQ(targetTaps, 0);
    Tap(onTarget);
    EXPECT_EQ(targetTaps, 1);
}

TEST_F(PopOutsTest, TheSpotlightDarkensAllButItsTargetAndGoesOnATapOnTheDark) {
    const engine::Rgb ground = ColorAt(elsewhere);
    int steps = 0;
    HighlightObjects::Highlight(*target, {.onClick = [&] { ++steps; }});
    EXPECT_EQ(ColorAt(onTarget), engine::white);
    EXPECT_NE(ColorAt(elsewhere), ground);

    Tap(onTarget);
    EXPECT_EQ(targetTaps, 1);
    EXPECT_EQ(steps, 0);
    Tap(elsewhere);
    EXPECT_EQ(steps, 1);
    EXPECT_EQ(ColorAt(elsewhere), ground);
}

TEST_F(PopOutsTest, ATapThatStartsTheNextSpotlightDoesNotAlsoEndIt) {
    int steps = 0;
    const auto next = [&] {
        HighlightObjects::Highlight(*target,
                                    {.onClick = [&] { ++steps; }, .addOnClickFunctionToTarget = true});
    };
    HighlightObjects::Highlight(*target, {.onClick = next, .addOnClickFunctionToTarget = true});
    Tap(onTarget);
    EXPECT_EQ(steps, 0);
    Tap(onTarget);
    Tap(onTarget);
    EXPECT_EQ(steps, 1);
}

} // namespace
} // namespace wickerlore
