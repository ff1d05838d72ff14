#include "ui/graphics/Effects.h"

#include "core/App.h"
#include "engine/display/Quad.h"
#include "support/ui/UiTest.h"

namespace wickerlore {
namespace {

using Effects::ApplyEffect;
using Effects::CountEffects;
using EffectsTest = UiTest;

TEST_F(EffectsTest, TheGlowSurroundsItsChoiceBeneathTheListForOneSecond) {
    BareHostedScreen& screen = Host(ScreenName::TreasureShop);
    const auto row = screen.List().Add<engine::Quad>(304, 48);
    row->SetPosition(8, 60);

    const auto first = ApplyEffect(row.get(), EffectType::ChoiceButton);
    Wait(0.5);
    const auto glow = ApplyEffect(row.get(), EffectType::ChoiceButton, EffectLocation::None, {.duration = 5});
    EXPECT_TRUE(first->IsDisposed());
    EXPECT_EQ(glow->Bounds(), row->Bounds().Inflated(2, 2));
    EXPECT_EQ(screen.ChildIndex(*glow), *screen.ChildIndex(screen.List()) - 1);

    Wait(0.9);
    EXPECT_FALSE(glow->IsDisposed()) << "the first glow's timer must not take the second";
    Wait(0.1);
    EXPECT_EQ(CountEffects(), 0);
}

TEST_F(EffectsTest, AnAnimationEndsWithItsLastFrameAndALoopAfterItsDuration) {
    const auto start = [](EffectType type, const EffectProperties& properties) {
        return ApplyEffect(nullptr, type, EffectLocation::None, properties);
    };
    const auto once = start(EffectType::FrameAnimation, {.ID = "strike"});
    const auto loop = start(EffectType::FrameAnimationForDuration, {.ID = "time-warp"});
    const auto longLoop = start(EffectType::FrameAnimationForDuration, {.ID = "time-warp", .duration = 14});
    EXPECT_GT(once->Width(), 0);
    EXPECT_EQ(once->LocalBounds().Center(), engine::Point{});

    Wait(9.9);
    EXPECT_EQ(Effects::GetEffectsDebugDisplay(), "Frame Animation For Duration:2");
    Wait(0.1);
    EXPECT_TRUE(loop->IsDisposed());
    EXPECT_FALSE(longLoop->IsDisposed());
    Wait(4);
    EXPECT_EQ(CountEffects(), 0);
}

TEST_F(EffectsTest, TheCapRefusesUntilSomeAreCleared) {
    const auto start = [](EffectLocation location) {
        return ApplyEffect(nullptr, EffectType::FrameAnimation, location, {.ID = "strike"});
    };
    ASSERT_TRUE(start(EffectLocation::PopUp));
    while (CountEffects() < App::maxEffects) {
        ASSERT_TRUE(start(EffectLocation::None));
    }
    EXPECT_FALSE(start(EffectLocation::None));

    Effects::RemoveAllEffects({}, EffectLocation::PopUp);
    EXPECT_EQ(CountEffects(), App::maxEffects - 1);
    EXPECT_TRUE(start(EffectLocation::None));
}

} // namespace
} // namespace wickerlore
