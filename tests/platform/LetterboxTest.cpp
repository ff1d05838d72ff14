/*
 * Checks how a screen of 640 by 1136 is fitted into windows of other shapes, and how a point in
 * the window is turned back into a point on the screen.
 */
#include "platform/desktop/window/Letterbox.h"

#include <gtest/gtest.h>

#include <vector>

namespace platform::desktop {
namespace {

using Box = Letterbox::Box;
using Point = Letterbox::Point;

struct Shape {
    const char* name;
    PixelSize drawable;
    Box picture;
};

constexpr PixelSize screen{640, 1136};

TEST(Letterbox, ShowsTheWholeScreenAsLargeAsFitsInTheMiddleAndFindsItsPointsButNoneOnABar) {
    // In the square the height is the limit: 640 * 640 / 1136 = 360.6, rounded to 361, and of the
    // other 279 pixels 139 go to the left. The line keeps a width of 1, since 0.56 is rounded up.
    for (const Shape& shape : {
             Shape{"the same", {640, 1136}, {0, 0, 640, 1136}},
             Shape{"taller", {640, 1400}, {0, 132, 640, 1136}},
             Shape{"a square", {640, 640}, {139, 0, 361, 640}},
             Shape{"wider", {1920, 1080}, {656, 0, 608, 1080}},
             Shape{"twice as dense", {1280, 2272}, {0, 0, 1280, 2272}},
             Shape{"odd and narrow", {333, 777}, {0, 93, 333, 591}},
             Shape{"a line", {1000, 1}, {499, 0, 1, 1}},
         }) {
        SCOPED_TRACE(shape.name);
        const Letterbox view(screen, shape.drawable);
        const Box& box = shape.picture;
        EXPECT_EQ(view.Picture(), box);
        // Whole means equal in size: the dense window has no bars and still is not whole.
        EXPECT_EQ(view.IsWhole(), shape.drawable == screen);

        EXPECT_EQ(view.Find({double(box.x), double(box.y)}), (Point{0, 0}));
        EXPECT_EQ(view.Find({box.x + box.width / 2.0, box.y + box.height / 2.0}), (Point{320, 568}));
        // The far edge still belongs to the picture, while half a pixel beyond it is on a bar.
        EXPECT_EQ(view.Find({double(box.x + box.width), double(box.y + box.height)}), (Point{640, 1136}));

        std::vector<Point> onBars;
        if (box.x > 0) {
            onBars.insert(onBars.end(), {{box.x - 0.5, 0}, {box.x + box.width + 0.5, 0}});
        }
        if (box.y > 0) {
            onBars.insert(onBars.end(), {{0, box.y - 0.5}, {0, box.y + box.height + 0.5}});
        }
        for (const Point& onBar : onBars) {
            EXPECT_FALSE(view.Find(onBar)) << onBar.x << "," << onBar.y;
        }
    }
}

TEST(Letterbox, FollowsATouchOffThePictureAndFindsNothingInAWindowWithoutArea) {
    // Unlike Find, Follow also gives points off the picture: 0 - 132 = -132 on the upper bar, and
    // 1290 / 2 = 645 past the right edge.
    EXPECT_EQ(Letterbox(screen, {640, 1400}).Follow({-10, 0}), (Point{-10, -132}));
    EXPECT_EQ(Letterbox(screen, {1280, 2272}).Follow({1290, 2272}), (Point{645, 1136}));

    // Without area there is no scale to divide by, so the picture is empty and not even its corner
    // is found.
    const Letterbox hidden(screen, {0, 0});
    EXPECT_EQ(hidden.Picture(), Box{});
    EXPECT_FALSE(hidden.Find({0, 0}));
}

} // namespace
} // namespace platform::desktop
