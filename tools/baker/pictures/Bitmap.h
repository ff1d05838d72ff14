#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

/// Straight alpha.
struct Pixel {
    std::uint8_t red = 0;
    std::uint8_t green = 0;
    std::uint8_t blue = 0;
    std::uint8_t alpha = 0;

    bool operator==(const Pixel&) const = default;
};

enum class Compression { Fast, Small };

class Bitmap {
public:
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {});

    [[nodiscard]] static Bitmap FromPng(std::string_view bytes);
    /// Has no alpha channel when every pixel is opaque.
    [[nodiscard]] std::string ToPng(Compression compression = Compression::Small) const;

    [[nodiscard]] int Width() const { return _width; }
    [[nodiscard]] int Height() const { return _height; }
    [[nodiscard]] Pixel& At(int x, int y) { return _pixels[Index(x, y)]; }
    [[nodiscard]] const Pixel& At(int x, int y) const { return _pixels[Index(x, y)]; }

    /// Each pixel is the mean of four.
    [[nodiscard]] Bitmap Halved() const;

    /// Copies `source` in, its edge pixels repeated `extrusion` times all round.
    void Paste(const Bitmap& source, int left, int top, int extrusion = 0);

    /// Draws `source` over this bitmap, which must be opaque there.
    void Blend(const Bitmap& source, int left, int top);

private:
    [[nodiscard]] std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * _width + x; }

    int _width = 0;
    int _height = 0;
    std::vector<Pixel> _pixels;
};

} // namespace baker
