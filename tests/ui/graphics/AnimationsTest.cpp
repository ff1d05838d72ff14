#include "ui/graphics/Animations.h"

#include "core/App.h"
#include "core/timing/GameJuggler.h"
#include "engine/display/Quad.h"
#include "engine/filters/FilterChain.h"
#include "support/ui/UiTest.h"

namespace wickerlore {
namespace {

class AnimationsTest : public UiTest {
protected:
    std::shared_ptr<engine::Quad> target = App::StageLayer().Add<engine::Quad>(100, 200);
    int calls = 0;
    Animations::Completion count = [this] { ++calls; };
};

TEST_F(AnimationsTest, ASwoopReturnsToTheScaleAndAlphaOfItsStart) {
    target->SetScale(1.5);
    target->SetAlpha(0.8);
    Animations::SwoopIntoScreen(*target, 1, 2);
    Wait(0.5);
    EXPECT_DOUBLE_EQ(target->Scale(), 3);
    EXPECT_DOUBLE_EQ(target->Alpha(), 0);
    Wait(0.5);
    EXPECT_DOUBLE_EQ(target->Scale(), 1.5);
    EXPECT_DOUBLE_EQ(target->Alpha(), 0.8);
}

TEST_F(AnimationsTest, ABlinkPausesBeforeEveryCycleAndCompletesAfterTheLast) {
    Animations::FadeOutIn(*target, {.outSeconds = 0.2,
                                    .inSeconds = 0.2,
                                    .repeatCount = 2,
                                    .delayPeriod = 1,
                                    .reverse = true,
                                    .onComplete = count});
    for (int cycle = 0; cycle < 2; ++cycle) {
        EXPECT_EQ(calls, 0);
        Wait(1);
        EXPECT_EQ(target->Alpha(), 0);
        Wait(0.2);
        EXPECT_EQ(target->Alpha(), 1);
        Wait(0.2);
    }
    EXPECT_EQ(calls, 1);

    Animations::FadeOutIn(*target,
                          {.outSeconds = 0.2, .inSeconds = 0.2, .repeatCount = 0, .onComplete = count});
    Wait(4.2);
    EXPECT_EQ(target->Alpha(), 0);
    EXPECT_EQ(calls, 1);
}

TEST_F(AnimationsTest, AHitBlursAndReddensThenLeavesNoTrace) {
    Animations::BattleDamage(*target, 0.4);
    EXPECT_EQ(target->Color(), 0xFF0000);
    Wait(0.2);
    EXPECT_DOUBLE_EQ(dynamic_cast<engine::BlurFilter&>(*target->Filters()->Filters().at(0)).BlurX(), 4);
    Wait(0.2);
    EXPECT_FALSE(target->Filters());
    EXPECT_EQ(target->Color(), engine::white);
}

TEST_F(AnimationsTest, ALoopStartsAtOnceOutlastsAScreenChangeAndEndsWithItsTarget) {
    Animations::LoopAnimate(*target, count, {.ID = "pulse"});
    EXPECT_EQ(calls, 1);
    Host(ScreenName::Milestones);
    Wait(2);
    EXPECT_EQ(calls, 3);

    target->Dispose();
    Wait(1);
    EXPECT_EQ(calls, 3);
    EXPECT_FALSE(GameJuggler::GetContentByID("loopAnimateDelayedCall-pulse"));
}

TEST_F(AnimationsTest, OverlappingShakesStayNearAndEndAtHome) {
    const engine::Point home{40, 60};
    target->SetPosition(home);
    for (int frame = 0; frame < 8; ++frame) {
        Animations::Shake(*target);
        EXPECT_NE(target->Position(), home);
        EXPECT_NEAR(target->X(), home.x, 2.5);
        EXPECT_NEAR(target->Y(), home.y, 5);
        Wait(frameSeconds);
    }
    Wait(0.1);
    EXPECT_EQ(target->Position(), home);

    Animations::Shake(*target);
    EXPECT_NE(target->Position(), home);
}

TEST_F(AnimationsTest, NothingCompletesOnceTheTargetIsGone) {
    Animations::FadeOut(*target, 0.2, count);
    Animations::FadeOutIn(*target,
                          {.outSeconds = 0.1, .inSeconds = 0.1, .delayPeriod = 0.2, .onComplete = count});
    Animations::BattleDamage(*target, 0.4);
    Animations::Shake(*target);
    Wait(0.1);
    App::RemoveAndDispose(target);
    Wait(1);
    EXPECT_EQ(calls, 0);
}

} // namespace
} // namespace wickerlore
