#pragma once

#include "engine/input/Touch.h"
#include "ui/graphics/EffectLocation.h"
#include "utils/EnumText.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class ParticleSystem;
class Sprite;
} // namespace engine

namespace wickerlore {

enum class ParticleType {
    ChoiceButton,
    TapPowerButton,
    MainTap,
    MainInwards,
    Timewarp,
    AlienEngine,
    AchievementChestSparkles,
    ChestSparkles,
    FireworksSingle,
};

constexpr auto TextsOf(ParticleType) {
    return std::to_array<std::string_view>({"Choice Button", "Tap Power Button", "Main Tap", "Main Inwards",
                                            "Timewarp", "Alien Engine", "Achievement Chest Sparkles",
                                            "Chest Sparkles", "Fireworks Single"});
}

/// Starts, counts and clears every particle system. A system also ends with the object that holds it.
namespace Particles {

/// Starts a system on or beside `target`; null when a cap refuses it. Every type but `ChoiceButton` and
/// `ChestSparkles` goes inside the target, which must then be a `Sprite`. `MainTap` emits at `touch`, or
/// without one at the target's centre.
std::shared_ptr<engine::ParticleSystem> ApplyParticleEffect(engine::DisplayObject& target, ParticleType type,
                                                            EffectLocation location = EffectLocation::None,
                                                            const engine::Touch* touch = nullptr);

/// Bursts fireworks over `target` at random, across screen changes, until it is removed.
void FireworksRepeatingEffect(engine::Sprite& target);
/// Bursts that have started burn out by themselves.
void RemoveFireworksRepeatingEffect();

/// Clears the systems of that type and with that tag; what is left out matches every system.
void RemoveAllParticles(std::optional<ParticleType> type = {}, std::optional<EffectLocation> location = {});
void RemoveParticleSystem(engine::ParticleSystem& system);

[[nodiscard]] std::size_t CountParticles(std::optional<ParticleType> type = {});
/// "Choice Button:1, Fireworks Single:3".
[[nodiscard]] std::string GetParticlesDebugDisplay();

} // namespace Particles

} // namespace wickerlore
