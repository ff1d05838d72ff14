#include "engine/textures/TexturePage.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t bytesPerPixel = GlTexture::bytesPerPixel;
constexpr unsigned opaqueAlpha = 255;

std::size_t OffsetOf(int x, int y, int width) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
           bytesPerPixel;
}

/// Tells whether every pixel is opaque.
bool Premultiply(platform::Bitmap& bitmap) {
    if (bitmap.width < 0 || bitmap.height < 0 ||
        bitmap.pixels.size() != OffsetOf(0, bitmap.height, bitmap.width)) {
        throw std::invalid_argument("A bitmap's pixels do not match its size");
    }
    bool opaque = true;
    std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    for (std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += bytesPerPixel) {
        if (const unsigned alpha = pixel[3]; alpha != opaqueAlpha) {
            opaque = false;
            for (int channel = 0; channel < 3; ++channel) {
                pixel[channel] =
                    static_cast<std::uint8_t>((pixel[channel] * alpha + opaqueAlpha / 2) / opaqueAlpha);
            }
        }
    }
    return opaque;
}

} // namespace

TexturePage::TexturePage(platform::Bitmap bitmap, Reloader reloader)
    : _width(bitmap.width), _height(bitmap.height), _reloader(std::move(reloader)) {
    _opaque = Premultiply(bitmap);
    _pixels = std::move(bitmap.pixels);
}

TexturePage::TexturePage(int width, int height)
    : _width(width), _height(height), _pixels(OffsetOf(0, height, width)) {}

void TexturePage::Write(int x, int y, platform::Bitmap bitmap) {
    if (_reloader) {
        throw std::logic_error("A page that is reloaded from its file cannot be written to");
    }
    _opaque = Premultiply(bitmap) && _opaque;
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + bitmap.width, _width);
    const int bottom = std::min(y + bitmap.height, _height);
    if (left >= right || top >= bottom) {
        return;
    }
    for (int row = top; row < bottom; ++row) {
        std::copy_n(&bitmap.pixels[OffsetOf(left - x, row - y, bitmap.width)], OffsetOf(right - left, 0, 0),
                    &_pixels[OffsetOf(left, row, _width)]);
    }
    _firstChangedRow = _endOfChangedRows > 0 ? std::min(_firstChangedRow, top) : top;
    _endOfChangedRows = std::max(_endOfChangedRows, bottom);
}

const GlTexture& TexturePage::Upload(const std::shared_ptr<GlContext>& context) {
    if (!_texture.BelongsTo(context.get())) {
        if (_pixels.empty()) {
            Reload();
        }
        _texture = GlTexture(context, _width, _height, _pixels.data());
        if (_reloader) {
            _pixels = std::vector<std::uint8_t>();
        }
    } else if (_endOfChangedRows > 0) {
        _texture.WriteRows(_firstChangedRow, _endOfChangedRows - _firstChangedRow,
                           &_pixels[OffsetOf(0, _firstChangedRow, _width)]);
    }
    _endOfChangedRows = 0;
    return _texture;
}

void TexturePage::Reload() {
    auto bitmap = _reloader ? _reloader() : std::nullopt;
    if (bitmap && bitmap->width == _width && bitmap->height == _height) {
        Premultiply(*bitmap);
        _pixels = std::move(bitmap->pixels);
    } else {
        // The file has gone or changed since it was loaded. A blank picture beats stopping the game.
        _pixels.assign(OffsetOf(0, _height, _width), 0);
    }
}

} // namespace engine
