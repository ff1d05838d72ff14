/*
 * Drives a scrolling list through a harness that plays touches and time. Each item is simply the
 * height of its row, so positions can be worked out by hand. The fixture's factory counts the
 * renderers it makes and records the index of each tapped row, which lets the tests check reuse,
 * edits and touch handling from outside.
 */
#include "controls/scroll/List.h"

#include "ControlTest.h"
#include "controls/Button.h"

namespace controls {
namespace {

/// The item is the row's height.
class HeightRenderer : public ItemRenderer<int> {
public:
    explicit HeightRenderer(std::function<void(int index)> onTap) {
        // The index is read when the tap arrives, not when the renderer is made, because a
        // renderer can move to another row.
        _button->triggered.Connect(this, [this, onTap] { onTap(Index()); });
    }

private:
    void commitData() override { _button->SetSize(200, *Data()); }

    std::shared_ptr<Button> _button = Add<Button>();
};

class ListTest : public ControlTest {
protected:
    ListTest() {
        list->SetMaxHeight(200);
        list->SetRendererFactory("", [this] {
            ++renderersMade;
            return std::make_shared<HeightRenderer>([this](int index) { tapped.push_back(index); });
        });
    }

    /// Rows of 26 and 46 in turn: with the gaps, a pair takes 80.
    void Fill(int count) {
        for (int index = 0; index < count; ++index) {
            list->AddItem(index % 2 == 0 ? 26 : 46);
        }
    }

    std::shared_ptr<List<int>> list = stage.Add<List<int>>(LayoutProperties{.gap = 4});
    int renderersMade = 0;
    std::vector<int> tapped;
};

TEST_F(ListTest, GrowsWithItsRowsUpToItsLimit) {
    list->SetTopInset(4);
    Fill(2);
    // The inset and two rows: 4 + 26 + 4 + 46. The second fill appends, so six rows take 4 + 3 *
    // 80 - 4 = 240, which is 40 over the limit.
    EXPECT_EQ(list->Height(), 80);
    EXPECT_EQ(list->RendererAt(1)->Y(), 34);
    Fill(4);
    EXPECT_EQ(list->Height(), 200);
    EXPECT_EQ(list->MaxScrollPosition(), 40);
}

TEST_F(ListTest, KeepsRenderersOnlyForTheRowsInView) {
    Fill(200);
    EXPECT_EQ(list->MaxScrollPosition(), 100 * 80 - 4 - 200);
    list->ScrollTo(4000, 1);
    harness.Advance(2);
    EXPECT_EQ(list->RendererAt(0), nullptr);
    // Row 100 starts at 50 * 80 = 4000, so row 101 lies 30 below the top of the view.
    EXPECT_EQ(list->RendererAt(101)->Bounds(), (Rect{0, 30, 200, 46}));
    // A view of 200 can touch at most 7 of these rows, so gliding past a hundred of them must
    // reuse renderers.
    EXPECT_LE(renderersMade, 8);
    EXPECT_LE(list->ChildCount(), 7);
}

TEST_F(ListTest, EditsMoveTheRowsBelowAndKeepTheirIndexesRight) {
    Fill(3);
    const auto last = list->RendererAt(2);
    list->SetItemAt(10, 1);
    list->Validate();
    // After the edit the rows above take 26 + 4 + 10 + 4 = 44. Later the new first row makes it 50
    // + 4 + 10 + 4 = 68.
    EXPECT_EQ(last->Y(), 44);
    list->RemoveItemAt(0);
    EXPECT_EQ(last->Index(), 1);
    list->AddItemAt(50, 0);
    EXPECT_EQ(list->RendererAt(2), last);
    EXPECT_EQ(last->Y(), 68);
    list->RemoveAllItems();
    EXPECT_EQ(last->Data(), nullptr);
}

TEST_F(ListTest, ARefillKeepsThePlaceAndATapInProgress) {
    Fill(20);
    list->ScrollTo(160);
    harness.Advance();
    harness.Press({50, 50});
    list->RemoveAllItems();
    Fill(20);
    harness.Advance();
    harness.Release({50, 53});
    // The press at 50 is 210 into the content, inside row 5, which spans 190 to 236. No frame
    // passes between the clearing and the refill.
    EXPECT_THAT(tapped, testing::ElementsAre(5));
}

TEST_F(ListTest, NeitherADragNorCatchingAThrowIsATap) {
    Fill(100);
    std::vector<bool> endedWhileScrolling;
    stage.touched.Connect([&](const engine::Touch& touch) {
        if (touch.IsOver()) {
            endedWhileScrolling.push_back(IsInScrollingList(*touch.target));
        }
    });
    harness.Advance();
    harness.Drag({50, 150}, {50, 100}, 0.1);
    harness.Advance();
    harness.Tap({50, 100});
    const double caught = list->ScrollPosition();
    harness.Advance(1);
    EXPECT_EQ(list->ScrollPosition(), caught);
    EXPECT_TRUE(tapped.empty());

    list->ScrollTo(0);
    harness.Advance();
    harness.Tap({50, 10});
    EXPECT_THAT(tapped, testing::ElementsAre(0));
    EXPECT_THAT(endedWhileScrolling, testing::ElementsAre(true, true, false));
}

TEST_F(ListTest, ADragOutlivesTheRowItBeganOn) {
    Fill(100);
    harness.Advance();
    harness.Press({50, 190});
    harness.MoveTo({50, -100});
    harness.MoveTo({50, -400});
    // The finger travels 590 upwards, far past the row it pressed, which has long left the view.
    EXPECT_GT(list->ScrollPosition(), 550);
}

TEST_F(ListTest, ATapMayDestroyTheWholeList) {
    list->SetKindRule([](int height) { return height > 30 ? "Fatal" : ""; });
    list->SetRendererFactory("Fatal", [this] {
        // The member is emptied before the list is disposed, so the handler's temporary holds the
        // fixture's last reference. Rows of 46 are fatal, and the tap at 50 hits the first of
        // them.
        return std::make_shared<HeightRenderer>([this](int) { std::exchange(list, nullptr)->Dispose(); });
    });
    Fill(20);
    harness.Advance();
    const std::weak_ptr<ListBase> watched = list;
    harness.Tap({50, 50});
    EXPECT_TRUE(watched.expired());
}

} // namespace
} // namespace controls
