/*
 * Runs a scroll axis without any display, feeding it drags and frames by hand. The fixture spreads
 * a drag evenly over a number of frames, then lets go and steps until the axis rests, so the frame
 * count sets the speed of the throw.
 */
#include "controls/scroll/ScrollAxis.h"

#include <gtest/gtest.h>

namespace controls {
namespace {

class ScrollAxisTest : public testing::Test {
protected:
    ScrollAxisTest() { axis.SetRange(1000, 200); }

    void Drag(double distance, int frames) {
        for (int count = 0; count < frames; ++count) {
            axis.Drag(distance / frames);
            axis.Advance(frame);
        }
    }

    /// Lets go and waits for rest. Returns the furthest position on the way.
    double Settle() {
        axis.Release();
        double furthest = axis.Position();
        // The limit turns an axis that never rests into a failed check and not an endless loop.
        for (int count = 0; count < 1000 && axis.IsMoving(); ++count) {
            axis.Advance(frame);
            furthest = std::max(furthest, axis.Position());
        }
        EXPECT_FALSE(axis.IsMoving());
        return furthest;
    }

    ScrollAxis axis;
    double frame = 1.0 / 30;
};

TEST_F(ScrollAxisTest, AThrowGlidesAsFarAtAnyFrameRate) {
    Drag(100, 6);
    Settle();
    const double slowFrames = axis.Position();
    EXPECT_GT(slowFrames, 250);

    axis.MoveTo(0, 0);
    // A quarter of the frame time with four times the frames keeps the drag at 0.2 s, so the speed
    // is the same.
    frame /= 4;
    Drag(100, 24);
    Settle();
    EXPECT_NEAR(axis.Position(), slowFrames, 2);
}

TEST_F(ScrollAxisTest, AFingerThatPausesBeforeItLiftsThrowsNothing) {
    Drag(100, 2);
    Drag(0, 5);
    Settle();
    EXPECT_EQ(axis.Position(), 100);
}

TEST_F(ScrollAxisTest, AnEdgeResistsCanBeCaughtWithoutAJumpAndSpringsBack) {
    Drag(-100, 5);
    EXPECT_GT(axis.Position(), -60);
    axis.Release();
    axis.Advance(frame);
    const double caught = axis.Position();
    EXPECT_LT(caught, -20);
    Drag(0, 1);
    EXPECT_NEAR(axis.Position(), caught, 1e-9);
    // The furthest position is the largest one, so 0 also shows that the spring does not overshoot
    // into the content.
    EXPECT_EQ(Settle(), 0);
}

TEST_F(ScrollAxisTest, AHardThrowBouncesOnlyOffAnElasticEdge) {
    for (const bool elastic : {true, false}) {
        axis.SetElastic(elastic);
        axis.MoveTo(0, 0);
        // Leaves at 900 with 450 units a frame, far more speed than the last 100 units can absorb.
        Drag(900, 2);
        const double furthest = Settle();
        EXPECT_EQ(furthest > 1000, elastic);
        EXPECT_LT(furthest, 1100);
        EXPECT_EQ(axis.Position(), 1000);
    }
}

TEST_F(ScrollAxisTest, ContentThatShrinksDuringAGlideStillEndsInRange) {
    Drag(600, 10);
    axis.Release();
    axis.SetRange(100, 200);
    Settle();
    EXPECT_EQ(axis.Position(), 100);
}

TEST_F(ScrollAxisTest, PagesTakeTheNearestAfterASlowDragAndTheNextAfterAFlick) {
    constexpr double pageSize = 109.6;
    // The range is 986.4, exactly nine pages of 109.6, which gives ten places to stop.
    axis.SetRange(9 * 89.6 + 9 * 20, 320);
    axis.SetPageSize(pageSize);
    EXPECT_EQ(axis.PageCount(), 10);
    const struct {
        double distance;
        int frames;
        int page;
    } cases[] = {{40, 30, 5}, {70, 30, 6}, {12, 3, 6}, {-12, 3, 4}, {200, 4, 8}, {900, 4, 9}};
    for (const auto& each : cases) {
        axis.MoveTo(5 * pageSize, 0);
        Drag(each.distance, each.frames);
        Settle();
        EXPECT_NEAR(axis.Position(), each.page * pageSize, 1e-6) << each.distance;
    }
}

} // namespace
} // namespace controls
