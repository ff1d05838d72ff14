/*
 * Gathers frame times and, each time half a second has passed, turns them into three lines of
 * text. Draw then paints those lines dot by dot from the octal glyph table, so neither fonts nor
 * textures are involved. The layout rests on fixed cells of 4 by 6 units, each a glyph and its
 * gap.
 */
#include "engine/display/StatsDisplay.h"

#include "engine/render/Painter.h"

#include <fmt/format.h>

#include <map>

namespace engine {
namespace {

constexpr double updatePeriod = 0.5;
constexpr double bytesPerMegabyte = 1024 * 1024;
constexpr int glyphWidth = 3;
constexpr int glyphHeight = 5;
constexpr int lineLength = 9;
constexpr int lineCount = 3;
constexpr Size cell{glyphWidth + 1, glyphHeight + 1};

/// Each octal digit is one row of dots, the top one first.
unsigned DotsOf(char character) {
    static const std::map<char, unsigned> glyphs{{'0', 075557}, {'1', 026227}, {'2', 071747}, {'3', 071317},
                                                 {'4', 055711}, {'5', 074717}, {'6', 074757}, {'7', 071122},
                                                 {'8', 075757}, {'9', 075717}, {'.', 000002}, {'B', 065656},
                                                 {'D', 065556}, {'F', 074644}, {'M', 057755}, {'P', 065644},
                                                 {'R', 065655}, {'S', 034216}, {'W', 055775}};
    const auto found = glyphs.find(character);
    // A character without a glyph, such as the padding space, draws nothing but still takes up its
    // cell.
    return found == glyphs.end() ? 0 : found->second;
}

void DrawGlyph(Painter& painter, char character, Point corner) {
    // The lowest bit is the bottom right dot, so both loops run backwards while the bits shift
    // out. In an octal digit, 4 is the left dot and 1 the right.
    unsigned dots = DotsOf(character);
    for (int row = glyphHeight - 1; row >= 0; --row) {
        for (int column = glyphWidth - 1; column >= 0; --column, dots >>= 1) {
            if ((dots & 1) != 0) {
                painter.FillRect({corner.x + column, corner.y + row, 1, 1});
            }
        }
    }
}

} // namespace

StatsDisplay::StatsDisplay() {
    SetTouchable(false);
}

void StatsDisplay::CountFrame(double seconds, int drawCalls, std::size_t textureBytes) {
    _seconds += seconds;
    ++_frames;
    if (_seconds >= updatePeriod) {
        // The frame rate is an average, so 30 frames in 0.5 seconds show as 60.0, while the other
        // two figures are those of the latest frame alone. Three letters and a field of six fill
        // the nine cells of a line; a wider number would run past the box.
        _lines = {fmt::format("FPS{:6.1f}", _frames / _seconds), fmt::format("DRW{:6}", drawCalls),
                  fmt::format("MB {:6.1f}", static_cast<double>(textureBytes) / bytesPerMegabyte)};
        _seconds = 0;
        _frames = 0;
        RequireRedraw();
    }
}

Rect StatsDisplay::LocalBounds() const {
    // This comes to 37 by 19. The extra unit is the margin at the left and top; the gap in the
    // last cell serves as the margin opposite.
    return {0, 0, lineLength * cell.width + 1, lineCount * cell.height + 1};
}

void StatsDisplay::Draw(Painter& painter) {
    painter.FillRect(LocalBounds(), Rgba::From(black, 0.7));
    Point corner{1, 1};
    for (const std::string& line : _lines) {
        for (const char character : line) {
            DrawGlyph(painter, character, corner);
            corner.x += cell.width;
        }
        corner = {1, corner.y + cell.height};
    }
}

} // namespace engine
