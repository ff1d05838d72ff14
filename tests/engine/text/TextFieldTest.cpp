/*
 * Checks the layout and drawing of text fields, from box sizes and single pixels to the number of
 * quads and draw calls. The fixture puts a layer of double scale over a black ground, so one unit
 * of a field is two pixels. Simple cases use a font of solid blocks, where each pixel can be
 * worked out by hand; the later ones compare whole captures of real fonts drawn in two ways.
 */
#include "engine/text/TextField.h"

#include "engine/display/Quad.h"
#include "support/engine/EngineHarness.h"
#include "support/engine/TestFonts.h"

#include <gtest/gtest.h>

#include <functional>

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
        // Takes the font the fixture holds at this moment, so a test that wants another must
        // assign it first.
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

    // Declared first and so destroyed last, after the font and the layer that were made for it.
    EngineHarness harness{200, 200};
    std::shared_ptr<Font> font = BlockFont(2);
    std::shared_ptr<Sprite> layer;
};

// Characters are 5 wide and 10 high, so the text is 35 by 10 on one line. At width 20 it breaks
// into two lines, 20 high. The vertical case follows the horizontal one and expects width 20
// again, so the width that was set must outlive automatic sizing.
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
    // The letters cover columns 20 to 29 and 30 to 39, rows 20 to 39. An outline of 2 units
    // reaches 4 pixels out, to column 16 and row 43, and would cover column 30 if it lay over the
    // next letter. The shadow is cast by the outlined shape, 6 pixels lower, and so ends at row
    // 49.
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
    // White at half strength over black. An outline shining through from beneath would give about
    // 0xC08080.
    EXPECT_LE(ColorDistance(Pixel(25, 30), 0x808080), 2);
}

TEST_F(TextFieldDrawing, StaysSharpBetweenPixelsAndFollowsChangesAndALostContext) {
    const auto field = AddField("a");
    // This is pixel 20.4. The letter must snap to 20, or column 30 would be partly lit.
    field->SetPosition(10.2, 10.2);
    EXPECT_EQ(Pixel(20, 20), white);
    EXPECT_EQ(Pixel(30, 30), black);

    field->SetText(" b");
    field->SetTextColor(green);
    EXPECT_EQ(Pixel(25, 30), black);
    harness.LoseContext();
    EXPECT_EQ(Pixel(35, 30), green);
}

TEST_F(TextFieldDrawing, EachGlyphIsOneQuadWithItsOutlineAndTheShadowOneMore) {
    const auto field = AddField("ab c");
    // Counts by difference: a frame with the field less one without it. Hiding the field is also
    // the change that keeps the second frame from being skipped.
    const auto quadsOfText = [&] {
        harness.GetEngine().Draw();
        const int withText = harness.GetEngine().Stats().quads;
        field->SetVisible(false);
        harness.GetEngine().Draw();
        field->SetVisible(true);
        return withText - harness.GetEngine().Stats().quads;
    };
    // The space takes no quad.
    EXPECT_EQ(quadsOfText(), 3);
    field->SetOutline(TextOutline{.color = red, .width = 2});
    EXPECT_EQ(quadsOfText(), 3);
    field->SetShadow(TextShadow{.color = blue});
    EXPECT_EQ(quadsOfText(), 6);
}

// Letters over outlines, drawn as two fields: the whole outlined shape in the outline's colour, and the plain
// letters over it. A display face sets its letters so close that each outline reaches into its neighbours.
TEST_F(TextFieldDrawing, OneQuadAGlyphLooksAsAllOutlinesUnderAllLetters) {
    const FontLibrary fonts = BakedFonts(harness.Device().Get(), 2);
    font = fonts.Find("RidaRuroRoda");
    const std::string plain = "WaveAVToWalls 1,947";
    const std::string marked = "Wave<font color='#FFD040'>AV</font>ToWalls 1,947";
    const TextOutline outline{.color = 0x103050, .width = 1.8};
    const auto capture = [&](const std::function<void()>& addText) {
        layer->RemoveChildren();
        addText();
        return harness.Capture();
    };
    const auto add = [&](const std::string& text, Rgb color, std::optional<TextOutline> rim) {
        const auto field = AddField(text);
        field->SetHtmlText(true);
        field->SetTextColor(color);
        field->SetOutline(rim);
        field->SetPosition(5.3, 10.6);
        field->SetWidth(90);
        return field;
    };
    const platform::Bitmap drawn = capture([&] { add(marked, white, outline); });
    const platform::Bitmap stacked = capture([&] {
        // Uses the text without tags, since a font tag would override the outline's colour for its
        // two letters.
        add(plain, outline.color, outline);
        add(marked, white, std::nullopt);
    });
    int outlinePixels = 0;
    int worst = 0;
    for (int y = 0; y < drawn.height; ++y) {
        for (int x = 0; x < drawn.width; ++x) {
            outlinePixels += PixelAt(stacked, x, y) == outline.color ? 1 : 0;
            worst = std::max(worst, ColorDistance(PixelAt(drawn, x, y), PixelAt(stacked, x, y)));
        }
    }
    // Two empty captures would also agree, so enough of the outline has to be seen.
    EXPECT_GT(outlinePixels, 200);
    EXPECT_LE(worst, 3);
}

// Letters of ten pixels: a long text of them is drawn from one picture, remade only when the text changes.
TEST_F(TextFieldDrawing, ALongTextOfSmallLettersIsOnePictureThatLooksAsItsGlyphs) {
    const FontLibrary fonts = BakedFonts(harness.Device().Get(), 2);
    font = fonts.Find("RidaRuroRoda");
    const auto field = AddField("Wave<font color='#FFD040'>AV</font>ToWalls 1,947");
    field->SetHtmlText(true);
    field->SetFontSize(5);
    field->SetOutline(TextOutline{.color = 0x103050, .width = 1.8});
    // A text is drawn from a picture once it looks as it did on the frame before. The frame that composes
    // the picture draws the glyphs too; the one after it shows only the picture.
    const auto draw = [&] {
        harness.GetEngine().Draw();
        return harness.GetEngine().Stats().quads;
    };
    // Nothing has changed between these frames, so without the request the engine would skip them
    // and the counts would be old.
    const auto redraw = [&] {
        harness.GetEngine().RequireRedraw();
        return draw();
    };
    // The first frame shows the text as it now is, the second finds it unchanged and composes the
    // picture, and the third draws the picture alone. Only that last one is counted.
    const auto quadsOfText = [&] {
        draw();
        static_cast<void>(redraw());
        const int withText = redraw();
        field->SetVisible(false);
        const int without = draw();
        field->SetVisible(true);
        return withText - without;
    };
    const auto differingPixels = [](const platform::Bitmap& a, const platform::Bitmap& b) {
        int differing = 0;
        for (int y = 0; y < a.height; ++y) {
            for (int x = 0; x < a.width; ++x) {
                differing += ColorDistance(PixelAt(a, x, y), PixelAt(b, x, y)) > 3 ? 1 : 0;
            }
        }
        return differing;
    };

    EXPECT_EQ(quadsOfText(), 1);
    const platform::Bitmap composed = harness.Capture();
    const int shown = redraw();
    // One unit is two whole pixels, so the picture can move without being remade.
    field->SetX(11);
    EXPECT_EQ(draw(), shown);
    field->SetX(10);
    EXPECT_EQ(differingPixels(harness.Capture(), composed), 0);

    // The text differs on each frame and is never composed: its 18 letters are drawn one by one in
    // place of the one picture, hence 17 more.
    for (const char* changing : {"1,948", "1,949", "1,950"}) {
        field->SetText(std::string("Wave<font color='#FFD040'>AV</font>ToWalls ") + changing);
        EXPECT_EQ(draw(), shown + 17);
    }
    EXPECT_EQ(quadsOfText(), 1);
    // Had the old picture been kept, the last digits would still match the first capture.
    EXPECT_GT(differingPixels(harness.Capture(), composed), 10);

    field->SetText("Wave<font color='#FFD040'>AV</font>ToWalls 1,947");
    // With composing off the letters are drawn singly however long the text rests, and must look
    // just like the picture.
    field->SetComposing(false);
    EXPECT_EQ(quadsOfText(), 18);
    const platform::Bitmap glyphs = harness.Capture();
    int lit = 0;
    for (int y = 0; y < glyphs.height; ++y) {
        for (int x = 0; x < glyphs.width; ++x) {
            lit += PixelAt(glyphs, x, y) != black ? 1 : 0;
        }
    }
    EXPECT_GT(lit, 300);
    EXPECT_EQ(differingPixels(glyphs, composed), 0);
}

TEST_F(TextFieldDrawing, OutlinedFieldsOfAllFontsShareOneDrawCall) {
    const FontLibrary fonts = BakedFonts(harness.Device().Get(), 2);
    // Fields pile up from call to call: the second count covers two fonts and the third all three,
    // yet neither may rise. The text includes a broken byte and an accented letter, so characters
    // beyond plain ASCII must share the call as well.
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
