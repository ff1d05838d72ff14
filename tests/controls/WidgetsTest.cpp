/*
 * Checks buttons, a slider in a scrolling list, a progress bar and theme styles by what can be
 * seen of them: tints, bounds, values and signal counts. The button and slider tests send touches
 * through the harness, so presses pass through the stage as in play. The progress bar and the
 * theme need no stage and are called directly.
 */
#include "ControlTest.h"
#include "controls/ProgressBar.h"
#include "controls/Slider.h"
#include "controls/Theme.h"
#include "controls/ToggleButton.h"
#include "controls/scroll/ScrollContainer.h"

#include <cmath>

namespace controls {
namespace {

using WidgetsTest = ControlTest;

// Each state has a colour of its own, so the picture's colour alone tells which state the button
// shows.
enum Tint : engine::Rgb { Up = 1, Down, Disabled, Selected };

ButtonSkin Skin(double width, double height) {
    return {std::make_shared<Quad>(width, height), Up, Down, Disabled, Selected};
}

TEST_F(WidgetsTest, AButtonTriggersOnlyForAPressThatEndsOnIt) {
    const auto button = stage.Add<ToggleButton>();
    button->SetSkin(Skin(50, 50));
    const int& triggered = Count(button->triggered);
    const auto tint = [&] { return button->Skin().picture->Color(); };

    harness.Press({10, 10});
    EXPECT_EQ(tint(), Down);
    harness.MoveTo({100, 10});
    // The button is 50 wide, so 100 lies off it: the press is still held, but the button no longer
    // shows it.
    EXPECT_EQ(tint(), Up);
    harness.Release({100, 10});
    EXPECT_EQ(triggered, 0);

    harness.Press({10, 10});
    // Locking the stage during the press spoils it, so a release on the button does not trigger,
    // yet the tint must go back to Up.
    stage.SetTouchable(false);
    harness.Release({10, 10});
    stage.SetTouchable(true);
    EXPECT_EQ(tint(), Up);
    EXPECT_EQ(triggered, 0);

    harness.Tap({10, 10});
    EXPECT_EQ(triggered, 1);
    button->SetEnabled(false);
    harness.Tap({10, 10});
    EXPECT_EQ(triggered, 1);
    EXPECT_EQ(tint(), Disabled);
    // The button is still disabled here, so the selected tint takes precedence over the disabled
    // one.
    button->SetSelected(true);
    EXPECT_EQ(tint(), Selected);
}

TEST_F(WidgetsTest, ASliderKeepsItsDragFromTheListAroundIt) {
    // The bottom padding makes the content taller than the view of 200. Without it the list could
    // not scroll, and the check of its position would prove nothing.
    const auto scroller = stage.Add<ScrollContainer>(
        LayoutProperties{.kind = LayoutKind::Vertical, .paddingTop = 100, .paddingBottom = 500});
    scroller->SetHeight(200);
    const auto slider = scroller->Add<Slider>();
    slider->SetSize(220, 4);
    slider->Thumb().SetSkin(Skin(20, 20));
    // The thumb can travel 220 - 20 = 200, so 85 puts its left edge at 170 and its centre at 180.
    // The press at 187 is 7 off centre.
    slider->SetValue(85);
    const int& changed = Count(slider->changed);
    const int& ended = Count(slider->interactionEnded);
    harness.Advance();

    harness.Press({187, 110});
    EXPECT_EQ(changed, 0) << "taking the thumb off centre must not move it";
    // The grip of 7 is kept: 86.6 - 7 - 10 = 69.6 of 200 is 34.8, rounded to 35. The upward part
    // of the move is what the list might have taken.
    harness.MoveTo({86.6, 20});
    EXPECT_EQ(slider->Value(), 35);
    harness.MoveTo({-50, 20});
    EXPECT_EQ(slider->Value(), 0);
    EXPECT_EQ(ended, 0);
    harness.Release({-50, 20});
    EXPECT_EQ(ended, 1);
    EXPECT_EQ(scroller->ScrollPosition(), 0);

    // The tap is above the track, which is 4 high, but within the height of the thumb. Centred on
    // 110 the thumb starts at 100, half of its travel.
    harness.Tap({110, 92});
    EXPECT_EQ(slider->Value(), 50);
    EXPECT_EQ(slider->Thumb().Bounds(), (Rect{100, -8, 20, 20}));
}

TEST(ProgressBar, FillsItsShareWhateverTheNumbers) {
    const auto bar = std::make_shared<ProgressBar>();
    const auto fill = std::make_shared<Quad>(1, 1);
    bar->SetSkin({.fill = fill, .sideInset = 2});
    // 104 less an inset of 2 at both sides leaves 100, so the expected widths read as percentages.
    bar->SetSize(104, 20);
    bar->Validate();
    const std::array<double, 3> cases[] = {{25, 100, 25}, {500, 100, 100}, {-5, 100, 0},
                                           {NAN, 100, 0}, {0, 0, 100},     {5e305, 1e306, 50}};
    for (const auto& [value, maximum, width] : cases) {
        // The value is set while the range of the previous case still holds. The last one arrives
        // at a range of 0 to 0 and must still give 50, so it may not be cut to the range on
        // arrival.
        bar->SetValue(value);
        bar->SetRange(0, maximum);
        EXPECT_DOUBLE_EQ(fill->IsVisible() ? fill->Width() : 0, width) << value;
    }
    bar->SetDirection(BarDirection::Vertical);
    // Still half full: 10 of the height of 20, growing from the bottom, with the inset now at left
    // and right.
    EXPECT_EQ(fill->Bounds(), (Rect{2, 10, 100, 10}));
}

TEST(Theme, AStyleServesItsOwnClassAndThoseDerivedFromIt) {
    Theme theme;
    theme.Register<Button>("wide", [](Button& button) { button.SetWidth(300); });
    const auto toggle = std::make_shared<ToggleButton>();
    EXPECT_FALSE(theme.Apply(*toggle, "narrow"));
    EXPECT_FALSE(theme.Apply(*std::make_shared<ProgressBar>(), "wide"));
    EXPECT_TRUE(theme.Apply(*toggle, "wide"));
    EXPECT_EQ(toggle->Width(), 300);
}

} // namespace
} // namespace controls
