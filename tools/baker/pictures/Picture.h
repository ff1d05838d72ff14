#pragma once

#include <string>

namespace baker {

/// A picture ready to draw: plain SVG that refers to nothing outside itself.
struct Picture {
    std::string name;
    /// Empty for a single image.
    std::string atlas;
    /// The file that declares it.
    std::string source;
    std::string svg;
    /// Digest of `svg`, and thereby of all the parts, icons and pictures in it.
    std::string digest;
};

} // namespace baker
