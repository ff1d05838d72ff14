/*
 * Turns encoded images into tightly packed RGBA bitmaps and bitmaps into PNG bytes, all in memory.
 * Decode brings whatever SDL_image loads to one pixel format before CopyPixels takes it out of the
 * surface. EncodePng goes the other way: SurfaceOver lends the bitmap's pixels to SDL, and
 * AppendToString collects the output.
 */
#include "platform/desktop/window/SdlImageCodec.h"

#include "platform/desktop/Owned.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <limits>

namespace platform::desktop {
namespace {

constexpr int bytesPerPixel = 4;

/// SDL keeps an error text for each thread, and frees it by itself only for the threads that it started.
struct ThreadErrorText {
    ~ThreadErrorText() { SDL_TLSCleanup(); }
};

// Copies row by row because a surface's rows may be padded: at 3 pixels wide a row holds 12 bytes,
// while the pitch may be 16. Expects 4 bytes per pixel, which Decode sees to.
Bitmap CopyPixels(const SDL_Surface& rgba) {
    const auto rowBytes = static_cast<std::size_t>(rgba.w) * bytesPerPixel;
    Bitmap bitmap{.width = rgba.w, .height = rgba.h};
    bitmap.pixels.resize(rowBytes * rgba.h);
    for (std::ptrdiff_t row = 0; row < rgba.h; ++row) {
        std::memcpy(&bitmap.pixels[row * rowBytes],
                    static_cast<const std::uint8_t*>(rgba.pixels) + row * rgba.pitch, rowBytes);
    }
    return bitmap;
}

// Stands in as the stream's write callback, with data1 pointing at the string to fill. SDL expects
// the number of items written, not of bytes.
std::size_t AppendToString(SDL_RWops* stream, const void* items, std::size_t itemSize, std::size_t count) {
    static_cast<std::string*>(stream->hidden.unknown.data1)
        ->append(static_cast<const char*>(items), itemSize * count);
    return count;
}

} // namespace

SdlImageCodec::SdlImageCodec() {
    // The decoders load themselves on first use, which is not safe from two threads at once.
    IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
}

std::optional<Bitmap> SdlImageCodec::Decode(std::string_view bytes) const {
    if (bytes.empty() || bytes.size() > std::numeric_limits<int>::max()) {
        return std::nullopt;
    }
    thread_local const ThreadErrorText errorText;
    Surface picture(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE),
                    SDL_FreeSurface);
    // The old surface is freed only after the conversion has read it. A failed conversion leaves
    // null, so the check below covers both failures.
    if (picture && picture->format->format != SDL_PIXELFORMAT_RGBA32) {
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0));
    }
    if (!picture) {
        return std::nullopt;
    }
    return CopyPixels(*picture);
}

std::optional<std::string> SdlImageCodec::EncodePng(const Bitmap& bitmap) const {
    const Surface surface = SurfaceOver(bitmap);
    const Owned<SDL_RWops, SDL_FreeRW> stream(SDL_AllocRW());
    if (!surface || !stream) {
        return std::nullopt;
    }
    std::string bytes;
    stream->write = AppendToString;
    stream->hidden.unknown.data1 = &bytes;
    // SDL_FALSE leaves the stream to its owner here; closing it inside the call as well would free
    // it twice.
    if (IMG_SavePNG_RW(surface.get(), stream.get(), SDL_FALSE) != 0) {
        return std::nullopt;
    }
    return bytes;
}

Surface SurfaceOver(const Bitmap& bitmap) {
    if (bitmap.width <= 0 || bitmap.height <= 0 ||
        bitmap.pixels.size() != static_cast<std::size_t>(bitmap.width) * bitmap.height * bytesPerPixel) {
        return {nullptr, SDL_FreeSurface};
    }
    // SDL neither copies nor frees these pixels, so the bitmap must outlive the surface and keep
    // its pixels where they are.
    return {SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(bitmap.pixels.data()), bitmap.width,
                                               bitmap.height, SDL_BITSPERPIXEL(SDL_PIXELFORMAT_RGBA32),
                                               bitmap.width * bytesPerPixel, SDL_PIXELFORMAT_RGBA32),
            SDL_FreeSurface};
}

} // namespace platform::desktop
