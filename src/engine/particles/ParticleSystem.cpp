/*
 * Simulates and draws the particles of one emitter. Start opens a span of emission; each
 * AdvanceTime then moves the living particles, removes the expired ones and emits new ones, until
 * none are left and completed is emitted. Gravity particles are moved step by step, while the
 * place of a radial one is worked out from its age when drawn. Every random number comes from one
 * seeded state, so the order and number of rolls decide what a seed looks like.
 */
#include "engine/particles/ParticleSystem.h"

#include "engine/render/Painter.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

/// The next number of the SplitMix64 sequence, from -1 to 1. It is the same on every standard library.
double NextSigned(std::uint64_t& state) {
    std::uint64_t bits = state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    // The top 53 bits times 2 to the power of -52 give 0 to just under 2, so the result can be -1
    // but stays below 1.
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-52 - 1;
}

Point Direction(double radians) {
    return {std::cos(radians), std::sin(radians)};
}

} // namespace

ParticleSystem::ParticleSystem(const EmitterConfig& config, TexturePtr texture, std::uint64_t seed)
    : _config(config), _texture(std::move(texture)), _randomState(seed) {
    SetBlendMode(config.blendMode);
}

void ParticleSystem::Start(double seconds) {
    // Particles that are still alive stay, and the new time replaces what was left of the old.
    _emissionLeft = seconds;
    _running = true;
}

// Clears everything at once and, unlike running out, does not emit completed.
void ParticleSystem::Stop() {
    _emissionLeft = 0;
    _owed = 0;
    _running = false;
    if (!_particles.empty()) {
        _particles.clear();
        RequireRedraw();
    }
}

void ParticleSystem::AdvanceTime(double seconds) {
    if (!_running) {
        return;
    }
    // Remembered so that the frame in which the last particle dies is still redrawn, without it.
    const bool hadParticles = !_particles.empty();
    for (Particle& particle : _particles) {
        Move(particle, seconds);
    }
    // Removed before Emit runs, so that their places can be filled in the same frame.
    std::erase_if(_particles, [](const Particle& particle) { return particle.age >= particle.lifespan; });
    Emit(seconds);
    if (hadParticles || !_particles.empty()) {
        RequireRedraw();
    }
    if (_particles.empty() && !IsEmitting()) {
        // Set before the signal, so that a listener can start the system again; the pin covers a
        // listener that destroys it.
        _running = false;
        const auto self = Pin();
        completed.Emit();
    }
}

void ParticleSystem::Emit(double seconds) {
    const double emitting = std::min(seconds, _emissionLeft);
    // A capacity of 100 and a lifespan of 2 seconds give 50 particles a second. A lifespan of 0
    // gives an infinite rate, which is turned away below.
    const double rate = _config.emissionRate.value_or(_config.capacity / _config.lifespan.value);
    // A remainder within the tolerance counts as nothing, so rounding errors cannot stretch
    // emission into another frame.
    _emissionLeft = _emissionLeft - emitting > timeTolerance ? _emissionLeft - emitting : 0;
    // Written as a negation so that a rate that is not a number is turned away as well.
    if (!(emitting > 0 && rate > 0 && std::isfinite(rate))) {
        return;
    }
    // Fractions carry over to the next frame. The cap keeps a very long frame from owing more than
    // the system can hold.
    _owed = std::min(_owed + rate * emitting, static_cast<double>(_config.capacity));
    while (_owed >= 1 - timeTolerance) {
        _owed -= 1;
        // A particle that finds no room is still paid for, so it does not come out later in a
        // burst.
        if (ParticleCount() < _config.capacity) {
            // Each is as old as its share of the frame, which keeps a stream even at any frame rate.
            Particle particle = MakeParticle();
            // At 10 a second, a frame of 0.25 seconds that owes 2.5 makes two particles, aged 0.15
            // and 0.05. If emission stopped during the frame, the time since then is added.
            Move(particle, std::max(0.0, _owed / rate + seconds - emitting));
            // This also drops a lifespan rolled at 0 or less, so every stored particle can divide
            // its age by its lifespan.
            if (particle.age < particle.lifespan) {
                _particles.push_back(particle);
            }
        }
    }
}

double ParticleSystem::Roll(Varying varying) {
    // A variance of 0 still uses up a number, so giving one setting a variance does not shift the
    // rolls of the others.
    return varying.value + varying.variance * NextSigned(_randomState);
}

Rgba ParticleSystem::RollColor(const Rgba& color, const Rgba& variance) {
    const auto roll = [this](double value, double spread) {
        return std::clamp(Roll({value, spread}), 0.0, 1.0);
    };
    return {roll(color.red, variance.red), roll(color.green, variance.green), roll(color.blue, variance.blue),
            roll(color.alpha, variance.alpha)};
}

ParticleSystem::Particle ParticleSystem::MakeParticle() {
    const double lifespan = Roll(_config.lifespan);
    const double angle = Radians(Roll(_config.angle));
    // Braces evaluate from left to right, which fixes the order of the rolls; moving a member
    // changes what a seed produces. The second angle is the one at the end of life: 90 degrees a
    // second over 2 seconds ends 180 degrees on.
    return {.age = 0,
            .lifespan = lifespan,
            .origin = _emitter,
            .offset = {Roll({0, _config.positionVariance.x}), Roll({0, _config.positionVariance.y})},
            .velocity = Direction(angle) * Roll(_config.speed),
            .radialAcceleration = Roll(_config.radialAcceleration),
            .tangentialAcceleration = Roll(_config.tangentialAcceleration),
            .angle = {angle, angle + Radians(Roll(_config.rotationPerSecond)) * lifespan},
            .radius = {Roll(_config.maxRadius), Roll(_config.minRadius)},
            .size = {std::max(0.0, Roll(_config.startSize)), std::max(0.0, Roll(_config.endSize))},
            .rotation = {Radians(Roll(_config.startRotation)), Radians(Roll(_config.endRotation))},
            .startColor = RollColor(_config.startColor, _config.startColorVariance),
            .endColor = RollColor(_config.endColor, _config.endColorVariance)};
}

void ParticleSystem::Move(Particle& particle, double seconds) const {
    particle.age += seconds;
    if (_config.type == EmitterType::Gravity) {
        const double distance = std::hypot(particle.offset.x, particle.offset.y);
        // Exactly at its origin a particle has no outward direction, and zero avoids a division by
        // zero there.
        const Point outward = distance > 0 ? particle.offset * (1 / distance) : Point{};
        const Point acceleration = _config.gravity + outward * particle.radialAcceleration +
                                   Point{-outward.y, outward.x} * particle.tangentialAcceleration;
        // The offset needs the velocity from before this step, so it is updated first. From rest,
        // an acceleration of 10 over 1 second gives an offset of 5 and a velocity of 10.
        particle.offset = particle.offset + (particle.velocity + acceleration * (seconds / 2)) * seconds;
        particle.velocity = particle.velocity + acceleration * seconds;
    }
}

Point ParticleSystem::PositionOf(const Particle& particle) const {
    if (_config.type == EmitterType::Gravity) {
        // Measured from where the emitter was at birth, so a moving emitter leaves these behind;
        // radial ones move along with it.
        return particle.origin + particle.offset;
    }
    const double ratio = particle.age / particle.lifespan;
    return _emitter + Direction(particle.angle.At(ratio)) * particle.radius.At(ratio);
}

void ParticleSystem::Draw(Painter& painter) {
    if (!_texture || _texture->Width() <= 0) {
        return;
    }
    const Point middle{_texture->Width() / 2, _texture->Height() / 2};
    for (const Particle& particle : _particles) {
        const double ratio = particle.age / particle.lifespan;
        // The image of one texture pixel to the right: a size of 16 with a texture 32 wide scales
        // by 0.5. The height takes the same scale.
        const Point axis =
            Direction(particle.rotation.At(ratio)) * (particle.size.At(ratio) / _texture->Width());
        Matrix placement{axis.x, axis.y, -axis.y, axis.x, 0, 0};
        // The placement has no translation yet, so this finds the corner that puts the texture's
        // middle on the particle's position.
        const Point corner = PositionOf(particle) - placement.Apply(middle);
        placement.tx = corner.x;
        placement.ty = corner.y;
        painter.DrawParticle(*_texture, placement, Mix(particle.startColor, particle.endColor, ratio));
    }
}

} // namespace engine
