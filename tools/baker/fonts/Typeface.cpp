/*
 * Uses FreeType to turn characters into SVG path data or into pixels. A face has a single glyph
 * slot and a current size, which loading and sizing overwrite, so the methods that touch them hold
 * the mutex until they have copied the result out.
 */
#include "baker/fonts/Typeface.h"

#include "baker/support/Problems.h"
#include "baker/support/Words.h"

#include <freetype/freetype.h>
#include <freetype/ftoutln.h>
#include <freetype/tttables.h>
#include <glib.h>

#include <cmath>

namespace baker {

namespace {

constexpr double subpixels = 64;

/// Collects glyph outlines as path data.
struct Pen {
    std::string path;
    double x = 0;
    double scale = 1;

    template <char command, typename... Points>
    static int Draw(Points... points, void* self) {
        Pen& pen = *static_cast<Pen*>(self);
        // FreeType reports where a contour begins but not where it ends, so a new one first closes
        // the one before. Shape closes the last.
        pen.path += command == 'M' && !pen.path.empty() ? "ZM" : std::string(1, command);
        for (const FT_Vector* point : {points...}) {
            // Font coordinates grow upward and SVG ones downward, hence the minus sign.
            pen.path += ToText(pen.x + static_cast<double>(point->x) * pen.scale) + ' ' +
                        ToText(static_cast<double>(-point->y) * pen.scale) + ' ';
        }
        // Any other value would make FreeType stop the outline.
        return 0;
    }
};

using Point = const FT_Vector*;
// The shift and delta members stay zero, so points arrive in unchanged font units.
constexpr FT_Outline_Funcs penStrokes{.move_to = Pen::Draw<'M', Point>,
                                      .line_to = Pen::Draw<'L', Point>,
                                      .conic_to = Pen::Draw<'Q', Point, Point>,
                                      .cubic_to = Pen::Draw<'C', Point, Point, Point>};

// The returned slot belongs to the face and is valid until the next load, so callers must hold the
// mutex. Index 0 is FreeType's answer for a character that the font lacks.
FT_GlyphSlot LoadGlyph(FT_Face face, char32_t character, FT_Int32 flags) {
    const FT_UInt index = FT_Get_Char_Index(face, character);
    if (index == 0 || FT_Load_Glyph(face, index, flags) != 0) {
        Fail("the typeface has no character U+{:04X}", static_cast<unsigned>(character));
    }
    return face->glyph;
}

} // namespace

Typeface::Typeface(const fs::path& file) : _library(nullptr, FT_Done_FreeType) {
    FT_Library library = nullptr;
    FT_Init_FreeType(&library);
    _library.reset(library);
    if (FT_New_Face(library, file.c_str(), 0, &_face) != 0) {
        Fail("cannot read the font {}", file.string());
    }
}

TextShape Typeface::Shape(std::string_view utf8, const TextStyle& style) const {
    // The loop below steps through the text with GLib functions that assume valid UTF-8. This
    // check also refuses a zero byte inside the text.
    if (!utf8.empty() && g_utf8_validate_len(utf8.data(), utf8.size(), nullptr) == FALSE) {
        Fail("a text is not UTF-8");
    }
    const std::scoped_lock lock(_mutex);
    // With 1000 units to the em and a size of 24, one unit becomes 0.024.
    Pen pen{.scale = style.size / _face->units_per_EM};
    for (const char* at = utf8.data(); at < utf8.data() + utf8.size(); at = g_utf8_next_char(at)) {
        FT_GlyphSlot glyph = LoadGlyph(_face, g_utf8_get_char(at), FT_LOAD_NO_SCALE);
        FT_Outline_Decompose(&glyph->outline, &penStrokes, &pen);
        pen.x += static_cast<double>(glyph->advance.x) * pen.scale + style.letterSpacing;
    }
    // The loop adds spacing after the last character too, so one is taken off: three advances of
    // 10 with a spacing of 2 make 34, not 36.
    return {.path = pen.path.empty() ? "" : pen.path + 'Z', .width = pen.x - style.letterSpacing};
}

Glyph Typeface::Render(char32_t character, int size) const {
    const std::scoped_lock lock(_mutex);
    // Set on each call, because the face keeps the size of whichever call came last. A width of 0
    // means the same as the height.
    FT_Set_Pixel_Sizes(_face, 0, static_cast<FT_UInt>(size));
    const FT_GlyphSlotRec& slot = *LoadGlyph(_face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING);
    Bitmap bitmap(static_cast<int>(slot.bitmap.width), static_cast<int>(slot.bitmap.rows));
    for (int y = 0; y < bitmap.Height(); ++y) {
        for (int x = 0; x < bitmap.Width(); ++x) {
            // The grey level becomes the opacity of a white pixel. Rows are found by pitch, which
            // can be larger than the width.
            bitmap.At(x, y) = {0xFF, 0xFF, 0xFF, slot.bitmap.buffer[y * slot.bitmap.pitch + x]};
        }
    }
    // FreeType gives the advance in 64ths of a pixel, so 1376 is 21.5 and becomes 22.
    return {.bitmap = std::move(bitmap),
            .left = slot.bitmap_left,
            .top = slot.bitmap_top,
            .advance = static_cast<int>(std::lround(static_cast<double>(slot.advance.x) / subpixels))};
}

// Needs no lock, as it reads only design values that the other methods leave alone. An ascender of
// 1900 in an em of 2048 gives 89 pixels at size 96.
LineMetrics Typeface::Metrics(int size) const {
    const auto pixels = [&](double units) {
        return static_cast<int>(std::lround(units * size / _face->units_per_EM));
    };
    return {.ascent = pixels(_face->ascender), .height = pixels(_face->height)};
}

std::string Typeface::TrueTypeFile() const {
    constexpr FT_ULong wholeFile = 0;
    const std::scoped_lock lock(_mutex);
    FT_ULong length = 0;
    // Without a buffer, FreeType only reports the length. The second call then fills a string of
    // that size.
    FT_Load_Sfnt_Table(_face, wholeFile, 0, nullptr, &length);
    std::string bytes(length, '\0');
    if (FT_Load_Sfnt_Table(_face, wholeFile, 0, reinterpret_cast<FT_Byte*>(bytes.data()), &length) != 0) {
        Fail("the font is not a TrueType font");
    }
    return bytes;
}

} // namespace baker
