/*
 * Builds pictures on shared pages. Both factories end in the one constructor, which divides pixel
 * lengths by the scale to get units. `Repaint` later swaps what a picture is drawn from, while its
 * size, name and serial stay.
 */
#include "engine/textures/Texture.h"

#include "engine/textures/TexturePage.h"

#include <atomic>

namespace engine {
namespace {

/// Textures are also made while assets load in the background.
std::uint64_t NextSerial() {
    static std::atomic<std::uint64_t> last{0};
    return ++last;
}

} // namespace

Texture::Texture(std::shared_ptr<TexturePage> page, Rect region, double scale, std::string name,
                 std::optional<Rect> frame)
    : _page(std::move(page)), _region(region), _scale(scale), _name(std::move(name)), _serial(NextSerial()) {
    // A 40 by 30 region with the frame {-4, -6, 50, 40} at scale 2 gets the content {2, 3, 20, 15}
    // and the size 25 by 20.
    const Rect whole = frame.value_or(Rect{0, 0, region.width, region.height});
    _content = {-whole.x / scale, -whole.y / scale, region.width / scale, region.height / scale};
    _size = {whole.width / scale, whole.height / scale};
}

void Texture::Repaint(const Texture& other) const {
    _page = other._page;
    _region = other._region;
    _content = other._content;
    _scale = other._scale;
}

TexturePtr Texture::FromPage(std::shared_ptr<TexturePage> page, double scale, std::string name) {
    // Measured before the move below, which leaves `page` null.
    const Rect region{0, 0, static_cast<double>(page->Width()), static_cast<double>(page->Height())};
    return std::make_shared<Texture>(std::move(page), region, scale, std::move(name));
}

TexturePtr Texture::FromBitmap(platform::Bitmap bitmap, double scale, std::string name) {
    return FromPage(std::make_shared<TexturePage>(std::move(bitmap)), scale, std::move(name));
}

} // namespace engine
