/*
 * Tests the layout, rounding, filling and redrawing of the straight and the radial progress bar.
 * Both are put on the stage layer and judged by their child objects, by pixels read from the
 * screen, or by whether a frame had to be drawn. The straight bar's children are addressed by
 * position (bar, caption, icon), so a change in their order breaks these tests.
 */
#include "core/App.h"
#include "engine/text/TextField.h"
#include "support/ui/UiTest.h"
#include "ui/widgets/EnhancedProgressBar.h"
#include "ui/widgets/RadialProgressBar.h"

#include <cmath>
#include <numbers>

namespace wickerlore {
namespace {

class ProgressBarsTest : public UiTest {
protected:
    static std::shared_ptr<RadialProgressBar> AddDial() {
        return App::StageLayer().Add<RadialProgressBar>(
            RadialProgressBar::Textures{.progress = "progress-bars/theme-001/radial/progress"});
    }

    static std::shared_ptr<EnhancedProgressBar> AddBar() {
        // The maximum lies just above a whole number, as floating-point sums can, so that rounding
        // to 220 can be checked.
        return App::StageLayer().Add<EnhancedProgressBar>(EnhancedProgressBar::Properties{
            .width = 200, .maximum = 220.00000000000003, .topText = "Chapter 1", .icon = "icons/tiny/book"});
    }
};

TEST_F(ProgressBarsTest, TheIconKeepsItsGapBeforeAnyCaption) {
    const auto bar = AddBar();
    const auto& caption = dynamic_cast<engine::TextField&>(*bar->ChildAt(1));
    for (const char* text : {"1", "Sergeant Biscuit: Level 1,000"}) {
        bar->SetTopText(text);
        // The text starts at an offset within its field, so the gap is measured from the visible
        // text to the icon's right edge. It stays 6 for one digit and for a long caption alike.
        EXPECT_DOUBLE_EQ(caption.X() + caption.TextBounds().x - bar->ChildAt(2)->Bounds().Right(), 6);
        EXPECT_EQ(bar->Width(), 200);
    }
}

TEST_F(ProgressBarsTest, AStraightBarStoresRoundedAndShowsTruncated) {
    const auto bar = AddBar();
    bar->SetValue(7.5);
    EXPECT_EQ(bar->Maximum(), 220);
    EXPECT_EQ(bar->Value(), 8);
    // 7.5 is stored as 8, but the inner bar receives 7, so it does not show progress that has not
    // been reached.
    EXPECT_EQ(dynamic_cast<controls::ProgressBar&>(*bar->ChildAt(0)).Value(), 7);
}

TEST_F(ProgressBarsTest, TheDialFillsClockwiseFromTwelve) {
    const auto dial = AddDial();
    // Enlarged so that the sampled points, some only a few hundredths of a turn from an edge, fall
    // clearly on one side.
    dial->SetScale(8);
    const engine::Rgb ground = ColorAt({1, 1});
    const auto showsAt = [&](double turns) {
        const double angle = turns * 2 * std::numbers::pi;
        // Screen y grows downwards, so 0 turns points up and 0.25 gives (1, 0), which is three
        // o'clock.
        const engine::Point direction{std::sin(angle), -std::cos(angle)};
        // The dial has no background texture, so an unfilled place shows the ground colour. 0.38
        // of the width lies inside the rim, which is at 0.5.
        return ColorAt(dial->Bounds().Center() + direction * (dial->Width() * 0.38)) != ground;
    };
    // At 30 of 100 the points at 0.03 and 0.27 are filled and the one at 0.33 is not. -5 must fill
    // nothing and 130 everything.
    for (const double amount : {-5, 30, 50, 130}) {
        dial->UpdateValue(amount, 100, "");
        for (const double turns : {0.03, 0.27, 0.33, 0.47, 0.53, 0.97}) {
            EXPECT_EQ(showsAt(turns), turns < amount / 100) << amount << " at " << turns;
        }
    }
}

TEST_F(ProgressBarsTest, RefreshingWithTheSameValuesDrawsNothing) {
    const auto bar = AddBar();
    const auto dial = AddDial();
    const auto refresh = [&] {
        bar->SetMaximum(240);
        bar->SetValue(30);
        bar->SetTopText("Chapter 2");
        bar->SetIcon("icons/tiny/risk");
        bar->SetStyle(ProgressBarStyle::EnergyLow);
        dial->UpdateValue(30, 120);
        Wait(frameSeconds);
    };
    refresh();
    EXPECT_TRUE(Redraws());
    // Every setter gets the value it already holds, and none of them may cause a redraw.
    refresh();
    EXPECT_FALSE(Redraws());
}

} // namespace
} // namespace wickerlore
