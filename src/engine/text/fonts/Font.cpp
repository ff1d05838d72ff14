/*
 * Finds a face for each character and renders its glyphs into the shared atlas, with a cache for
 * each of the two steps. The faces found stay valid as long as the font, which owns its face and
 * its chain of fallbacks. The glyphs are dropped whenever the atlas enters a new generation.
 */
#include "engine/text/fonts/Font.h"

#include <algorithm>
#include <utility>

namespace engine {
namespace {

/// In ems. Display faces set their words so close that they run together when small or outlined.
constexpr double narrowestBlank = 0.24;

} // namespace

Font::Font(std::shared_ptr<Typeface> face, std::shared_ptr<Font> fallback, std::shared_ptr<GlyphAtlas> atlas)
    : _face(std::move(face)), _fallback(std::move(fallback)), _atlas(std::move(atlas)) {}

const AtlasGlyph& Font::Glyph(const GlyphKey& key) {
    // This comes before the lookup because Render may itself start a generation. Its new glyph
    // then stays in the map, and the reference valid, until the next call clears it.
    if (_generation != _atlas->Generation()) {
        _generation = _atlas->Generation();
        _glyphs.clear();
    }
    auto found = _glyphs.find(key);
    if (found == _glyphs.end()) {
        found = _glyphs.emplace(key, Render(key)).first;
    }
    return found->second;
}

const Font::Source& Font::Resolve(char32_t code) const {
    auto found = _sources.find(code);
    if (found == _sources.end()) {
        found = _sources.emplace(code, FindSource(code)).first;
    }
    return found->second;
}

Font::Source Font::FindSource(char32_t code) const {
    const bool isBlank = code <= U' ' || code == U'\u00A0';
    // The whole chain is searched for the character itself before any font is asked for a question
    // mark.
    for (const char32_t candidate : {isBlank ? U' ' : code, U'?'}) {
        for (const Font* font = this; font; font = font->_fallback.get()) {
            if (const std::optional<double> advance = font->_face->Advance(candidate)) {
                return {font->_face.get(), candidate,
                        isBlank ? std::max(*advance, narrowestBlank) : *advance};
            }
        }
    }
    return {_face.get(), code, 0};
}

AtlasGlyph Font::Render(const GlyphKey& key) const {
    const Source& source = Resolve(key.code);
    const GlyphMask plain = source.face->Rasterize(source.code, key.pixelsPerEm);
    if (key.rim <= 0) {
        return _atlas->Add(plain, {});
    }
    GlyphMask grown = Dilate(plain, key.rim);
    if (key.hollow) {
        EraseInterior(grown, plain);
    }
    return _atlas->Add(plain, grown);
}

} // namespace engine
