#include "engine/text/TextField.h"

#include "engine/display/Quad.h"
#include "support/engine/EngineHarness.h"
#include "support/engine/TestFonts.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

constexpr Rgb red = 0xFF0000;
constexpr Rgb green = 0x00FF00;
constexpr Rgb blue = 0x0000FF;

/// A layer at two pixels a unit, over black.
class TextFieldDrawing : public testing::Test {
protected:
    TextFieldDrawing() {
        harness.GetStage().Add<Quad>(200, 200, black);
        layer = harness.GetStage().Add<Sprite>();
        layer->SetScale(2);
    }

    /// Characters are 10 by 20 pixels, and the first has its corner at pixel (20, 20).
    std::shared_ptr<TextField> AddField(const std::string& text) {
        auto field = layer->Add<TextField>(Size{80, 20}, text,
                                           TextFormat{.font = font,
                                                      .size = 10,
                                                      .color = white,
                                                      .horizontalAlign = HorizontalAlign::Left,
                                                      .verticalAlign = VerticalAlign::Top});
        field->SetPosition(10, 10);
        return field;
    }

    Rgb Pixel(int x, int y) { return PixelAt(harness.Capture(), x, y); }

    EngineHarness harness{200, 200};
    std::shared_ptr<Font> font = BlockFont(2);
    std::shared_ptr<Sprite> layer;
};

TEST(TextField, ItsBoxFollowsTheTextOnlyOnAutomaticSides) {
    const std::pair<AutoSize, Size> cases[] = {{AutoSize::None, {20, 50}},
                                               {AutoSize::Horizontal, {35, 50}},
                                               {AutoSize::Vertical, {20, 20}},
                                               {AutoSize::BothDirections, {35, 10}}};
    const auto field =
        std::make_shared<TextField>(Size{20, 50}, "one two", TextFormat{.font = BlockFont(), .size = 10});
    for (const auto& [autoSize, size] : cases) {
        field->SetAutoSize(autoSize);
        EXPECT_EQ((Size{field->Width(), field->Height()}), size);
    }
}

TEST(TextField, MarkupCountsOnlyInAnHtmlField) {
    const auto field = std::make_shared<TextField>(Size{}, "a<br>b", TextFormat{});
    EXPECT_EQ(field->PlainText(), "a<br>b");
    field->SetHtmlText(true);
    EXPECT_EQ(field->PlainText(), "a\nb");
    EXPECT_TRUE(field->TextBounds().IsEmpty());
}

TEST_F(TextFieldDrawing, LettersLieOverAllOutlinesAndThoseOverTheShadow) {
    const auto field = AddField("a<font color='#FF00'>b</font>");
    field->SetHtmlText(true);
    field->SetOutline(TextOutline{.color = red, .width = 2});
    field->SetShadow(TextShadow{.color = blue, .alpha = 1, .offset = {0, 3}});
    EXPECT_EQ(Pixel(29, 30), white);
    EXPECT_EQ(Pixel(30, 30), green);
    EXPECT_EQ(Pixel(16, 30), red);
    EXPECT_EQ(Pixel(15, 30), black);
    EXPECT_EQ(Pixel(25, 43), red);
    EXPECT_EQ(Pixel(25, 49), blue);
    EXPECT_EQ(Pixel(25, 50), black);
}

TEST_F(TextFieldDrawing, AFadingLetterDoesNotTakeOnItsOutlineColor) {
    const auto field = AddField("a");
    field->SetOutline(TextOutline{.color = red, .width = 2});
    field->SetAlpha(0.5);
    EXPECT_LE(ColorDistance(Pixel(25, 30), 0x808080), 2);
}

TEST_F(TextFieldDrawing, StaysSharpBetweenPixelsAndFollowsChangesAndALostContext) {
    const auto field = AddField("a");
    field->SetPosition(10.2, 10.2);
    EXPECT_EQ(Pixel(20, 20), white);
    EXPECT_EQ(Pixel(30, 30), black);

    field->SetText(" b");
    field->SetTextColor(green);
    EXPECT_EQ(Pixel(25, 30), black);
    harness.LoseContext();
    EXPECT_EQ(Pixel(35, 30), green);
}

TEST_F(TextFieldDrawing, OutlinedFieldsOfAllFontsShareOneDrawCall) {
    const FontLibrary fonts = BakedFonts(harness.Device().Get(), 2);
    const auto drawCallsWith = [&](const char* name) {
        font = fonts.Find(name);
        AddField("1,234 \xFF é")->SetOutline(TextOutline{.color = red});
        harness.Advance();
        harness.GetEngine().Draw();
        return harness.GetEngine().Stats().drawCalls;
    };
    const auto forOneField = drawCallsWith("Zido");
    EXPECT_GT(forOneField, 0);
    EXPECT_EQ(drawCallsWith("RidaRuroRoda"), forOneField);
    EXPECT_EQ(drawCallsWith("Arial"), forOneField);
}

} // namespace
} // namespace engine
