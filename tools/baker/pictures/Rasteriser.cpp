/*
 * Turns SVG text into a bitmap with librsvg and Cairo. Rasterise parses the text, asks for its
 * size and picks a density; Draw then renders onto a fresh surface of that many pixels and copies
 * it out with plain, not premultiplied, alpha. Library objects sit in Owned wrappers, which
 * release them at the end of their scope.
 */
#include "baker/pictures/Rasteriser.h"

#include "baker/support/Problems.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <memory>

namespace baker {

namespace {

/// Pictures of no more square units than this are drawn twice as large and halved, for smoother edges.
constexpr double supersampledArea = 160 * 160;

template <typename Object, auto release>
using Owned = std::unique_ptr<Object, decltype([](Object* object) { release(object); })>;

// Takes over the error, which GLib leaves to its receiver to free. It stays alive until the
// message has been used.
[[noreturn]] void FailWith(GError* error) {
    const Owned<GError, g_error_free> owned(error);
    Fail("cannot be drawn: {}", error->message);
}

// Cairo stores colours multiplied by alpha, and this divides them back. Adding half of alpha
// rounds to the nearest: at alpha 128, a stored 64 gives (64 * 255 + 64) / 128 = 128.
Pixel Unpremultiply(std::uint32_t argb) {
    const std::uint32_t alpha = argb >> 24U;
    // A clear pixel has no colour to recover, and its alpha would be a divisor of zero.
    if (alpha == 0) {
        return {};
    }
    const auto channel = [=](unsigned shift) {
        return static_cast<std::uint8_t>((((argb >> shift) & 0xFFU) * 0xFFU + alpha / 2) / alpha);
    };
    return {channel(16), channel(8), channel(0), static_cast<std::uint8_t>(alpha)};
}

Bitmap Draw(RsvgHandle* handle, int width, int height) {
    const Owned<cairo_surface_t, cairo_surface_destroy> surface(
        cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height));
    const Owned<cairo_t, cairo_destroy> context(cairo_create(surface.get()));
    // Cairo returns an object in an error state rather than null, and a context takes on its
    // surface's error, so one check covers both.
    if (cairo_status(context.get()) != CAIRO_STATUS_SUCCESS) {
        Fail("is too large to draw");
    }
    const RsvgRectangle viewport{0, 0, static_cast<double>(width), static_cast<double>(height)};
    GError* error = nullptr;
    if (rsvg_handle_render_document(handle, context.get(), &viewport, &error) == FALSE) {
        FailWith(error);
    }
    // Drawing may still be pending, and the pixels are about to be read straight from memory.
    cairo_surface_flush(surface.get());

    Bitmap bitmap(width, height);
    const unsigned char* row = cairo_image_surface_get_data(surface.get());
    for (int y = 0; y < height; ++y, row += cairo_image_surface_get_stride(surface.get())) {
        for (int x = 0; x < width; ++x) {
            bitmap.At(x, y) = Unpremultiply(reinterpret_cast<const std::uint32_t*>(row)[x]);
        }
    }
    return bitmap;
}

/// A part of a unit beyond the whole ones is not drawn.
int WholePixels(double units, double density) {
    // 24.5 units at density 2 count as 24 and give 48 pixels; 25 units at 1.5 would give 37.5 and
    // fail.
    const double pixels = std::floor(units) * density;
    if (pixels != std::floor(pixels)) {
        Fail("is {} units across, which make no whole number of pixels at {} to a unit", units, density);
    }
    return static_cast<int>(pixels);
}

} // namespace

Bitmap Rasterise(std::string_view svg, double scale) {
    GError* error = nullptr;
    const Owned<RsvgHandle, g_object_unref> handle(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!handle) {
        FailWith(error);
    }
    double width = 0;
    double height = 0;
    rsvg_handle_get_intrinsic_size_in_pixels(handle.get(), &width, &height);

    const auto drawAt = [&](double density) {
        return Draw(handle.get(), WholePixels(width, density), WholePixels(height, density));
    };
    // At scale 1, a picture of 160 by 160 units is drawn at 320 by 320 and halved, while one of
    // 161 by 160 is drawn directly.
    return width * height <= supersampledArea ? drawAt(2 * scale).Halved() : drawAt(scale);
}

} // namespace baker
