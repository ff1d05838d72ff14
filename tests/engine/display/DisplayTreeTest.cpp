/*
 * Builds small display trees on a bare stage and checks their geometry, hit testing, removal and
 * validation. No device is needed, as results are read from the objects themselves. The expected
 * numbers come from transforms multiplied down the tree, and the lifetime and validation tests let
 * callbacks change the tree in mid-walk.
 */
#include "engine/display/Canvas.h"
#include "engine/display/Image.h"
#include "engine/display/Quad.h"
#include "support/engine/EngineHarness.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct DisplayTree : testing::Test {
    std::shared_ptr<Stage> stage = std::make_shared<Stage>(Size{200, 200});
};

// The callback must be set before the first validation, because calling an empty function throws.
struct Validating : Sprite {
    std::function<void()> onValidate;

    void OnValidate() override { onValidate(); }
};

TEST_F(DisplayTree, BoundsFollowPivotScaleAndRotationAcrossBranches) {
    const auto layer = stage->Add<Sprite>();
    layer->SetScale(2);
    const auto quad = layer->Add<Quad>(20, 10);
    quad->CenterPivot();
    quad->SetPosition(30, 40);
    quad->SetRotation(Radians(90));
    const auto other = stage->Add<Sprite>();
    other->SetPosition(10, 10);

    // Turned by 90 degrees, the quad is 10 by 20 around (30, 40), from (25, 30) to (35, 50). The
    // layer doubles that to (50, 60) and (70, 100); the other sprite's view subtracts its offset
    // of 10.
    EXPECT_EQ(quad->BoundsIn(nullptr).Rounded(), (Rect{50, 60, 20, 40}));
    EXPECT_EQ(quad->BoundsIn(other.get()).Rounded(), (Rect{40, 50, 20, 40}));
    EXPECT_NEAR(layer->Height(), 40, 1e-9);
    EXPECT_NEAR(quad->GlobalToLocal({70, 60}).x, 0, 1e-9);
}

TEST_F(DisplayTree, SizeScalesAPlainImageAndResizesASlicedOne) {
    const auto image = stage->Add<Image>(SolidTexture(10, 10, white));
    image->SetScaleX(-1);
    // Reaching width 40 from 10 takes a factor of 4, and the mirroring keeps its sign. Once a grid
    // is set, the height goes into the slices instead and the vertical scale returns to 1.
    image->SetSize(40, 20);
    EXPECT_EQ(image->ScaleX(), -4);
    image->SetScale9Grid(Rect{2, 2, 6, 6});
    image->SetHeight(50);
    EXPECT_EQ(image->ScaleY(), 1);
    EXPECT_EQ(image->Bounds(), (Rect{-40, 0, 40, 50}));
}

TEST_F(DisplayTree, HitTestRespectsOrderTouchabilityClipsAndMasks) {
    const auto below = stage->Add<Quad>(100, 100);
    const auto group = stage->Add<Sprite>();
    const auto above = group->Add<Quad>(100, 100);
    EXPECT_EQ(stage->HitTest({10, 10}), above.get());
    EXPECT_EQ(stage->HitTest({150, 10}), stage.get());

    const auto triangle = std::make_shared<Canvas>();
    triangle->DrawPolygon({{0, 0}, {100, 0}, {0, 100}});
    above->SetMask(triangle);
    // (80, 80) lies beyond the triangle's slanted edge, where x + y = 100, so the mask lets the
    // touch through; inverted, it catches that point and lets (10, 10) through.
    EXPECT_EQ(stage->HitTest({80, 80}), below.get());
    above->SetMask(triangle, MaskMode::Inverted);
    EXPECT_EQ(stage->HitTest({80, 80}), above.get());
    EXPECT_EQ(stage->HitTest({10, 10}), below.get());

    group->SetTouchGroup(true);
    group->SetClipRect(Rect{0, 0, 90, 90});
    EXPECT_EQ(stage->HitTest({80, 80}), group.get());
    EXPECT_EQ(stage->HitTest({95, 95}), below.get());
    group->SetTouchable(false);
    EXPECT_EQ(stage->HitTest({80, 80}), below.get());
}

TEST_F(DisplayTree, AListenerMayTearDownTheTreeThatIsLeavingTheStage) {
    auto screen = stage->Add<Sprite>();
    const auto first = screen->Add<Sprite>();
    const auto second = screen->Add<Sprite>();
    int notices = 0;
    second->removedFromStage.Connect([&] { ++notices; });
    first->removedFromStage.Connect([&] {
        ++notices;
        // The test's own reference ends here, in the middle of the removal, yet the second child
        // must still be told exactly once.
        std::exchange(screen, nullptr)->Dispose();
    });
    screen->RemoveFromParent();
    EXPECT_EQ(notices, 2);
    EXPECT_TRUE(second->IsDisposed());
    EXPECT_EQ(first->GetStage(), nullptr);
    EXPECT_EQ(second->GetStage(), nullptr);
}

TEST_F(DisplayTree, ValidationWaitsForTheStageAndRunsOutermostFirst) {
    const auto outer = std::make_shared<Validating>();
    const auto inner = outer->Add<Validating>();
    std::string order;
    outer->onValidate = [&] { order += "o"; };
    inner->onValidate = [&] {
        order += "i";
        outer->Invalidate();
    };
    inner->Invalidate();
    // Off the stage nothing is validated, so this step adds nothing to the order. Afterwards the
    // inner sprite invalidates the outer one again, which accounts for the second "o".
    stage->AdvanceTime(0);
    stage->AddChild(outer);
    outer->Invalidate();
    stage->AdvanceTime(0);
    stage->AdvanceTime(0);
    EXPECT_EQ(order, "oio");
}

} // namespace
} // namespace engine
