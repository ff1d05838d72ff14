#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <optional>
#include <string>

namespace platform {
struct Bitmap;
}

namespace engine {

class Texture;
class TexturePage;

using TexturePtr = std::shared_ptr<const Texture>;

/// A picture: a region of a page, measured in units of `scale` pixels. It keeps its page alive.
class Texture {
public:
    /// `region` and `frame` are in pixels. A `frame` gives back the transparent border that was trimmed off:
    /// it is the whole picture's rectangle, seen from the region's corner.
    Texture(std::shared_ptr<TexturePage> page, Rect region, double scale, std::string name = {},
            std::optional<Rect> frame = std::nullopt);

    [[nodiscard]] static TexturePtr FromPage(std::shared_ptr<TexturePage> page, double scale = 1,
                                             std::string name = {});
    [[nodiscard]] static TexturePtr FromBitmap(platform::Bitmap bitmap, double scale = 1,
                                               std::string name = {});

    [[nodiscard]] const std::string& Name() const { return _name; }
    [[nodiscard]] double Width() const { return _size.width; }
    [[nodiscard]] double Height() const { return _size.height; }
    [[nodiscard]] double Scale() const { return _scale; }

    [[nodiscard]] const std::shared_ptr<TexturePage>& Page() const { return _page; }
    /// Where the picture lies on its page, in pixels.
    [[nodiscard]] const Rect& Region() const { return _region; }
    /// The part of the picture that was not trimmed off, in units.
    [[nodiscard]] const Rect& Content() const { return _content; }

private:
    std::shared_ptr<TexturePage> _page;
    Rect _region;
    Rect _content;
    Size _size;
    double _scale;
    std::string _name;
};

} // namespace engine
