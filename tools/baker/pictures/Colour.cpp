/*
 * Parses, prints and mixes colours held as three doubles. Mixing leaves fractions in place, and
 * only ToText clamps and rounds to bytes, so chained mixes lose nothing to byte rounding in
 * between. Darker and Lighter are mixes towards a target colour.
 */
#include "baker/pictures/Colour.h"

#include "baker/support/Problems.h"

#include <algorithm>
#include <cmath>

namespace baker {

namespace {

constexpr double full = 255;

} // namespace

std::optional<Colour> Colour::TryParse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 4 && text.size() != 7) ||
        text.find_first_not_of("0123456789abcdefABCDEF", 1) != std::string_view::npos) {
        return std::nullopt;
    }
    // One digit per channel for 4 characters, two for 7. A single digit is both front and back of
    // its field, so "#f80" reads as ff, 88, 00.
    const std::size_t digits = text.size() / 3;
    Colour colour;
    for (std::size_t channel = 0; channel < 3; ++channel) {
        const std::string_view field = text.substr(1 + channel * digits, digits);
        colour.channels[channel] = std::stoi(std::string{field.front(), field.back()}, nullptr, 16);
    }
    return colour;
}

Colour Colour::Parse(std::string_view text) {
    if (const std::optional<Colour> colour = TryParse(text)) {
        return *colour;
    }
    Fail("\"{}\" is not a colour", text);
}

std::string Colour::ToText() const {
    const auto byte = [](double channel) { return std::lround(std::clamp(channel, 0.0, full)); };
    return fmt::format("#{:02x}{:02x}{:02x}", byte(channels[0]), byte(channels[1]), byte(channels[2]));
}

Colour Colour::Mixed(const Colour& other, double share) const {
    Colour mixed;
    std::ranges::transform(channels, other.channels, mixed.channels.begin(),
                           [share](double from, double to) { return std::lerp(from, to, share); });
    return mixed;
}

Colour Colour::Darker(double strength) const {
    // Strength 0 keeps the colour and 1 gives the target; for white the target is 63.75, 12.75,
    // 96.5.
    return Mixed({{channels[0] * 0.25, channels[1] * 0.05, channels[2] * 0.3 + 20}}, strength);
}

Colour Colour::Lighter(double strength) const {
    return Mixed({{full, full, full}}, strength);
}

} // namespace baker
