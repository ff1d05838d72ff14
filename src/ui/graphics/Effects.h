#pragma once

#include "engine/Color.h"
#include "ui/graphics/EffectLocation.h"
#include "utils/EnumText.h"

#include <cstddef>
#include <memory>
#include <optional>
#include <string>

namespace engine {
class DisplayObject;
class Sprite;
} // namespace engine

namespace wickerlore {

enum class EffectType {
    /// A glow around the target that fades within a second. It places itself.
    ChoiceButton,
    /// Loops for its duration. The caller places it; its origin is its centre.
    FrameAnimationForDuration,
    /// Plays once. The caller places it; its origin is its centre.
    FrameAnimation,
};

constexpr auto TextsOf(EffectType) {
    return std::to_array<std::string_view>(
        {"Choice Button", "Frame Animation For Duration", "Frame Animation"});
}

struct EffectProperties {
    engine::Rgb glowColor = engine::white;
    /// The frames are the textures whose names begin with "effects/" and this.
    std::string ID;
    /// Seconds after which a frame animation is cleared.
    std::optional<double> duration;
    std::optional<double> frameRate;
};

/// Starts, counts and clears the short effects that are not particle systems.
namespace Effects {

/// Gives the effect's untouchable container, or null when there are too many effects. Only `ChoiceButton`
/// needs a target.
std::shared_ptr<engine::Sprite> ApplyEffect(const engine::DisplayObject* target, EffectType type,
                                            EffectLocation location = EffectLocation::None,
                                            const EffectProperties& properties = {});

/// Clears the effects of that type and with that tag; what is left out matches every effect.
void RemoveAllEffects(std::optional<EffectType> type = {}, std::optional<EffectLocation> location = {});

[[nodiscard]] std::size_t CountEffects(std::optional<EffectType> type = {});
/// "Choice Button:1, Frame Animation:3".
[[nodiscard]] std::string GetEffectsDebugDisplay();

} // namespace Effects

} // namespace wickerlore
