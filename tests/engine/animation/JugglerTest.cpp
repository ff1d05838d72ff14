/*
 * Runs tweens, delayed calls and a movie clip on one juggler, moved on by whole frames or by one
 * large step. The fixture's shared counter records how often a callback ran, so a missing or an
 * extra call shows as a wrong count.
 */
#include "engine/animation/Juggler.h"

#include "engine/display/MovieClip.h"
#include "engine/display/Quad.h"
#include "support/engine/EngineHarness.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

struct Scheduling : testing::Test {
    void RunFrames(int frames) {
        for (int frame = 0; frame < frames; ++frame) {
            juggler.AdvanceTime(EngineHarness::frameSeconds);
        }
    }

    Juggler juggler;
    std::shared_ptr<Quad> quad = std::make_shared<Quad>(10, 10, 0xFF0000);
    int calls = 0;
    std::function<void()> count = [this] { ++calls; };
};

TEST_F(Scheduling, ATweenEasesFromItsDelayAndEndsExactlyOnTime) {
    juggler.StartTween(
        quad, 1, {.x = 0.8, .color = white, .transition = Easing::EaseIn, .delay = 1, .onComplete = count});
    // After 45 frames the tween is 0.5 s past its delay. Easing in gives 0.5 cubed, 0.125, so x is
    // 0.8 * 0.125 = 0.1, and green and blue are 255 * 0.125, rounded to 32 or 0x20.
    RunFrames(45);
    EXPECT_NEAR(quad->X(), 0.1, 1e-9);
    EXPECT_EQ(quad->Color(), 0xFF2020U);
    RunFrames(14);
    EXPECT_EQ(calls, 0);
    RunFrames(1);
    EXPECT_EQ(quad->X(), 0.8);
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(juggler.Count(), 0);
}

TEST_F(Scheduling, ATweenEndsWithoutCompletingWhenItOrItsTargetGoes) {
    const std::vector<std::function<void()>> endings{[&] { quad.reset(); }, [&] { quad->Dispose(); },
                                                     [&] { juggler.RemoveTweens(quad.get()); }};
    for (const auto& end : endings) {
        // A new target for each ending, since the one before was released or disposed of.
        quad = std::make_shared<Quad>(1, 1);
        juggler.StartTween(quad, 0.1, {.alpha = 0, .onComplete = count});
        RunFrames(1);
        end();
        RunFrames(5);
        EXPECT_EQ(calls, 0);
        EXPECT_EQ(juggler.Count(), 0);
    }
}

TEST_F(Scheduling, ARepeatingCallKeepsStepWithFramesAndCatchesUp) {
    // So many intervals would bring out a rounding error that adds up over time. The final step of
    // a second has room for some thirty calls, yet only the three that remain may run.
    const auto tick = juggler.RepeatCall(count, EngineHarness::frameSeconds, 100'003);
    bool finished = false;
    tick->finished.Connect([&] { finished = true; });
    RunFrames(100'000);
    EXPECT_EQ(calls, 100'000);
    EXPECT_FALSE(finished);
    juggler.AdvanceTime(1);
    EXPECT_EQ(calls, 100'003);
    EXPECT_TRUE(finished);
}

TEST_F(Scheduling, CallbacksMayAddAndRemoveItems) {
    std::string ran;
    std::shared_ptr<DelayedCall> first;
    std::shared_ptr<DelayedCall> second;
    // The step of 1 s spans ten intervals, but the call removes itself and so runs once. It also
    // removes b, already due, while c still runs. The call added with no delay waits for the next
    // step.
    first = juggler.RepeatCall(
        [&] {
            ran += "a";
            juggler.Remove(first.get());
            juggler.Remove(second.get());
            juggler.DelayCall([&] { ran += "d"; }, 0);
        },
        0.1);
    second = juggler.DelayCall([&] { ran += "b"; }, 0.1);
    juggler.DelayCall([&] { ran += "c"; }, 0.1);
    juggler.AdvanceTime(1);
    EXPECT_EQ(ran, "ac");
    juggler.AdvanceTime(1);
    EXPECT_EQ(ran, "acd");
}

TEST_F(Scheduling, AClipLoopsOrStopsOnItsLastFrame) {
    const std::vector frames{SolidTexture(1, 1, 1), SolidTexture(1, 1, 2), SolidTexture(1, 1, 3)};
    const auto clip = std::make_shared<MovieClip>(frames, 30);
    clip->completed.Connect(count);
    juggler.Add(clip);
    // Three frames complete a loop and the fourth shows the second picture. Without looping, the
    // clip completes once more and stays on its last picture.
    RunFrames(4);
    EXPECT_EQ(clip->GetTexture(), frames[1]);
    clip->SetLooping(false);
    RunFrames(10);
    EXPECT_EQ(clip->GetTexture(), frames[2]);
    EXPECT_EQ(calls, 2);
    clip->Dispose();
    EXPECT_EQ(juggler.Count(), 0);
}

} // namespace
} // namespace engine
