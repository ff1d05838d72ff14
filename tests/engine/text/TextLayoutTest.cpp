/*
 * Lays out short marked-up texts in boxes of known size and compares the lines, places and scale
 * that come out with values worked out by hand. LayOut parses the markup and lays it out in a font
 * of fixed cells, so a width of 30 holds six characters. LinesOf turns the character ranges of the
 * lines back into texts, which shows where each break fell.
 */
#include "engine/text/TextLayout.h"

#include "support/engine/TestFonts.h"

#include <gmock/gmock.h>

namespace engine {
namespace {

using Lines = std::vector<std::string>;

/// Characters are 5 wide and lines 10 high.
TextLayout LayOut(std::string_view markup, const TextBox& box) {
    return LayOutText(ParseMarkup(markup, 10), *BlockFont(), 10, box);
}

Lines LinesOf(const TextLayout& layout) {
    Lines lines;
    for (const TextLine& line : layout.lines) {
        std::string& text = lines.emplace_back();
        for (std::size_t index = line.begin; index < line.end; ++index) {
            text += static_cast<char>(layout.characters[index].character.code);
        }
    }
    return lines;
}

TEST(TextLayout, BreaksLinesWhereAReaderExpects) {
    // Blanks that close a line may hang over its edge: "to fit" fills all 30 units, yet its three
    // blanks stay with it. A final newline opens one more, empty line.
    const std::pair<std::string_view, Lines> cases[] = {
        {"one two six", {"one ", "two ", "six"}},
        {"to fit   it", {"to fit   ", "it"}},
        {"abcdefghij", {"abcdef", "ghij"}},
        {"re-enter", {"re-", "enter"}},
        {"is -1000", {"is ", "-1000"}},
        {"a\n\nb\n", {"a\n", "\n", "b\n", ""}},
        {"", {""}},
    };
    for (const auto& [text, lines] : cases) {
        EXPECT_EQ(LinesOf(LayOut(text, {.width = 30})), lines);
    }
    // A line takes at least one character even when none fits.
    EXPECT_EQ(LinesOf(LayOut("ab", {.width = 0})), (Lines{"a", "b"}));
    EXPECT_EQ(LinesOf(LayOut("one two six", {.width = 30, .wordWrap = false})), Lines{"one two six"});
}

TEST(TextLayout, AlignsEachLineWithoutItsClosingBlank) {
    // The lines are 20 and 15 wide without the blank, so they start at 30 - 20 = 10 and 30 - 15 =
    // 15. The block is 10 + 4 + 10 = 24 high and starts at (100 - 24) / 2 = 38.
    const TextLayout layout = LayOut("abcd efg", {.width = 30,
                                                  .height = 100,
                                                  .horizontalAlign = HorizontalAlign::Right,
                                                  .verticalAlign = VerticalAlign::Center,
                                                  .leading = 4});
    EXPECT_EQ(layout.characters[0].x, 10);
    EXPECT_EQ(layout.characters[5].x, 15);
    EXPECT_EQ(layout.Bounds(), (Rect{10, 38, 20, 24}));
}

TEST(TextLayout, OpenSidesFollowTheTextAndALargeWordRaisesItsLine) {
    const TextLayout layout = LayOut("a<font size=+10>b</font>\nc", {});
    EXPECT_EQ((Size{layout.width, layout.height}), (Size{15, 30}));
    EXPECT_EQ(layout.lines[0].baseline, 20);
}

TEST(TextLayout, ShrinksOnlyAsFarAsItMust) {
    EXPECT_EQ(LayOut("abcd", {.width = 20, .height = 10, .shrinkToFit = true}).scale, 1);
    EXPECT_EQ(LayOut("abcd", {.width = 10, .height = 10, .wordWrap = false, .shrinkToFit = true}).scale, 0.5);

    // Seven characters need 35 units, so two lines fit from a scale of 30 / 35 down. A width above
    // 28 shows that the scale stayed close to that.
    const TextLayout wrapped = LayOut("aaa bbb ccc ddd", {.width = 30, .height = 20, .shrinkToFit = true});
    EXPECT_EQ(LinesOf(wrapped), (Lines{"aaa bbb ", "ccc ddd"}));
    EXPECT_TRUE((Rect{0, 0, 30, 20}).Encloses(wrapped.Bounds()));
    EXPECT_GT(wrapped.Bounds().width, 28);
}

TEST(TextLayout, ShrinksRatherThanSplitAWordAndEndsInAnImpossibleBox) {
    EXPECT_EQ(LinesOf(LayOut("abcdefgh", {.width = 30, .height = 50, .shrinkToFit = true})),
              Lines{"abcdefgh"});
    EXPECT_GT(LayOut("some words", {.width = 0, .height = 0, .shrinkToFit = true}).scale, 0);
}

TEST(TextLayout, CaretPlacesAndPointsAgree) {
    const TextLayout layout = LayOut("one two\n", {.width = 20});
    for (std::size_t index = 0; index <= layout.characters.size(); ++index) {
        EXPECT_EQ(layout.CaretNear(layout.CaretAt(index).Center()), index);
    }
    EXPECT_EQ(layout.CaretAt(5), (Rect{5, 10, 0, 10}));
    // Place 4 already belongs to the second line, so the first line's right end is place 3, before
    // its blank.
    EXPECT_EQ(layout.CaretNear({500, -500}), 3U);
}

} // namespace
} // namespace engine
