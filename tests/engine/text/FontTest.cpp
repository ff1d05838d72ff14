/*
 * Loads fonts from data made up in the test and checks what is refused, how glyphs scale, where
 * missing characters come from and how long atlas pages live. The bitmap fonts share one white
 * sheet and differ in their description.
 */
#include "engine/text/fonts/BitmapFace.h"
#include "platform/ImageCodec.h"
#include "support/engine/TestFonts.h"

#include <fmt/format.h>
#include <gtest/gtest.h>

namespace engine {
namespace {

const platform::Bitmap solidSheet{8, 8, std::vector<std::uint8_t>(std::size_t{8} * 8 * 4, 255)};

/// A font of 8 pixels to the em whose only glyph is a block 4 wide and 6 high, standing on the baseline.
std::string Description(char character, int x = 0) {
    // The cast writes the character as a number, 97 for 'a'. An x above 4 pushes the glyph off the
    // sheet, which is 8 wide.
    return fmt::format(R"(<font><info size="8"/><common lineHeight="10" base="8"/><chars>
        <char id="{}" x="{}" y="0" width="4" height="6" xoffset="2" yoffset="2" xadvance="6"/></chars></font>)",
                       static_cast<int>(character), x);
}

TEST(Font, DataThatHoldsNoFontIsRefused) {
    FontLibrary fonts(1);
    EXPECT_FALSE(fonts.AddTrueTypeFont("A", "not a font"));
    EXPECT_FALSE(fonts.AddTrueTypeFont("A", ""));
    EXPECT_FALSE(fonts.AddBitmapFont("A", solidSheet, "<font"));
    EXPECT_FALSE(fonts.AddBitmapFont("A", solidSheet, "<font/>"));
    // Columns 5 to 8 are asked for, but the sheet ends at 7.
    EXPECT_FALSE(fonts.AddBitmapFont("A", solidSheet, Description('a', 5)));
    EXPECT_EQ(fonts.Find("A"), nullptr);
}

TEST(Font, BitmapGlyphsKeepTheirPlaceAndAHardEdgeAtAnySize) {
    const auto face = LoadBitmapFace(solidSheet, Description('a'));
    for (const int size : {4, 8, 32}) {
        // The glyph scales with size / 8: at 32 it starts 8 to the right and is 16 wide. Its first
        // column must be fully opaque even then, not blurred by the enlargement.
        const GlyphMask mask = face->Rasterize(U'a', size);
        EXPECT_EQ(mask.left, size / 4);
        EXPECT_EQ(mask.top + mask.height, 0);
        EXPECT_EQ(mask.width, size / 2);
        EXPECT_EQ(mask.At(0, mask.height / 2), 255) << size;
    }
}

TEST(Font, AMissingCharacterComesFromTheFallbackOrIsAQuestionMark) {
    FontLibrary fonts(1);
    ASSERT_TRUE(fonts.AddBitmapFont("Spare", solidSheet, Description('b')));
    fonts.SetFallback("Spare");
    ASSERT_TRUE(fonts.AddBitmapFont("Main", solidSheet, Description('a')));
    // Advances are in ems: 6 / 8 = 0.75, taken from the spare font.
    EXPECT_EQ(fonts.Find("Main")->Advance(U'b'), 0.75);
    EXPECT_EQ(fonts.Find("Main")->Advance(U'c'), 0);
    EXPECT_NE(BlockFont()->Glyph({U'€', 10}).page, nullptr);
}

TEST(Font, TheAtlasReusesGlyphsAndLetsGoOfOldPages) {
    const auto font = BlockFont();
    const Rect first = font->Glyph({U'a', 200}).source;
    // A weak pointer, so that the test does not itself keep the page alive.
    const std::weak_ptr<TexturePage> firstPage = font->Glyph({U'b', 200}).page;
    EXPECT_EQ(font->Glyph({U'a', 200}).source, first);
    EXPECT_FALSE(font->Glyph({U'b', 200}).source.Intersects(first));

    // Each size is a glyph of its own, so these thirty large ones crowd out the first page.
    for (int size = 600; size < 630; ++size) {
        EXPECT_NE(font->Glyph({U'a', size}).page, nullptr);
    }
    EXPECT_TRUE(firstPage.expired());
}

} // namespace
} // namespace engine
