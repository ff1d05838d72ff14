#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

namespace baker {

struct Colour {
    /// Red, green and blue, 0 to 255.
    std::array<double, 3> channels{};

    /// Reads "#RGB" and "#RRGGBB".
    [[nodiscard]] static std::optional<Colour> TryParse(std::string_view text);
    [[nodiscard]] static Colour Parse(std::string_view text);
    [[nodiscard]] std::string ToText() const;

    [[nodiscard]] Colour Mixed(const Colour& other, double share) const;
    /// Leans to violet rather than grey, which keeps shades lively.
    [[nodiscard]] Colour Darker(double strength) const;
    [[nodiscard]] Colour Lighter(double strength) const;
};

} // namespace baker
