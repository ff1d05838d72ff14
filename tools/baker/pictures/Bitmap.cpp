/*
 * Keeps a picture as rows of RGBA pixels, reads and writes it as PNG through libpng's simplified
 * interface, and halves, copies and draws pixel by pixel. Pixel access does no bounds check, so
 * Paste and Blend rely on the caller to leave room in the target. Decoding and encoding report
 * failure through Fail, with libpng's message.
 */
#include "baker/pictures/Bitmap.h"

#include "baker/support/Problems.h"

#include <png.h>

#include <algorithm>
#include <array>

namespace baker {

namespace {

constexpr int opaque = 255;
constexpr std::array colourChannels{&Pixel::red, &Pixel::green, &Pixel::blue};

/// Weighted by alpha, so that the colour of transparent pixels leaves no fringe.
Pixel Mean(const std::array<Pixel, 4>& pixels) {
    const auto sum = [&pixels](auto term) {
        return term(pixels[0]) + term(pixels[1]) + term(pixels[2]) + term(pixels[3]);
    };
    const int alpha = sum([](Pixel pixel) { return pixel.alpha; });
    Pixel mean{.alpha = static_cast<std::uint8_t>((alpha + 2) / 4)};
    // Also guards the division: an alpha sum of 1 rounds to a mean of 0, and the colour stays
    // zero.
    if (mean.alpha > 0) {
        for (const auto channel : colourChannels) {
            const int weighted = sum([channel](Pixel pixel) { return pixel.*channel * pixel.alpha; });
            // One opaque pixel with red 200 beside three clear ones: the alpha sum is 255, the
            // mean alpha 64, and red is (51000 + 127) / 255 = 200, not 50.
            mean.*channel = static_cast<std::uint8_t>((weighted + alpha / 2) / alpha);
        }
    }
    return mean;
}

} // namespace

Bitmap::Bitmap(int width, int height, Pixel fill)
    : _width(width), _height(height), _pixels(static_cast<std::size_t>(width) * height, fill) {}

Bitmap Bitmap::FromPng(std::string_view bytes) {
    png_image image{.version = PNG_IMAGE_VERSION};
    if (png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()) != 0) {
        image.format = PNG_FORMAT_RGBA;
        Bitmap bitmap(static_cast<int>(image.width), static_cast<int>(image.height));
        // A row stride of 0 means tightly packed rows, which matches the vector because Pixel is
        // four bytes in the order red, green, blue, alpha.
        if (png_image_finish_read(&image, nullptr, bitmap._pixels.data(), 0, nullptr) != 0) {
            return bitmap;
        }
    }
    Fail("cannot decode a PNG: {}", image.message);
}

std::string Bitmap::ToPng(Compression compression) const {
    png_image image{.version = PNG_IMAGE_VERSION,
                    .width = static_cast<png_uint_32>(_width),
                    .height = static_cast<png_uint_32>(_height),
                    .format = PNG_FORMAT_RGBA,
                    .flags = compression == Compression::Fast ? PNG_IMAGE_FLAG_FAST : 0U};
    const void* data = _pixels.data();
    std::vector<std::array<std::uint8_t, 3>> colours;
    if (std::ranges::all_of(_pixels, [](Pixel pixel) { return pixel.alpha == opaque; })) {
        colours.reserve(_pixels.size());
        for (const Pixel pixel : _pixels) {
            colours.push_back({pixel.red, pixel.green, pixel.blue});
        }
        image.format = PNG_FORMAT_RGB;
        data = colours.data();
    }

    // An upper bound on the encoded size, so one call is enough; the call then sets size to the
    // bytes used.
    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(image);
    std::string bytes(size, '\0');
    if (png_image_write_to_memory(&image, bytes.data(), &size, 0, data, 0, nullptr) == 0) {
        Fail("cannot encode a PNG: {}", image.message);
    }
    return bytes.substr(0, size);
}

Bitmap Bitmap::Halved() const {
    Bitmap half(_width / 2, _height / 2);
    for (int y = 0; y + 1 < _height; y += 2) {
        for (int x = 0; x + 1 < _width; x += 2) {
            half.At(x / 2, y / 2) = Mean({At(x, y), At(x + 1, y), At(x, y + 1), At(x + 1, y + 1)});
        }
    }
    return half;
}

void Bitmap::Paste(const Bitmap& source, int left, int top, int extrusion) {
    // The clamp below needs at least one pixel: with an upper bound of -1 under a lower bound of 0
    // it is undefined.
    if (source._pixels.empty()) {
        return;
    }
    for (int y = -extrusion; y < source._height + extrusion; ++y) {
        for (int x = -extrusion; x < source._width + extrusion; ++x) {
            // With a source 10 wide and an extrusion of 1, x runs from -1 to 10 and reads columns
            // 0 to 9.
            At(left + x, top + y) =
                source.At(std::clamp(x, 0, source._width - 1), std::clamp(y, 0, source._height - 1));
        }
    }
}

void Bitmap::Blend(const Bitmap& source, int left, int top) {
    for (int y = 0; y < source._height; ++y) {
        for (int x = 0; x < source._width; ++x) {
            const Pixel over = source.At(x, y);
            Pixel& under = At(left + x, top + y);
            for (const auto channel : colourChannels) {
                const int mixed = over.*channel * over.alpha + under.*channel * (opaque - over.alpha);
                // White at alpha 128 over 100 gives (255 * 128 + 100 * 127) / 255 = 177, rounded
                // down. The alpha of the target is left alone.
                under.*channel = static_cast<std::uint8_t>(mixed / opaque);
            }
        }
    }
}

} // namespace baker
