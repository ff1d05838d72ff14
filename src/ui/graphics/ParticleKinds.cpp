/*
 * Maps each particle type to a record of its cap, emitter, timing and home, with a function that
 * fits a particle system to its target. The function is only stored in the record, not called
 * here. Each set-up overwrites some settings and leaves the rest as the system already has them.
 * Where a set-up reads the target's `X` and `Y`, it works in the coordinates of the target's
 * parent; the others measure from the target's own corner.
 */
#include "ui/graphics/ParticleKinds.h"

#include "core/App.h"
#include "engine/particles/ParticleSystem.h"
#include "utils/Maths.h"

#include <stdexcept>

namespace wickerlore {

namespace {

using engine::DisplayObject;
using engine::EmitterConfig;
using engine::ParticleSystem;

constexpr double chestSparklesPerSecond = 20;

engine::Point CenterOf(const DisplayObject& target) {
    return {target.Width() / 2, target.Height() / 2};
}

// Whole units for the set-ups that move the system itself: a target of 41.2 by 30.4 gives 21, 15.
engine::Point RoundedCenterOf(const DisplayObject& target) {
    return {Maths::Round(target.Width() / 2), Maths::Round(target.Height() / 2)};
}

/// Sparkles along the whole lower edge of the choice.
void SetUpChoiceButton(ParticleSystem& system, const DisplayObject& target) {
    system.SetEmitter({target.Width() / 2, target.Height()});
    EmitterConfig& config = system.Config();
    // Half the width to either side of the middle: at a width of 200, x runs from 0 to 200. The 0
    // keeps all sparkles on the edge.
    config.positionVariance = {target.Width() / 2, 0};
    config.startSize.value = 1;
    config.speed.value = 50;
    // At 100 a second for this kind's one second of emission, about 100 particles appear, which
    // the capacity just holds.
    config.emissionRate = 100;
    config.capacity = 100;
}

void SetUpTapPowerButton(ParticleSystem& system, const DisplayObject& target) {
    system.SetPosition(RoundedCenterOf(target));
    EmitterConfig& config = system.Config();
    // Assigning a pair replaces both numbers, while setting only `.value`, as other set-ups do,
    // keeps the second one from the emitter's configuration.
    config.maxRadius = {17, 0};
    config.minRadius = {10, 0};
    config.capacity = 150;
    config.startColor = config.endColor = engine::Rgba::From(engine::white);
}

void SetUpMainTap(ParticleSystem& system, const DisplayObject& target) {
    system.SetEmitter(CenterOf(target));
}

void SetUpMainInwards(ParticleSystem& system, const DisplayObject& target) {
    system.SetEmitter(CenterOf(target));
    EmitterConfig& config = system.Config();
    config.startSize.value = config.endSize.value = 3;
    config.minRadius.value = 1;
    config.maxRadius.value = 180;
    // With a life of about 2 seconds, 400 places leave room for about 200 new particles a second.
    config.capacity = 400;
    config.lifespan.value = 2;
    config.startColorVariance = {.red = 1, .green = 1, .blue = 0.5, .alpha = 1};
    config.rotationPerSecond.value = 0;
}

void SetUpTimewarp(ParticleSystem& system, const DisplayObject& target) {
    system.SetPosition(RoundedCenterOf(target));
    EmitterConfig& config = system.Config();
    config.startSize = config.endSize = {1, 10};
    config.maxRadius = {80, 0};
    // Larger than `maxRadius`, 140 against 80, while `SetUpMainInwards` has 1 against 180. Don't
    // treat the two as an ordered range or swap them to suit their names.
    config.minRadius = {140, 20};
    config.angle = config.startRotation = config.endRotation = {0, 360};
    config.capacity = 150;
    config.startColor = engine::Rgba::From(engine::white);
    config.endColor = engine::Rgba::From(0xFFFFF4);
    config.lifespan.value = 0.3;
}

void SetUpAlienEngine(ParticleSystem& system, const DisplayObject& target) {
    constexpr double nozzleDepth = 0.95;
    // Slightly above the lower edge: a target 100 high gets its emitter at y 95.
    system.SetEmitter({target.Width() / 2, target.Height() * nozzleDepth});
}

void SetUpAchievementChestSparkles(ParticleSystem& system, const DisplayObject& target) {
    // Negative y is upwards: in a target 60 high the emitter sits at 24 instead of 30.
    constexpr engine::Point lidFromCenter{0, -6};
    system.SetEmitter(CenterOf(target) + lidFromCenter);
    system.Config().emissionRate = chestSparklesPerSecond;
}

void SetUpChestSparkles(ParticleSystem& system, const DisplayObject& target) {
    constexpr double lidFromTop = 16;
    // Adds the target's position because this kind's home is the target's parent. Changing the
    // home means changing this as well.
    system.SetEmitter({target.X() + target.Width() / 2, target.Y() + lidFromTop});
    system.Config().emissionRate = chestSparklesPerSecond;
}

void SetUpFireworksSingle(ParticleSystem& system, const DisplayObject& target) {
    constexpr double margin = 20;
    const auto between = [](double low, double high) {
        return Maths::RandomNumberBetween(App::Random(), low, high);
    };
    // Braces evaluate from left to right, so the random numbers are drawn as red, green, blue,
    // then x and y. Another order would give other fireworks from the same random state.
    system.Config().startColor = {.red = between(0, 1), .green = between(0, 1), .blue = between(0, 1)};
    // Keeps 20 units from each edge: a target at x 50 with a width of 100 gives 70 to 130. The
    // target must be at least 40 by 40 for the low bound not to pass the high one.
    system.SetEmitter({between(target.X() + margin, target.X() + target.Width() - margin),
                       between(target.Y() + margin, target.Y() + target.Height() - margin)});
}

} // namespace

ParticleKind GetParticleKind(ParticleType type) {
    using Home = ParticleKind::Home;
    // Fields that a case leaves out keep the defaults of `ParticleKind`, and those named must
    // stand in the order of their declaration. There is no `default`, so a compiler can warn of a
    // type without a case.
    switch (type) {
    case ParticleType::ChoiceButton:
        return {.cap = 1,
                .emitter = "particle-config-sparkling",
                .emissionSeconds = 1,
                .home = Home::HostedScreen,
                .setUp = SetUpChoiceButton};
    case ParticleType::TapPowerButton:
        return {.cap = 5,
                .emitter = "particle-config-circle",
                .emissionSeconds = 0.3,
                .setUp = SetUpTapPowerButton};
    case ParticleType::MainTap:
        return {.cap = 10,
                .emitter = "particle-config-spirited",
                .texture = "particles/multi-blur",
                .emissionSeconds = 1,
                .setUp = SetUpMainTap};
    case ParticleType::MainInwards:
        // The only kind that sets `atCap`; the others keep the default.
        return {.cap = 1,
                .atCap = ParticleKind::AtCap::Refuse,
                .emitter = "particle-config-inwards",
                .setUp = SetUpMainInwards};
    case ParticleType::Timewarp:
        return {
            .cap = 10, .emitter = "particle-config-timewarp", .emissionSeconds = 0.3, .setUp = SetUpTimewarp};
    case ParticleType::AlienEngine:
        return {.cap = 100, .emitter = "particle-config-engine", .childIndex = 0, .setUp = SetUpAlienEngine};
    case ParticleType::AchievementChestSparkles:
        return {.cap = 100, .emitter = "particle-config-sparkling", .setUp = SetUpAchievementChestSparkles};
    case ParticleType::ChestSparkles:
        return {.cap = 100,
                .emitter = "particle-config-sparkling",
                .home = Home::TargetsParent,
                .setUp = SetUpChestSparkles};
    case ParticleType::FireworksSingle:
        return {.cap = 100,
                .emitter = "particle-config-fireworks",
                .emissionSeconds = 0.1,
                .childIndex = 1,
                .setUp = SetUpFireworksSingle};
    }
    // Reached only by a value that matches none of the cases, such as a number cast to the enum.
    throw std::invalid_argument("Unknown particle type");
}

} // namespace wickerlore
