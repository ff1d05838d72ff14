/*
 * Parses arbitrary bytes as markup, lays the result out in one of several boxes, and checks both
 * steps. TryInput passes the parsed text to CheckParsing, then its layout to CheckLines and
 * CheckCarets. The caret checks come last because they rely on a layout whose characters have been
 * matched to the text.
 */
#include "engine/text/Markup.h"
#include "engine/text/TextLayout.h"
#include "support/Fuzzing.h"
#include "support/engine/TestFonts.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace fuzz {
namespace {

using namespace engine;

constexpr double textSize = 12;

// The boxes vary wrapping, alignment and shrinking. The one of no size presses the rule in
// CheckLines that the scale stays above 0.
const std::array boxes{
    TextBox{},
    TextBox{.width = 100, .horizontalAlign = HorizontalAlign::Center, .leading = 2, .letterSpacing = 1},
    TextBox{.width = 60, .height = 40, .verticalAlign = VerticalAlign::Center, .shrinkToFit = true},
    TextBox{.width = 60, .height = 12, .wordWrap = false, .shrinkToFit = true},
    TextBox{.width = 0, .height = 0, .horizontalAlign = HorizontalAlign::Right, .shrinkToFit = true},
};

std::string Escaped(std::string_view plain) {
    std::string escaped;
    for (const char byte : plain) {
        // The ampersand must be escaped as well: a plain "&lt;" becomes "&amp;lt;" and reads back
        // unchanged, where otherwise it would turn into "<".
        escaped += byte == '&' ? "&amp;" : (byte == '<' ? "&lt;" : std::string(1, byte));
    }
    return escaped;
}

void CheckParsing(std::string_view input, const StyledText& text) {
    Require(text.size() <= input.size(), "markup never grows");
    for (const StyledCharacter& character : text) {
        Require(character.size >= 1 && character.size <= 127, "every size can be drawn");
    }
    const std::string plain = ToPlainText(text);
    Require(ToPlainText(ParseMarkup(Escaped(plain), textSize)) == plain, "escaped text shows as it stands");
}

void CheckLines(const StyledText& text, const TextLayout& layout) {
    Require(layout.characters.size() == text.size(), "every character is placed");
    Require(layout.scale > 0 && layout.scale <= 1, "text only shrinks, and never to nothing");
    std::size_t next = 0;
    for (const TextLine& line : layout.lines) {
        Require(line.begin == next && line.end >= line.begin, "lines follow one another");
        // One sum tests four numbers, since a NaN or an infinity in any of them leaves the sum not
        // finite.
        Require(std::isfinite(line.x + line.y + line.width + line.baseline) && line.height > 0,
                "a line has a place and a height");
        // Each line must begin where the last one ended: [0, 4) and [4, 10) pass for ten
        // characters, but [0, 4) and [5, 10) do not.
        next = line.end;
    }
    // Even an empty text needs a line.
    Require(!layout.lines.empty() && next == text.size(), "the lines hold the whole text");
}

void CheckCarets(const TextLayout& layout) {
    const std::size_t count = layout.characters.size();
    // The last index equals the count, for the caret after the final character. Five characters
    // test 0, 2 and 5.
    for (const std::size_t index : {std::size_t{0}, count / 2, count}) {
        Require(layout.CaretNear(layout.CaretAt(index).Center()) == index, "a tap on a caret finds it");
    }
}

} // namespace

void TryInput(std::string_view input) {
    const StyledText text = ParseMarkup(input, textSize);
    CheckParsing(input, text);

    // The font is built on the first input and kept for the later ones.
    static const auto font = BlockFont();
    // The input's length picks the box, so the same input meets the same box again: 7 bytes take
    // boxes[2].
    const TextLayout layout = LayOutText(text, *font, textSize, boxes[input.size() % boxes.size()]);
    CheckLines(text, layout);
    CheckCarets(layout);
}

} // namespace fuzz
