#pragma once

namespace engine {

/// Times closer than this count as equal, so that thirty frames of 1/30 s make a whole second.
inline constexpr double timeTolerance = 1e-9;

/// Anything that a `Juggler` advances.
class Animatable {
public:
    virtual ~Animatable() = default;

    virtual void AdvanceTime(double seconds) = 0;
    /// A juggler lets go of an item that has finished.
    [[nodiscard]] virtual bool IsFinished() const = 0;
};

} // namespace engine
