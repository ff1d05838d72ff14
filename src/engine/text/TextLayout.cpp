/*
 * Breaks styled characters into lines, shrinks them if the box asks for it, gives each character
 * its place, and converts between caret indices and points. `LineBreaker` measures the advances
 * once at full size, so trying another scale only means breaking again. One of the two fitting
 * functions settles the scale, and `LayOutText` then multiplies it into the lines, advances and
 * sizes. Lines follow each other without gaps and characters are placed in that order, so an index
 * into the text is also one into `characters`, which the caret methods rely on.
 */
#include "engine/text/TextLayout.h"

#include "engine/text/fonts/Font.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

// No line is wider than this, so breaking at it leaves only the line feeds.
constexpr double unbounded = std::numeric_limits<double>::infinity();
/// Rounding error that must not push a word onto the next line.
constexpr double tolerance = 1e-6;
constexpr double shrinkStep = 0.96;
constexpr double smallestScale = 0.05;
/// Text that would have to shrink further than this to keep its words whole splits them instead.
constexpr double smallestScaleForWholeWords = 0.5;

bool IsBlank(char32_t code) {
    // A no-break space is not among these: no line breaks after it, and it counts towards the
    // width at a line's end.
    return code == U' ' || code == U'\t' || code == U'\n';
}

/// Lines at full size, stacked from y = 0.
struct Paragraph {
    std::vector<TextLine> lines;
    double width = 0;
    double height = 0;
    bool splitsWord = false;
};

class LineBreaker {
public:
    // Keeps a reference to `text`, which must outlive the breaker.
    LineBreaker(const StyledText& text, const Font& font, double size, const TextBox& box)
        : _text(text), _metrics(font.Metrics()), _size(size), _leading(box.leading) {
        _advances.reserve(text.size());
        for (const StyledCharacter& character : text) {
            // A line feed gets an entry of 0 rather than none, to keep `_advances` in step with
            // the text.
            const bool takesRoom = character.code != U'\n';
            _advances.push_back(takesRoom ? font.Advance(character.code) * character.size + box.letterSpacing
                                          : 0);
        }
    }

    [[nodiscard]] double AdvanceAt(std::size_t index) const { return _advances[index]; }

    [[nodiscard]] Paragraph Break(double maxWidth) const {
        Paragraph paragraph;
        std::size_t begin = 0;
        // The body runs once even for an empty text, which yields its one empty line.
        do {
            const LineEnd end = FindLineEnd(begin, maxWidth);
            paragraph.splitsWord |= end.splitsWord;
            AddLine(paragraph, begin, end.index);
            begin = end.index;
        } while (begin < _text.size());
        // A closing line feed opens one more line: "a\n" gives the ranges 0 to 2 and 2 to 2, so a
        // caret can stand below the "a".
        if (!_text.empty() && _text.back().code == U'\n') {
            AddLine(paragraph, begin, begin);
        }
        return paragraph;
    }

private:
    struct LineEnd {
        std::size_t index;
        bool splitsWord = false;
    };

    [[nodiscard]] LineEnd FindLineEnd(std::size_t begin, double maxWidth) const {
        std::size_t wordStart = begin;
        double width = 0;
        for (std::size_t index = begin; index < _text.size(); ++index) {
            const char32_t code = _text[index].code;
            if (code == U'\n') {
                return {index + 1};
            }
            width += _advances[index];
            // Blanks may hang over the edge. The first character of a line is accepted however
            // wide it is; otherwise a narrow box would give empty lines without end.
            if (!IsBlank(code) && width > maxWidth + tolerance && index > begin) {
                // With advances of 10 and a width of 50, "abc defg" overflows at the "e" and
                // breaks before the "d". "abcdef" has no earlier word start, so it is split before
                // the "f".
                return wordStart > begin ? LineEnd{wordStart} : LineEnd{index, true};
            }
            if (IsBlank(code) || IsHyphenInWord(index)) {
                wordStart = index + 1;
            }
        }
        return {_text.size()};
    }

    /// A minus sign stays with its number.
    [[nodiscard]] bool IsHyphenInWord(std::size_t index) const {
        // Tests for a code from "A" upwards before the hyphen: "well-known" may break after it,
        // while "3-4" and " -5" may not.
        return _text[index].code == U'-' && index > 0 && _text[index - 1].code >= U'A';
    }

    void AddLine(Paragraph& paragraph, std::size_t begin, std::size_t end) const {
        TextLine line{
            .begin = begin, .end = end, .y = paragraph.lines.empty() ? 0 : paragraph.height + _leading};
        // A line with no characters takes the field's size; any other takes its largest
        // character's, a lone line feed included.
        double largestSize = begin == end ? _size : 0;
        double pen = 0;
        for (std::size_t index = begin; index < end; ++index) {
            largestSize = std::max(largestSize, _text[index].size);
            pen += _advances[index];
            if (!IsBlank(_text[index].code)) {
                // Recording the pen only at visible characters leaves closing blanks out of the
                // width, so they do not shift centred or right-aligned lines.
                line.width = pen;
            }
        }
        line.height = largestSize * _metrics.lineHeight;
        line.baseline = line.y + largestSize * _metrics.ascent;
        paragraph.width = std::max(paragraph.width, line.width);
        paragraph.height = line.y + line.height;
        paragraph.lines.push_back(line);
    }

    const StyledText& _text;
    FontMetrics _metrics;
    double _size;
    double _leading;
    std::vector<double> _advances;
};

struct FittedParagraph {
    Paragraph paragraph;
    double scale = 1;
};

FittedParagraph FitUnwrapped(const LineBreaker& breaker, const TextBox& box) {
    FittedParagraph fitted{breaker.Break(unbounded)};
    if (box.shrinkToFit) {
        const auto share = [](std::optional<double> room, double needed) {
            // These lines break only at line feeds, so the scale follows directly: a room of 100
            // for 125 gives 0.8. If the height needs 0.5, the smaller share wins.
            return room && needed > *room ? std::max(*room / needed, smallestScale) : 1;
        };
        fitted.scale =
            std::min(share(box.width, fitted.paragraph.width), share(box.height, fitted.paragraph.height));
    }
    return fitted;
}

/// Shrinking text is the same as widening its box, so the lines break anew at every step.
FittedParagraph FitWrapped(const LineBreaker& breaker, const TextBox& box) {
    // Wrapped text shrinks only towards a height; the width just moves the breaks. `box.width`
    // must be set, which `LayOutText` checks.
    const bool mayShrink = box.shrinkToFit && box.height;
    for (double scale = 1;; scale *= shrinkStep) {
        Paragraph paragraph = breaker.Break(*box.width / scale);
        // A split word counts as not fitting even if the height suffices. A word 130 wide in a box
        // of 100 brings the scale down in steps to about 0.75, where it is whole. Below 0.5 only
        // the height decides.
        const bool fits = paragraph.height * scale <= box.height.value_or(unbounded) + tolerance &&
                          (!paragraph.splitsWord || scale < smallestScaleForWholeWords);
        // The last test ends the loop for text that cannot fit, and such text is returned
        // overflowing. The scale may end just under the limit, at about 0.049.
        if (fits || !mayShrink || scale < smallestScale) {
            return {std::move(paragraph), scale};
        }
    }
}

} // namespace

Rect TextLayout::Bounds() const {
    // All lines share one alignment, so the widest spans the others. `lines` must not be empty.
    const TextLine& widest = *std::ranges::max_element(lines, {}, &TextLine::width);
    return {widest.x, lines.front().y, widest.width, lines.back().y + lines.back().height - lines.front().y};
}

Rect TextLayout::CaretAt(std::size_t index) const {
    // The last line is left out of the search and so becomes the answer for any index at or past
    // the end.
    const TextLine& line = *std::find_if(lines.begin(), lines.end() - 1,
                                         [index](const TextLine& each) { return index < each.end; });
    double x = line.x;
    if (index < line.end) {
        x = characters[index].x;
    } else if (line.end > line.begin) {
        // An empty last line skips this and keeps the caret at `line.x`, where its alignment puts
        // it.
        x = characters.back().x + characters.back().advance;
    }
    return {x, line.y, 0, line.height};
}

std::size_t TextLayout::CaretNear(Point point) const {
    const auto line = std::find_if(lines.begin(), lines.end() - 1,
                                   [point](const TextLine& each) { return point.y < each.y + each.height; });
    // The place after a line's last character belongs to the next line.
    const std::size_t last = line + 1 == lines.end() ? line->end : line->end - 1;
    std::size_t index = line->begin;
    // Passing a character's middle moves the caret behind it: with x = 20 and an advance of 10, a
    // point at 24 stays before it and one at 26 goes after.
    while (index < last && point.x > characters[index].x + characters[index].advance / 2) {
        ++index;
    }
    return index;
}

TextLayout LayOutText(const StyledText& text, const Font& font, double size, const TextBox& box) {
    const LineBreaker breaker(text, font, size, box);
    auto [paragraph, scale] =
        box.wordWrap && box.width ? FitWrapped(breaker, box) : FitUnwrapped(breaker, box);

    // Only the lines are moved out; the paragraph's width and height are plain numbers and are
    // still read below.
    TextLayout layout{.lines = std::move(paragraph.lines),
                      .width = box.width.value_or(paragraph.width * scale),
                      .height = box.height.value_or(paragraph.height * scale),
                      .scale = scale};
    layout.characters.reserve(text.size());
    // The spare room is negative when the text overflows: a centred text 30 high in a box of 20
    // starts at -5 and sticks out equally at both ends.
    const double top = (layout.height - paragraph.height * scale) * LeadingShare(box.verticalAlign);
    for (TextLine& line : layout.lines) {
        line.width *= scale;
        line.height *= scale;
        // Uses the scaled width, so the line above that scales it must come first.
        line.x = (layout.width - line.width) * LeadingShare(box.horizontalAlign);
        line.y = top + line.y * scale;
        line.baseline = top + line.baseline * scale;
        double pen = line.x;
        for (std::size_t index = line.begin; index < line.end; ++index) {
            PlacedCharacter placed{
                .character = text[index], .x = pen, .advance = breaker.AdvanceAt(index) * scale};
            placed.character.size *= scale;
            pen += placed.advance;
            layout.characters.push_back(placed);
        }
    }
    return layout;
}

} // namespace engine
