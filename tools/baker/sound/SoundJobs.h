#pragma once

#include "baker/Job.h"
#include "baker/Options.h"
#include "baker/sound/Audio.h"
#include "baker/support/Problems.h"

namespace baker {

/// Sounds of one kind are equally loud.
struct SoundKind {
    std::string_view sourceFolder;
    std::string_view bakedFolder;
    double (*measure)(const Audio&);
    double lufs;
};

struct SoundSource {
    fs::path file;
    /// Below the asset tree's root.
    std::string bakedPath;
    SoundKind kind;
};

/// Every sound that the options ask for.
[[nodiscard]] std::vector<SoundSource> ListSounds(const Options& options);

[[nodiscard]] std::vector<Job> PlanSounds(const Options& options, Problems& problems);

} // namespace baker
