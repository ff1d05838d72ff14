#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

/// Pixels as R, G, B, A bytes, alpha not premultiplied, top row first, without padding.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;
};

/// Both operations may be called from any thread.
class ImageCodec {
public:
    virtual ~ImageCodec() = default;

    /// The picture in the bytes of a PNG, JPEG or GIF file; none when they hold no picture.
    [[nodiscard]] virtual std::optional<Bitmap> Decode(std::string_view bytes) const = 0;

    /// The bytes of a PNG file; none for an empty or ill-formed bitmap.
    [[nodiscard]] virtual std::optional<std::string> EncodePng(const Bitmap& bitmap) const = 0;
};

} // namespace platform
