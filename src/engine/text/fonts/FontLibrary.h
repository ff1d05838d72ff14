#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace platform {
struct Bitmap;
}

namespace engine {

class Font;
class GlyphAtlas;
class Typeface;

/// The fonts by name, and the one glyph atlas that they share. Fonts may outlive their library.
class FontLibrary {
public:
    /// Glyphs are made for `pixelsPerUnit` pixels of the screen to one unit of a text's size.
    explicit FontLibrary(double pixelsPerUnit);

    /// Both return false, and add nothing, when the data holds no font.
    [[nodiscard]] bool AddTrueTypeFont(const std::string& name, std::string fileBytes);
    [[nodiscard]] bool AddBitmapFont(const std::string& name, const platform::Bitmap& sheet,
                                     std::string_view description);

    /// The fonts added from now on borrow the characters that they lack from the font of this name.
    void SetFallback(std::string_view name);

    /// The screen's pixels to a unit have changed: every font's glyphs are made anew at that size.
    void SetPixelsPerUnit(double pixelsPerUnit);

    /// Null when there is none of that name.
    [[nodiscard]] std::shared_ptr<Font> Find(std::string_view name) const;

private:
    bool Add(const std::string& name, std::shared_ptr<Typeface> face);

    std::shared_ptr<GlyphAtlas> _atlas;
    std::map<std::string, std::shared_ptr<Font>, std::less<>> _fonts;
    std::shared_ptr<Font> _fallback;
};

} // namespace engine
