#pragma once

#include "baker/support/Files.h"

#include <unordered_map>

namespace baker {

/// The installed set of flat drawings.
class IconSet {
public:
    /// The side of the square that every drawing fills.
    static constexpr double grid = 32;

    explicit IconSet(const fs::path& file);

    /// The icon's SVG elements, with the colours of `swaps` ("#FROM>#TO ...") exchanged.
    [[nodiscard]] std::string Markup(const std::string& name, std::string_view swaps) const;

private:
    std::unordered_map<std::string, std::string> _icons;
};

} // namespace baker
