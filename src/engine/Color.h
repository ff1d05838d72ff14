#pragma once

#include <cstdint>

namespace engine {

/// A colour written 0xRRGGBB.
using Rgb = std::uint32_t;

inline constexpr Rgb white = 0xFFFFFF;
inline constexpr Rgb black = 0x000000;

/// A colour as components from 0 to 1, not premultiplied.
struct Rgba {
    double red = 1;
    double green = 1;
    double blue = 1;
    double alpha = 1;

    [[nodiscard]] static constexpr Rgba From(Rgb color, double opacity = 1) {
        return {(color >> 16 & 0xFF) / 255.0, (color >> 8 & 0xFF) / 255.0, (color & 0xFF) / 255.0, opacity};
    }
    [[nodiscard]] constexpr Rgb ToRgb() const {
        return ToByte(red) << 16 | ToByte(green) << 8 | ToByte(blue);
    }

    /// A component as 0 to 255, halves rounding up; values outside its range stop at the ends.
    [[nodiscard]] static constexpr std::uint32_t ToByte(double component) {
        if (!(component > 0)) {
            return 0;
        }
        const double scaled = (component < 1 ? component : 1) * 255;
        const auto whole = static_cast<std::uint32_t>(scaled);
        return whole + (scaled - whole >= 0.5 ? 1 : 0);
    }

    friend constexpr Rgba operator*(const Rgba& a, const Rgba& b) {
        return {a.red * b.red, a.green * b.green, a.blue * b.blue, a.alpha * b.alpha};
    }
    bool operator==(const Rgba&) const = default;
};

[[nodiscard]] constexpr Rgba Mix(const Rgba& from, const Rgba& to, double ratio) {
    return {from.red + (to.red - from.red) * ratio, from.green + (to.green - from.green) * ratio,
            from.blue + (to.blue - from.blue) * ratio, from.alpha + (to.alpha - from.alpha) * ratio};
}

/// How an object's pixels meet those beneath it. `None` replaces them.
enum class BlendMode { Inherit, Normal, Add, Multiply, None };

} // namespace engine
