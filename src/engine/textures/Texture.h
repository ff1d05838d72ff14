#pragma once

#include "engine/Geometry.h"

#include <cstdint>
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

    /// Takes the page, the region and the density of `other`, the same picture drawn at another density, so
    /// that every holder of this texture shows it. The size in units stays as it was, and so does every
    /// layout made from it.
    void Repaint(const Texture& other) const;

    [[nodiscard]] const std::string& Name() const { return _name; }
    /// Tells this texture from every other of the process, even one made where it once lay.
    [[nodiscard]] std::uint64_t Serial() const { return _serial; }
    [[nodiscard]] double Width() const { return _size.width; }
    [[nodiscard]] double Height() const { return _size.height; }
    [[nodiscard]] double Scale() const { return _scale; }

    [[nodiscard]] const std::shared_ptr<TexturePage>& Page() const { return _page; }
    /// Where the picture lies on its page, in pixels.
    [[nodiscard]] const Rect& Region() const { return _region; }
    /// The part of the picture that was not trimmed off, in units.
    [[nodiscard]] const Rect& Content() const { return _content; }

private:
    // Changed only by `Repaint`, which leaves what the texture shows as it was.
    mutable std::shared_ptr<TexturePage> _page;
    mutable Rect _region;
    mutable Rect _content;
    Size _size;
    mutable double _scale;
    std::string _name;
    std::uint64_t _serial;
};

} // namespace engine
