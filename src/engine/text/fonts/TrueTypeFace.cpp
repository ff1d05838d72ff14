#include "engine/text/fonts/TrueTypeFace.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>
#include <utility>

namespace engine {
namespace {

class TrueTypeFace final : public Typeface {
public:
    explicit TrueTypeFace(std::string fileBytes) : _fileBytes(std::move(fileBytes)) {
        FT_Library library = nullptr;
        if (FT_Init_FreeType(&library) != 0) {
            return;
        }
        _library.reset(library);
        FT_Face face = nullptr;
        if (FT_New_Memory_Face(library, reinterpret_cast<const FT_Byte*>(_fileBytes.data()),
                               static_cast<FT_Long>(_fileBytes.size()), 0, &face) == 0) {
            _face.reset(face);
        }
    }

    [[nodiscard]] bool IsUsable() const { return _face && FT_IS_SCALABLE(_face) && _face->units_per_EM > 0; }

    [[nodiscard]] FontMetrics Metrics() const override {
        return {.ascent = ToEms(_face->ascender), .lineHeight = ToEms(_face->ascender - _face->descender)};
    }

    [[nodiscard]] std::optional<double> Advance(char32_t code) const override {
        if (!LoadGlyph(code, FT_LOAD_NO_SCALE)) {
            return std::nullopt;
        }
        return ToEms(_face->glyph->metrics.horiAdvance);
    }

    [[nodiscard]] GlyphMask Rasterize(char32_t code, int pixelsPerEm) const override {
        // Light hinting sharpens the horizontal edges and leaves widths as the layout measured them.
        if (!SetPixelsPerEm(pixelsPerEm) ||
            !LoadGlyph(code, FT_LOAD_RENDER | FT_LOAD_TARGET_LIGHT | FT_LOAD_NO_BITMAP)) {
            return {};
        }
        const FT_GlyphSlotRec& glyph = *_face->glyph;
        GlyphMask mask =
            GlyphMask::Blank(glyph.bitmap_left, -glyph.bitmap_top, static_cast<int>(glyph.bitmap.width),
                             static_cast<int>(glyph.bitmap.rows));
        for (int y = 0; y < mask.height && mask.width > 0; ++y) {
            const unsigned char* row =
                glyph.bitmap.buffer + static_cast<std::ptrdiff_t>(y) * glyph.bitmap.pitch;
            std::copy_n(row, mask.width, &mask.coverage[mask.IndexOf(0, y)]);
        }
        return mask;
    }

private:
    /// A size is set only when it changes: setting it prepares the face's hinting anew, which costs about as
    /// much as rendering a glyph, and the glyphs of a text come one after another at the same size.
    [[nodiscard]] bool SetPixelsPerEm(int pixelsPerEm) const {
        if (pixelsPerEm != _pixelsPerEm) {
            _pixelsPerEm =
                FT_Set_Pixel_Sizes(_face.get(), 0, static_cast<FT_UInt>(pixelsPerEm)) == 0 ? pixelsPerEm : 0;
        }
        return _pixelsPerEm == pixelsPerEm;
    }

    [[nodiscard]] double ToEms(FT_Pos fontUnits) const {
        return static_cast<double>(fontUnits) / _face->units_per_EM;
    }

    [[nodiscard]] bool LoadGlyph(char32_t code, FT_Int32 flags) const {
        const FT_UInt index = FT_Get_Char_Index(_face.get(), code);
        return index != 0 && FT_Load_Glyph(_face.get(), index, flags) == 0;
    }

    /// FreeType reads from these bytes for as long as the face lives.
    std::string _fileBytes;
    std::unique_ptr<FT_LibraryRec_, decltype(&FT_Done_FreeType)> _library{nullptr, FT_Done_FreeType};
    std::unique_ptr<FT_FaceRec_, decltype(&FT_Done_Face)> _face{nullptr, FT_Done_Face};
    mutable int _pixelsPerEm = 0;
};

} // namespace

std::shared_ptr<Typeface> LoadTrueTypeFace(std::string fileBytes) {
    auto face = std::make_shared<TrueTypeFace>(std::move(fileBytes));
    return face->IsUsable() ? face : nullptr;
}

} // namespace engine
