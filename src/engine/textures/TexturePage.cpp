/*
 * Keeps a page's pixels in memory and brings its copy on the graphics device up to date on demand.
 * Colour is premultiplied on its way in, and writes only change memory and widen a span of changed
 * rows. `Upload` then sends the whole page to a new context, or just that span to a context that
 * already has it. A page with a reloader drops its pixels after the upload and fetches them again
 * for the next context.
 */
#include "engine/textures/TexturePage.h"

#include <algorithm>
#include <stdexcept>

namespace engine {
namespace {

constexpr std::size_t bytesPerPixel = GlTexture::bytesPerPixel;
constexpr unsigned opaqueAlpha = 255;

// With x = 0 and y = height it gives the size of a whole picture: 10 by 3 pixels of 4 bytes make
// 120.
std::size_t OffsetOf(int x, int y, int width, std::size_t bytesPerTexel = bytesPerPixel) {
    return (static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) *
           bytesPerTexel;
}

/// Tells whether every pixel is opaque.
bool Premultiply(platform::Bitmap& bitmap) {
    // The signs are checked first because the casts in `OffsetOf` wrap: -1 by -1 would pass for
    // one pixel.
    if (bitmap.width < 0 || bitmap.height < 0 ||
        bitmap.pixels.size() != OffsetOf(0, bitmap.height, bitmap.width)) {
        throw std::invalid_argument("A bitmap's pixels do not match its size");
    }
    bool opaque = true;
    std::uint8_t* const end = bitmap.pixels.data() + bitmap.pixels.size();
    for (std::uint8_t* pixel = bitmap.pixels.data(); pixel != end; pixel += bytesPerPixel) {
        if (const unsigned alpha = pixel[3]; alpha != opaqueAlpha) {
            opaque = false;
            // Adding half the divisor rounds to nearest: 3 at alpha 128 gives (384 + 127) / 255 =
            // 2, where plain division gives 1.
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

TexturePage::TexturePage(int width, int height, Texels texels)
    : _width(width),
      _height(height),
      _texels(texels),
      _pixels(OffsetOf(0, height, width, GlTexture::BytesPerTexel(texels))) {}

void TexturePage::Write(int x, int y, platform::Bitmap bitmap) {
    if (_reloader || _texels != Texels::Rgba) {
        throw std::logic_error("Only a page of colour that is not reloaded from its file can be written to");
    }
    // `Premultiply` stands on the left so that it runs even when the page is already known not to
    // be opaque. A page made blank starts that way and stays so, however much is written to it.
    _opaque = Premultiply(bitmap) && _opaque;
    CopyIn(x, y, bitmap.width, bitmap.height, bitmap.pixels.data());
}

void TexturePage::WriteCoverage(int x, int y, int width, int height,
                                const std::vector<std::uint8_t>& coverage) {
    if (_texels != Texels::Coverage ||
        coverage.size() != OffsetOf(0, height, width, GlTexture::BytesPerTexel(Texels::Coverage))) {
        throw std::logic_error("Coverage goes only to a page of coverage, two bytes for each of its pixels");
    }
    CopyIn(x, y, width, height, coverage.data());
}

void TexturePage::CopyIn(int x, int y, int width, int height, const std::uint8_t* texels) {
    const std::size_t bytesPerTexel = GlTexture::BytesPerTexel(_texels);
    const int left = std::max(x, 0);
    const int top = std::max(y, 0);
    const int right = std::min(x + width, _width);
    const int bottom = std::min(y + height, _height);
    if (left >= right || top >= bottom) {
        return;
    }
    for (int row = top; row < bottom; ++row) {
        // The source is entered where the page begins: at x = -3, each row is read from its fourth
        // pixel.
        std::copy_n(&texels[OffsetOf(left - x, row - y, width, bytesPerTexel)],
                    OffsetOf(right - left, 0, 0, bytesPerTexel),
                    &_pixels[OffsetOf(left, row, _width, bytesPerTexel)]);
    }
    // An end of 0 means that no change is waiting, and the first row is then stale. Writing rows
    // 10 to 19 and then 40 to 49 leaves the one span 10 to 49.
    _firstChangedRow = _endOfChangedRows > 0 ? std::min(_firstChangedRow, top) : top;
    _endOfChangedRows = std::max(_endOfChangedRows, bottom);
}

const GlTexture& TexturePage::Upload(const std::shared_ptr<GlContext>& context) {
    if (!_texture.BelongsTo(context.get())) {
        if (_pixels.empty()) {
            Reload();
        }
        _texture = GlTexture(context, _width, _height, _pixels.data(), _texels);
        if (_reloader) {
            // Counted while the size is still known. Assigning a new vector gives the memory back,
            // which `clear` would not, and the emptiness makes the next context reload.
            context->CountReleased(_pixels.size());
            _pixels = std::vector<std::uint8_t>();
        }
    } else if (_endOfChangedRows > 0) {
        _texture.WriteRows(
            _firstChangedRow, _endOfChangedRows - _firstChangedRow,
            &_pixels[OffsetOf(0, _firstChangedRow, _width, GlTexture::BytesPerTexel(_texels))]);
    }
    // Holds for both branches, since a full upload carries the waiting rows too.
    _endOfChangedRows = 0;
    return _texture;
}

// The size must match because the page's width and height stay fixed, and the upload reads that
// many pixels.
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
