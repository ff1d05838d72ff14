#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"

#include <optional>
#include <string_view>

namespace engine {

/// Each particle draws its own value, evenly from `value - variance` to `value + variance`.
struct Varying {
    double value = 0;
    double variance = 0;
};

/// `Gravity` particles are thrown from the emitter; `Radial` ones circle it from `maxRadius` to `minRadius`.
enum class EmitterType { Gravity, Radial };

/// The settings of a particle system, in units, seconds and degrees (clockwise from the right).
struct EmitterConfig {
    EmitterType type = EmitterType::Gravity;
    BlendMode blendMode = BlendMode::Normal;
    /// The most particles alive at once.
    int capacity = 100;
    /// Particles a second; by default as many as keep the system at its capacity.
    std::optional<double> emissionRate;
    Point positionVariance;
    Varying lifespan{1, 0};
    Varying angle;
    /// A particle's width.
    Varying startSize{8, 0};
    Varying endSize{8, 0};
    Varying startRotation;
    Varying endRotation;
    Rgba startColor;
    Rgba startColorVariance{0, 0, 0, 0};
    Rgba endColor;
    Rgba endColorVariance{0, 0, 0, 0};

    Varying speed;
    Point gravity;
    Varying radialAcceleration;
    Varying tangentialAcceleration;

    Varying maxRadius;
    Varying minRadius;
    Varying rotationPerSecond;
};

/// Reads an emitter file. Throws `std::runtime_error` for broken XML and for an element it does not know.
[[nodiscard]] EmitterConfig ParseEmitterConfig(std::string_view xml);

} // namespace engine
