#pragma once

#include "engine/animation/Animatable.h"
#include "engine/display/DisplayObject.h"
#include "engine/particles/EmitterConfig.h"
#include "engine/textures/Texture.h"

#include <cstdint>
#include <limits>
#include <vector>

namespace engine {

/// Emits, moves and draws particles while a juggler advances it. It has no size and takes no touches.
class ParticleSystem : public DisplayObject, public Animatable {
public:
    static constexpr double untilStopped = std::numeric_limits<double>::max();

    /// Takes the blend mode of `config`. The same seed gives the same particles.
    ParticleSystem(const EmitterConfig& config, TexturePtr texture, std::uint64_t seed);

    /// The emission time has passed and the last particle has died.
    Signal<> completed;

    /// Changes apply to the particles emitted from then on.
    [[nodiscard]] EmitterConfig& Config() { return _config; }
    [[nodiscard]] const EmitterConfig& Config() const { return _config; }
    /// The local point from which particles leave.
    [[nodiscard]] Point Emitter() const { return _emitter; }
    void SetEmitter(Point emitter) { _emitter = emitter; }

    void Start(double seconds = untilStopped);
    /// Stops emitting and clears the particles, without `completed`.
    void Stop();
    [[nodiscard]] bool IsEmitting() const { return _emissionLeft > 0; }
    [[nodiscard]] int ParticleCount() const { return static_cast<int>(_particles.size()); }

    void AdvanceTime(double seconds) override;
    [[nodiscard]] bool IsFinished() const override { return IsDisposed(); }
    [[nodiscard]] Rect LocalBounds() const override { return {}; }

protected:
    void Draw(Painter& painter) override;

private:
    struct Range {
        double from;
        double to;

        [[nodiscard]] double At(double ratio) const { return from + (to - from) * ratio; }
    };

    struct Particle {
        double age;
        double lifespan;
        Point origin;
        Point offset;
        Point velocity;
        double radialAcceleration;
        double tangentialAcceleration;
        Range angle;
        Range radius;
        Range size;
        Range rotation;
        Rgba startColor;
        Rgba endColor;
    };

    [[nodiscard]] double Roll(Varying varying);
    [[nodiscard]] Rgba RollColor(const Rgba& color, const Rgba& variance);
    [[nodiscard]] Particle MakeParticle();
    void Emit(double seconds);
    void Move(Particle& particle, double seconds) const;
    [[nodiscard]] Point PositionOf(const Particle& particle) const;

    EmitterConfig _config;
    TexturePtr _texture;
    std::uint64_t _randomState;
    Point _emitter;
    std::vector<Particle> _particles;
    double _emissionLeft = 0;
    /// The fraction of a particle carried over from the last frame.
    double _owed = 0;
    bool _running = false;
};

} // namespace engine
