#pragma once

#include "baker/support/Files.h"

#include <algorithm>

namespace baker {

/// The installed packages that the sources draw on.
struct Supplies {
    fs::path iconSet;
    fs::path typeface;
    fs::path deviceFont;
    fs::path soundFont;
};

struct Options {
    fs::path content;
    fs::path out;
    /// Where contact sheets go; none are drawn when empty.
    fs::path sheets;
    Supplies supplies;
    /// When not empty, only sources whose path or asset name contains one of these are baked.
    std::vector<std::string> only;
    /// Pixels to a unit: 2, 4 or both.
    std::vector<int> scales{2, 4};
    /// Whatever another revision of the baker made is baked again.
    std::string revision;

    [[nodiscard]] bool Wants(std::string_view name) const {
        return only.empty() || std::ranges::any_of(only, [name](const std::string& text) {
                   return name.find(text) != std::string_view::npos;
               });
    }

    /// The baker's own records, kept beside the tree so that they are never shipped.
    [[nodiscard]] fs::path CacheFolder() const { return (out / "").parent_path().concat(".cache"); }
};

} // namespace baker
