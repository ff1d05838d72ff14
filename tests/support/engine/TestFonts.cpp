/*
 * Supplies two kinds of font for tests: plain blocks whose sizes can be worked out by hand, and
 * the real ones read from the assets folder.
 */
#include "support/engine/TestFonts.h"

#include "platform/Files.h"
#include "platform/ImageCodec.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

class BlockFace final : public Typeface {
public:
    [[nodiscard]] FontMetrics Metrics() const override { return {.ascent = 1, .lineHeight = 1}; }

    [[nodiscard]] std::optional<double> Advance(char32_t code) const override {
        // Every ASCII character is half an em wide, so "abc" measures 1.5 em. Anything beyond has
        // no glyph here.
        return code < 0x80 ? std::optional(0.5) : std::nullopt;
    }

    [[nodiscard]] GlyphMask Rasterize(char32_t code, int pixelsPerEm) const override {
        // A space has nothing to draw but still advances by half an em.
        if (code == U' ') {
            return {};
        }
        // A solid block that stands on the baseline: at 32 pixels per em it is 16 wide and 32
        // high.
        GlyphMask mask = GlyphMask::Blank(0, -pixelsPerEm, pixelsPerEm / 2, pixelsPerEm);
        std::ranges::fill(mask.coverage, UINT8_MAX);
        return mask;
    }
};

} // namespace

std::shared_ptr<Font> BlockFont(double pixelsPerUnit) {
    return std::make_shared<Font>(std::make_shared<BlockFace>(), nullptr,
                                  std::make_shared<GlyphAtlas>(pixelsPerUnit));
}

FontLibrary BakedFonts(platform::Device& device, double pixelsPerUnit) {
    const auto read = [&](const std::string& name) {
        // An unreadable file gives empty contents and no error here; the check further down
        // reports it.
        return device.files.Read("assets/fonts/" + name).value_or("");
    };
    FontLibrary fonts(pixelsPerUnit);
    const bool hasFallback = fonts.AddTrueTypeFont("Arial", read("Arial.ttf"));
    fonts.SetFallback("Arial");
    const std::optional<platform::Bitmap> sheet = device.images.Decode(read("Zido.png"));
    // The order matters: the sheet is tested before it is dereferenced for the bitmap font.
    if (!hasFallback || !fonts.AddTrueTypeFont("RidaRuroRoda", read("RidaRuroRoda.ttf")) || !sheet ||
        !fonts.AddBitmapFont("Zido", *sheet, read("Zido.fnt"))) {
        throw std::runtime_error("The baked fonts are missing from assets/fonts");
    }
    return fonts;
}

} // namespace engine
