#pragma once

#include "engine/Geometry.h"
#include "engine/text/Align.h"
#include "engine/text/Markup.h"

#include <cstddef>
#include <optional>
#include <vector>

namespace engine {

class Font;

/// The room that a text is set in, and how it uses it.
struct TextBox {
    /// A side that is left open takes the size of the text.
    std::optional<double> width;
    std::optional<double> height;
    HorizontalAlign horizontalAlign = HorizontalAlign::Left;
    VerticalAlign verticalAlign = VerticalAlign::Top;
    bool wordWrap = true;
    bool shrinkToFit = false;
    /// Extra room between lines and after each character.
    double leading = 0;
    double letterSpacing = 0;
};

struct PlacedCharacter {
    /// Its size is the one to draw, after any shrinking.
    StyledCharacter character;
    double x = 0;
    double advance = 0;
};

struct TextLine {
    /// The line holds the characters from `begin` up to `end`, its closing blanks or line feed among them.
    std::size_t begin = 0;
    std::size_t end = 0;
    /// The box around the line without its closing blanks.
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    double baseline = 0;
};

struct TextLayout {
    /// One for each character of the text, blanks and line feeds included.
    std::vector<PlacedCharacter> characters;
    /// At least one: an empty text is an empty line.
    std::vector<TextLine> lines;
    /// The size of the box, with its open sides filled in.
    double width = 0;
    double height = 0;
    /// Below 1 when the text had to shrink.
    double scale = 1;

    /// Around all the lines.
    [[nodiscard]] Rect Bounds() const;
    /// The place before the character at `index`, or after the last: of no width, and as high as its line.
    [[nodiscard]] Rect CaretAt(std::size_t index) const;
    /// The index of the caret that is nearest to `point`.
    [[nodiscard]] std::size_t CaretNear(Point point) const;
};

/// Breaks `text` into lines and places them in `box`. `size` gives a line without characters its height.
[[nodiscard]] TextLayout LayOutText(const StyledText& text, const Font& font, double size,
                                    const TextBox& box);

} // namespace engine
