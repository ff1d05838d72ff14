#pragma once

#include <cstdint>

namespace wickerlore {

/// A colour as 0xRRGGBB.
using Rgb = std::uint32_t;

namespace Color {

inline constexpr Rgb black = 0x000000;
inline constexpr Rgb grey = 0x808080;
inline constexpr Rgb white = 0xFFFFFF;

[[nodiscard]] int getR(Rgb color);
[[nodiscard]] int getG(Rgb color);
[[nodiscard]] int getB(Rgb color);

/// Adds `modifier` times 255 to every channel. A negative modifier darkens.
[[nodiscard]] Rgb brighten(Rgb color, double modifier);

/// The colour at `percent` (0 to 1) of the way from `first` to `second`, each channel cut to a whole number.
[[nodiscard]] Rgb blend(Rgb first, Rgb second, double percent);

[[nodiscard]] Rgb desaturate(Rgb color, double percent);
[[nodiscard]] Rgb bleach(Rgb color, double percent);
[[nodiscard]] Rgb darken(Rgb color, double percent);

} // namespace Color
} // namespace wickerlore
