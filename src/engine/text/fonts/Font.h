#pragma once

#include "engine/text/fonts/GlyphAtlas.h"
#include "engine/text/fonts/Typeface.h"

#include <compare>
#include <map>
#include <memory>
#include <unordered_map>

namespace engine {

/// One rendering of one character: its letter and, with a rim, the outline around it.
struct GlyphKey {
    char32_t code = 0;
    int pixelsPerEm = 0;
    /// How many pixels the outline reaches beyond the letter.
    double rim = 0;
    /// Leaves out of the outline what the letter hides anyway, which would show through text that is fading.
    bool hollow = false;

    // The check mistakes the comparison with zero inside a defaulted <=> for a null pointer.
    auto operator<=>(const GlyphKey&) const = default; // NOLINT(modernize-use-nullptr)
};

/// A typeface ready for use: it has a glyph for every character, and makes each rendering of one only once.
class Font {
public:
    /// A character that `face` lacks comes from `fallback`, which may be null, or else is a question mark.
    Font(std::shared_ptr<Typeface> face, std::shared_ptr<Font> fallback, std::shared_ptr<GlyphAtlas> atlas);

    [[nodiscard]] FontMetrics Metrics() const { return _face->Metrics(); }
    /// In ems.
    [[nodiscard]] double Advance(char32_t code) const { return Resolve(code).advance; }
    [[nodiscard]] double PixelsPerUnit() const { return _atlas->PixelsPerUnit(); }

    /// The reference lasts until the next call.
    [[nodiscard]] const AtlasGlyph& Glyph(const GlyphKey& key);

private:
    struct Source {
        const Typeface* face = nullptr;
        char32_t code = 0;
        double advance = 0;
    };

    [[nodiscard]] const Source& Resolve(char32_t code) const;
    [[nodiscard]] Source FindSource(char32_t code) const;
    [[nodiscard]] AtlasGlyph Render(const GlyphKey& key) const;

    std::shared_ptr<Typeface> _face;
    std::shared_ptr<Font> _fallback;
    std::shared_ptr<GlyphAtlas> _atlas;
    mutable std::unordered_map<char32_t, Source> _sources;
    std::map<GlyphKey, AtlasGlyph> _glyphs;
    int _generation = 0;
};

} // namespace engine
