#pragma once

#include "baker/sound/Audio.h"

#include <optional>

namespace baker {

/// What a source's "%%bake" lines ask for.
struct Directives {
    bool loop = false;
    std::optional<double> seconds;
    double gain = 0;
    double reverb = 0.5;

    [[nodiscard]] static Directives Read(std::string_view source);
};

struct Performance {
    /// Goes on until the last note has died away.
    Audio audio;
    /// The written length.
    double seconds = 0;
};

[[nodiscard]] Performance PlayTune(const std::string& abc, const fs::path& soundFont, double reverb);
[[nodiscard]] Performance PlayRecipe(std::string_view recipe);

} // namespace baker
