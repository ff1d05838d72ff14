/*
 * Drives a horizontal carousel by drags, wheel turns, jumps and bare frames, then checks its page,
 * its scroll position and the signals it sent. The fixture puts the carousel on the stage and lets
 * one frame pass, so a test starts with the pages laid out and page 0 in view. Input goes through
 * the harness or the stage, and time moves when the harness advances, which is why a settled
 * position is read after a further wait.
 */
#include "controls/scroll/ScrollContainer.h"

#include "ControlTest.h"

namespace controls {
namespace {

/// A carousel of five pages of 100.
class ScrollContainerTest : public ControlTest {
protected:
    // Five pages of 100 in a view of 100 leave a scroll range of 0 to 400.
    ScrollContainerTest() {
        carousel->SetSize(100, 100);
        carousel->SetDirection(ScrollDirection::Horizontal);
        carousel->SetPageSize(100);
        for (int page = 0; page < 5; ++page) {
            carousel->Add<Quad>(100, 100);
        }
        harness.Advance();
    }

    std::shared_ptr<ScrollContainer> carousel =
        stage.Add<ScrollContainer>(LayoutProperties{.kind = LayoutKind::Horizontal});
    // Both counters bind to signals of the carousel, so they must be declared after it.
    const int& began = Count(carousel->interactionBegan);
    const int& completed = Count(carousel->scrollCompleted);
};

TEST_F(ScrollContainerTest, ADragGoesOnAndReportsItsEndWhileTheStageIsLocked) {
    // Touch is switched off from inside the drag's own signal, so the rest of the drag runs on a
    // locked stage.
    carousel->interactionBegan.Connect([this] { stage.SetTouchable(false); });
    harness.Drag({95, 50}, {15, 50}, 1.5);
    EXPECT_EQ(began, 1);
    harness.Advance(1);
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(carousel->PageIndex(), 1);
    EXPECT_EQ(carousel->ChildAt(1)->X(), 0);
}

TEST_F(ScrollContainerTest, AJumpReportsItsEndInTheNextFrameUnlessItGoesNowhere) {
    carousel->ScrollToPage(0);
    harness.Advance();
    EXPECT_EQ(completed, 0);

    // Page 99 is cut to the last index, 4. The position changes within the call, but the signal
    // waits for the next frame.
    carousel->ScrollToPage(99);
    EXPECT_EQ(carousel->PageIndex(), 4);
    EXPECT_EQ(carousel->ChildAt(4)->X(), 0);
    EXPECT_EQ(completed, 0);
    harness.Advance();
    EXPECT_EQ(completed, 1);
    EXPECT_EQ(began, 0);
}

TEST_F(ScrollContainerTest, WheelTurnsAddUpToOneScroll) {
    for (int turn = 0; turn < 2; ++turn) {
        // Each turn is worth one page, and the second comes while the first is still under way:
        // 100 + 100 = 200, with one beginning and one end.
        stage.Touches().Route(platform::WheelEvent{.x = 50, .y = 50, .deltaY = 1});
        harness.Advance();
    }
    harness.Advance(1);
    EXPECT_EQ(carousel->ScrollPosition(), 200);
    EXPECT_EQ(began, 1);
    EXPECT_EQ(completed, 1);
}

TEST_F(ScrollContainerTest, ASecondFingerIsIgnoredAndACancelledDragStillSettles) {
    harness.Press({90, 50});
    harness.MoveTo({70, 50});
    harness.Press({10, 50}, 1);
    harness.MoveTo({90, 50}, 1);
    // Finger 0 has moved 20 to the left, and 10 to 20 of that may show as scroll. Finger 1 moves
    // 80 the other way and must not count.
    EXPECT_NEAR(carousel->ScrollPosition(), 15, 5);
    harness.Advance(0.5);
    stage.Touches().CancelAll(stage.Time());
    harness.Advance(1);
    EXPECT_EQ(carousel->ScrollPosition(), 0);
    EXPECT_EQ(completed, 1);
}

TEST_F(ScrollContainerTest, ContentThatFitsDoesNotScroll) {
    // At a width of 500 all five pages fit, so there is no range left to drag through.
    carousel->SetWidth(500);
    harness.Drag({95, 50}, {15, 50}, 0.2);
    EXPECT_EQ(began, 0);
}

TEST_F(ScrollContainerTest, AListenerMayDestroyItAsTheDragBegins) {
    // The exchange empties the member first, and the temporary pointer keeps the container alive
    // until Dispose returns.
    carousel->scrollStarted.Connect([this] { std::exchange(carousel, nullptr)->Dispose(); });
    harness.Drag({95, 50}, {15, 50}, 0.2);
    EXPECT_EQ(stage.ChildCount(), 0);
}

} // namespace
} // namespace controls
