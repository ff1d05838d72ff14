/*
 * Tests the order in which the queue shows pop-ups and runs functions, without any display. The
 * fixture is itself the queue's presenter: the queue calls back into it to show and close, and the
 * fixture writes what happens into one string. An expected log such as "QPBC." thus reads as the
 * sequence of titles followed by the moment the queue ran dry. Two flags, showing and waiting,
 * stand in for the state of a real pop-up, and the tests clear waiting by hand where time would
 * pass.
 */
#include "ui/popups/PopUpQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace wickerlore {
namespace {

/// Logs the title of each pop-up shown, and a "." each time the queue is found empty.
class PopUpQueueTest : public testing::Test, private PopUpQueue::Presenter {
protected:
    // Empties the log as it reads it, so the next expectation covers only what has happened since.
    std::string TakeLog() { return std::exchange(log, {}); }

    // Stops at a waiting pop-up, because AllowsRemoval refuses to let it go and the loop would
    // never end.
    void CloseAll() {
        while (showing && !waiting) {
            queue.RemovePopUp();
        }
    }

    // Constructed before the log and the flags, so the queue's constructor must not call the
    // presenter.
    PopUpQueue queue{*this};
    std::string log;
    bool showing = false;
    bool waiting = false;

private:
    void Show(const PopUpData& popUpData) override {
        log += popUpData.title;
        showing = true;
        waiting = popUpData.waitPeriod > 0;
    }
    bool AllowsRemoval() const override { return !waiting; }
    void Close() override { showing = false; }
    void OnAdvance() override {}
    void OnQueueEmpty() override { log += "."; }
};

TEST_F(PopUpQueueTest, RequestsKeepTheirOrderAndTheLatestPriorityGoesFirst) {
    // Removing with nothing shown does nothing, not even a "." in the log.
    queue.RemovePopUp();
    queue.AddPopUp({.title = "A"});
    queue.AddPopUp({.title = "B"});
    queue.AddPopUp({.title = "C"});
    // A is already up and stays. P goes ahead of B and C, then Q ahead of P, which gives Q, P, B,
    // C.
    queue.AddPopUp({.title = "P", .hasDisplayPriority = true});
    queue.AddPopUp({.title = "Q", .hasDisplayPriority = true});
    EXPECT_EQ(TakeLog(), "A");
    CloseAll();
    EXPECT_EQ(TakeLog(), "QPBC.");
}

TEST_F(PopUpQueueTest, AFunctionHoldsTheQueueUntilTheNextAdvance) {
    queue.AddPopUp({.title = "A"});
    queue.AddPopUpFunction([this] { queue.AddPopUp({.title = "F"}); });
    queue.AddPopUpFunction([this] { log += "g"; });
    queue.AddPopUp({.title = "B"});
    CloseAll();
    // F's function adds a pop-up, which is shown at once. The one that logs g shows nothing, so B
    // stays queued and CloseAll ends with nothing showing.
    EXPECT_EQ(TakeLog(), "AFg");
    queue.NextPopUpInQueue();
    EXPECT_EQ(TakeLog(), "B");
}

TEST_F(PopUpQueueTest, AFunctionThatShowsNothingNeverStrandsAnotherFunction) {
    queue.AddPopUp({.title = "A"});
    queue.AddPopUpFunction([this] { log += "f"; });
    queue.AddPopUp({.title = "B"});
    queue.AddPopUpFunction([this] { log += "g"; });
    // Unlike in the test above, something with a function is still queued behind each function: g
    // behind f, and C's own behind g. The queue moves on by itself in both cases.
    queue.AddPopUp({.title = "C", .onClickFunction = [this] { log += "h"; }});
    CloseAll();
    EXPECT_EQ(TakeLog(), "AfBgCh.");
}

TEST_F(PopUpQueueTest, APushedAsidePopUpComesBackFirstAndWithoutItsWait) {
    queue.AddPopUp({.title = "A", .waitPeriod = 1});
    waiting = false;
    queue.AddPopUp({.title = "C", .displayOverExistingPopUp = true});
    CloseAll();
    // Pushing A aside finds the queue empty, hence the first ".". A returns after C with its wait
    // dropped; otherwise CloseAll would stop at it and the last "." would be missing.
    EXPECT_EQ(TakeLog(), "A.CA.");

    queue.AddPopUp({.title = "A"});
    queue.AddPopUp({.title = "B"});
    queue.AddPopUp({.title = "C", .displayOverExistingPopUp = true});
    CloseAll();
    // With B queued, closing A brings up B instead of C. A returns ahead of C, which comes last.
    EXPECT_EQ(TakeLog(), "ABAC.");
}

TEST_F(PopUpQueueTest, AWaitingPopUpIsNeitherClosedNorPushedAside) {
    queue.AddPopUp({.title = "A", .waitPeriod = 1});
    queue.AddPopUp({.title = "C", .displayOverExistingPopUp = true});
    queue.RemovePopUp();
    EXPECT_EQ(TakeLog(), "A");
    waiting = false;
    CloseAll();
    // The refused C was not lost but queued, and it appears once A may be closed.
    EXPECT_EQ(TakeLog(), "C.");
}

TEST_F(PopUpQueueTest, RequestsWaitWhileQueueingIsOnAndClearingSparesTheShownOne) {
    queue.SetQueueNewPopUps(true);
    queue.AddPopUp({.title = "A"});
    queue.AddPopUp({.title = "P", .hasDisplayPriority = true});
    EXPECT_EQ(TakeLog(), "");
    queue.SetQueueNewPopUps(false);
    queue.NextPopUpInQueue();
    // P is up by now, so only A is dropped, and A is missing from the log below.
    queue.Clear();
    EXPECT_TRUE(showing);
    CloseAll();
    EXPECT_EQ(TakeLog(), "P.");
}

TEST_F(PopUpQueueTest, APopUpMayCloseItselfAsItIsShown) {
    // The function runs while A is being shown, with no click. B is queued behind A, and removing
    // A from inside its own function must bring up B.
    queue.AddPopUp({.title = "A", .onClickFunction = [this] {
                        queue.AddPopUp({.title = "B"});
                        queue.RemovePopUp();
                    }});
    EXPECT_EQ(TakeLog(), "AB");
}

} // namespace
} // namespace wickerlore
