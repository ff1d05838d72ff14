/*
 * Checks the sizes and places that layout groups give to their children when text changes, when a
 * child is scaled about its pivot, and when anchors stretch a text.
 */
#include "controls/layout/LayoutGroup.h"

#include "engine/display/Quad.h"
#include "engine/text/TextField.h"
#include "support/engine/TestFonts.h"

#include <gtest/gtest.h>

namespace controls {
namespace {

using namespace engine;

std::shared_ptr<TextField> AddParagraph(Sprite& parent, const std::string& text) {
    auto field = parent.Add<TextField>(Size{20, 0}, text, TextFormat{.font = BlockFont(), .size = 10});
    field->SetAutoSize(AutoSize::Vertical);
    return field;
}

TEST(LayoutGroup, AChangeDeepInsideReachesTheOuterGroup) {
    const auto outer =
        std::make_shared<LayoutGroup>(LayoutProperties{.kind = LayoutKind::Vertical, .gap = 2});
    const auto inner = outer->Add<LayoutGroup>(LayoutProperties{.kind = LayoutKind::Horizontal});
    const auto field = AddParagraph(*inner, "one");
    const auto below = outer->Add<Quad>(5, 5);
    // One line of 10, the gap of 2 and the quad's 5 make 17. Asking for the height is enough to
    // bring the layout up to date, so it comes before the reads of Y.
    EXPECT_EQ(outer->Height(), 17);

    field->SetText("one two");
    EXPECT_EQ(outer->Height(), 27);
    EXPECT_EQ(below->Y(), 22);

    field->Dispose();
    // The emptied inner group still counts as a child, so the gap stays: 0 + 2 + 5.
    EXPECT_EQ(outer->Height(), 7);
}

TEST(LayoutGroup, AllowsForPivotAndScale) {
    const auto group = std::make_shared<LayoutGroup>(LayoutProperties{.kind = LayoutKind::Horizontal});
    group->Add<Quad>(10, 10);
    const auto card = group->Add<Quad>(40, 60);
    card->CenterPivot();
    card->SetScale(0.5);
    group->Validate();
    EXPECT_EQ(card->Bounds(), (Rect{10, 0, 20, 30}));
}

TEST(LayoutGroup, AStretchedTextIsMeasuredAtItsNewWidth) {
    const auto group = std::make_shared<LayoutGroup>(LayoutProperties{.kind = LayoutKind::Anchor});
    group->SetWidth(100);
    const auto field = AddParagraph(*group, "one two six");
    group->SetAnchors(*field, {.top = 5, .left = 10, .right = 10});
    // The anchors leave 100 - 10 - 10 = 80, where the words fit on one line: 5 + 10. At the old
    // width of 20 they would need three lines and give 35.
    EXPECT_EQ(group->Height(), 15);
    EXPECT_EQ(field->Bounds(), (Rect{10, 5, 80, 10}));
}

} // namespace
} // namespace controls
