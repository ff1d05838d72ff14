#pragma once

#include "ui/graphics/Particles.h"

#include <cstddef>
#include <optional>

namespace wickerlore {

/// How the systems of one `ParticleType` are made.
struct ParticleKind {
    enum class AtCap { ReplaceOldest, Refuse };
    enum class Home { Target, TargetsParent, HostedScreen };

    std::size_t cap = 0;
    AtCap atCap = AtCap::ReplaceOldest;
    const char* emitter = "";
    const char* texture = "particles/blur";
    /// Without it a system emits until it is removed.
    std::optional<double> emissionSeconds;
    Home home = Home::Target;
    /// Without it a system goes on top of its home's children.
    std::optional<int> childIndex;
    /// Aims the system and sets the kind's values over those of its emitter file.
    void (*setUp)(engine::ParticleSystem& system, const engine::DisplayObject& target) = nullptr;
};

[[nodiscard]] ParticleKind GetParticleKind(ParticleType type);

} // namespace wickerlore
