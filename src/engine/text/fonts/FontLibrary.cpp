/*
 * Registers fonts by name and gives them all the same glyph atlas. Both ways of adding load a
 * typeface first and store a font only if that succeeds. A font keeps the fallback that was set
 * when it was added, so the order of calls matters.
 */
#include "engine/text/fonts/FontLibrary.h"

#include "engine/text/fonts/BitmapFace.h"
#include "engine/text/fonts/Font.h"
#include "engine/text/fonts/TrueTypeFace.h"

namespace engine {

FontLibrary::FontLibrary(double pixelsPerUnit) : _atlas(std::make_shared<GlyphAtlas>(pixelsPerUnit)) {}

bool FontLibrary::AddTrueTypeFont(const std::string& name, std::string fileBytes) {
    return Add(name, LoadTrueTypeFace(std::move(fileBytes)));
}

bool FontLibrary::AddBitmapFont(const std::string& name, const platform::Bitmap& sheet,
                                std::string_view description) {
    return Add(name, LoadBitmapFace(sheet, description));
}

void FontLibrary::SetPixelsPerUnit(double pixelsPerUnit) {
    _atlas->SetPixelsPerUnit(pixelsPerUnit);
}

void FontLibrary::SetFallback(std::string_view name) {
    // An unknown name leaves later fonts without a fallback.
    _fallback = Find(name);
}

std::shared_ptr<Font> FontLibrary::Find(std::string_view name) const {
    const auto found = _fonts.find(name);
    return found != _fonts.end() ? found->second : nullptr;
}

bool FontLibrary::Add(const std::string& name, std::shared_ptr<Typeface> face) {
    if (!face) {
        return false;
    }
    // A name in use gets the new font, while holders of the old one keep it.
    _fonts[name] = std::make_shared<Font>(std::move(face), _fallback, _atlas);
    return true;
}

} // namespace engine
