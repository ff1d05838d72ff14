/*
 * Sends raw touches, wheel turns and text into a stage and records what its objects hear. A touch
 * finds its target when it begins, bubbles up through the parents, and stays with that target
 * until it ends. Handlers here destroy, lock or remove objects between phases, so the tests depend
 * on the order in which touches are sent.
 */
#include "engine/display/Quad.h"
#include "engine/display/Stage.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using testing::ElementsAre;
using Sent = platform::TouchPhase;
using enum TouchPhase;

struct TouchRouting : testing::Test {
    // The height is fixed at 5, so x alone picks the target: below 10 it is the button, beyond
    // that the bare stage.
    void Send(Sent phase, double x, int id = 0) { stage->Touches().Route({id, phase, x, 5}, 0); }
    static auto Into(std::vector<TouchPhase>& phases) {
        return [&phases](const Touch& touch) { phases.push_back(touch.phase); };
    }

    std::shared_ptr<Stage> stage = std::make_shared<Stage>(Size{100, 100});
    std::shared_ptr<Sprite> screen = stage->Add<Sprite>();
    std::shared_ptr<Quad> button = screen->Add<Quad>(10, 10);
    std::vector<TouchPhase> heard;
};

TEST_F(TouchRouting, EachFingerStaysWithTheObjectItBeganOn) {
    screen->touched.Connect(Into(heard));
    // Finger 0 begins on the button and is heard through the screen even at x = 50. Finger 1
    // begins on the stage, so its move onto the button stays unheard.
    Send(Sent::Began, 5);
    Send(Sent::Began, 50, 1);
    Send(Sent::Moved, 5, 1);
    Send(Sent::Moved, 50);
    Send(Sent::Ended, 5, 1);
    Send(Sent::Ended, 50);
    EXPECT_THAT(heard, ElementsAre(Began, Moved, Ended));
}

TEST_F(TouchRouting, AHandlerMayDestroyItsOwnScreen) {
    const std::weak_ptr<Quad> watch = button;
    stage->touched.Connect(Into(heard));
    button->touched.Connect(button, [&] {
        button.reset();
        std::exchange(screen, nullptr)->Dispose();
        // All outside references are gone by now; the running call itself must keep the button
        // alive. The stage still hears this first phase, but nothing more of the touch.
        EXPECT_FALSE(watch.expired());
    });
    Send(Sent::Began, 5);
    EXPECT_TRUE(watch.expired());
    Send(Sent::Moved, 6);
    Send(Sent::Ended, 6);
    EXPECT_THAT(heard, ElementsAre(Began));
}

TEST_F(TouchRouting, ALockOrARemovalCancelsTheTargetButNotAFollower) {
    // The removing pass has to come last, because it leaves the screen without its button.
    for (const bool remove : {false, true}) {
        heard.clear();
        std::vector<TouchPhase> followed;
        // Disconnects at the end of the pass, so that the second one does not record its phases
        // twice.
        const ScopedConnection listening = button->touched.Connect(Into(heard));
        stage->SetTouchable(true);
        Send(Sent::Began, 5);
        stage->Touches().Follow(0, screen, Into(followed));
        remove ? button->RemoveFromParent() : stage->SetTouchable(false);
        // A second finger finds no button to begin on, and so adds nothing to what was heard.
        Send(Sent::Began, 5, 1);
        Send(Sent::Moved, 6);
        Send(Sent::Ended, 6);
        EXPECT_THAT(heard, ElementsAre(Began, Cancelled));
        EXPECT_THAT(followed, ElementsAre(Moved, Ended));
    }
}

TEST_F(TouchRouting, AClaimIsExclusiveAndLastsThroughTheFinalPhase) {
    Send(Sent::Began, 5);
    EXPECT_TRUE(stage->Touches().Claim(0, *screen));
    EXPECT_FALSE(stage->Touches().Claim(0, *button));
    const Object* claimant = nullptr;
    // Read during the final phase, when the claim must still stand; it is cleared only after the
    // handlers have run.
    button->touched.Connect([&] { claimant = stage->Touches().Claimant(0); });
    Send(Sent::Ended, 5);
    EXPECT_EQ(claimant, screen.get());
    EXPECT_EQ(stage->Touches().Claimant(0), nullptr);
}

TEST_F(TouchRouting, TheWheelBubblesUntilItIsHandled) {
    screen->wheeled.Connect([](WheelEvent& wheel) { wheel.handled = true; });
    stage->wheeled.Connect([] { ADD_FAILURE(); });
    EXPECT_TRUE(stage->Touches().Route(platform::WheelEvent{5, 5, 0, 1}));
}

TEST_F(TouchRouting, TheKeyboardIsLostWithTheStage) {
    struct Field : Sprite, KeyboardListener {
        std::string log;

        void OnKey(platform::Key) override {}
        void OnText(std::string_view text) override { log += text; }
        void OnFocusLost() override { log += "."; }
    };
    const auto field = screen->Add<Field>();
    stage->SetFocus(field.get());
    stage->DispatchText("a");
    // Removing the parent is enough to take the focus away. The field hears of the loss, the full
    // stop in its log, and the "b" no longer reaches it.
    screen->RemoveFromParent();
    stage->DispatchText("b");
    EXPECT_EQ(field->log, "a.");
}

} // namespace
} // namespace engine
