/*
 * Runs the Arrange function on small layouts and compares the results with coordinates worked out
 * by hand. A table of cases covers rows, columns, tiles and flows, checking positions and content
 * size. Anchors have a separate test, which compares whole boxes because anchoring can also change
 * a width.
 */
#include "controls/layout/Arrangement.h"

#include <gtest/gtest.h>

namespace controls {
namespace {

using engine::Point;
using engine::Rect;
using engine::Size;

// One layout with its input and expected result. The places are read by the index of the items, so
// both lists need the same length.
struct Case {
    const char* name;
    LayoutProperties layout;
    Room across;
    Room down;
    std::vector<Size> items;
    std::vector<Point> places;
    Size content;
};

TEST(Arrangement, PlacesAndMeasuresByEveryKind) {
    using enum LayoutKind;
    constexpr auto center = HorizontalAlign::Center;
    constexpr auto middle = VerticalAlign::Center;
    // In the first case the content is 1 + 40 = 41 wide and 4 + 10 + 5 + 30 + 2 = 51 high, and the
    // narrow item sits at 1 + (40 - 20) / 2 = 11. In the flow, 152 + 1 + 152 fills 305 exactly, so
    // the third cell wraps and is centred at (305 - 151) / 2 = 77.
    const Case cases[] = {
        {"a column as wide as its widest",
         {.kind = Vertical,
          .gap = 5,
          .paddingTop = 4,
          .paddingBottom = 2,
          .paddingLeft = 1,
          .horizontalAlign = center},
         {},
         {},
         {{20, 10}, {40, 30}},
         {{11, 4}, {1, 19}},
         {41, 51}},
        {"a row in the middle of a fixed room",
         {.kind = Horizontal, .gap = 10, .horizontalAlign = center, .verticalAlign = middle},
         {100},
         {50},
         {{20, 10}, {40, 30}},
         {{15, 20}, {45, 10}},
         {70, 30}},
        {"an overflowing column starts at the top",
         {.kind = Vertical, .verticalAlign = middle},
         {},
         {.limit = 30},
         {{10, 30}, {10, 30}},
         {{0, 0}, {0, 30}},
         {10, 60}},
        {"shared widths",
         {.kind = Horizontal, .gap = 10, .distributeWidths = true},
         {110},
         {},
         {{20, 10}, {70, 10}},
         {{0, 0}, {60, 0}},
         {110, 10}},
        {"tiles fill rows",
         {.kind = TiledRows, .gap = 10, .horizontalAlign = center},
         {70},
         {},
         {{20, 20}, {10, 10}, {20, 20}},
         {{10, 0}, {45, 5}, {10, 30}},
         {50, 50}},
        {"tiles fill columns",
         {.kind = TiledColumns, .requestedRowCount = 2, .useSquareTiles = true},
         {},
         {},
         {{10, 20}, {10, 20}, {10, 20}},
         {{5, 0}, {5, 20}, {25, 0}},
         {40, 40}},
        {"a magnified tile leaves a fixed pitch alone",
         {.kind = TiledColumns, .gap = 20, .tileWidth = 90},
         {},
         {180},
         {{100, 150}, {90, 150}},
         {{-5, 0}, {110, 0}},
         {200, 150}},
        {"a flow that just fits two cells",
         {.kind = Flow, .gap = 1, .horizontalAlign = center},
         {305},
         {},
         {{152, 29}, {152, 20}, {151, 29}},
         {{0, 0}, {153, 0}, {77, 30}},
         {305, 59}},
        {"no tiles", {.kind = TiledRows, .gap = 10, .paddingTop = 3}, {}, {}, {}, {}, {0, 3}},
        {"tiles of no size", {.kind = TiledRows}, {0}, {}, {{0, 0}}, {{0, 0}}, {0, 0}},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<LayoutItem> items;
        for (const Size size : each.items) {
            // The starting position of 7, 7 appears in no expected place, so an item that was
            // never moved is noticed.
            items.push_back({.box = {7, 7, size.width, size.height}});
        }
        const Arrangement result = Arrange(each.layout, items, each.across, each.down);
        for (std::size_t index = 0; index < items.size(); ++index) {
            EXPECT_EQ(result.boxes[index].x, each.places[index].x) << index;
            EXPECT_EQ(result.boxes[index].y, each.places[index].y) << index;
        }
        EXPECT_EQ((Size{result.contentWidth, result.contentHeight}), each.content);
    }
}

TEST(Arrangement, AnchorsHoldStretchAndCenter) {
    // In a room of 100 by 50, the first box keeps its y and moves to 100 - 10 - 5 = 85. The second
    // is held on both sides and stretches to 100 - 5 - 15 = 80, with its y at 50 - 10 = 40. The
    // third is centred at 45 and 20, then shifted down by 3.
    const LayoutItem items[] = {{{0, 7, 10, 10}, {.right = 5}},
                                {{0, 0, 10, 10}, {.bottom = 0, .left = 5, .right = 15}},
                                {{0, 0, 10, 10}, {.horizontalCenter = 0, .verticalCenter = 3}}};
    EXPECT_EQ(Arrange({.kind = LayoutKind::Anchor}, items, {100}, {50}).boxes,
              (std::vector<Rect>{{85, 7, 10, 10}, {5, 40, 80, 10}, {45, 23, 10, 10}}));
}

} // namespace
} // namespace controls
