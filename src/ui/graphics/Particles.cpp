/*
 * Starts engine particle systems on display objects and keeps them in one shared registry, on
 * which the caps, counts and clearing rest. ApplyParticleEffect looks up the kind of a type, makes
 * room, builds and aims the system, places it, and then starts, schedules and registers it. A
 * system that finds no place is dropped before it starts, so it never enters the registry. The
 * repeating fireworks are a scheduled call that goes through the same steps, so the caps hold for
 * them too.
 */
#include "ui/graphics/Particles.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/RunLocal.h"
#include "core/timing/GameJuggler.h"
#include "engine/animation/DelayedCall.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/Sprite.h"
#include "engine/particles/ParticleSystem.h"
#include "ui/graphics/ChoicePlacement.h"
#include "ui/graphics/EffectRegistry.h"
#include "ui/graphics/ParticleKinds.h"
#include "utils/Maths.h"
#include "utils/Random.h"

namespace wickerlore::Particles {

namespace {

using engine::ParticleSystem;

constexpr const char* fireworksID = "fireworksDelayedCall";
constexpr double fireworksPeriod = 0.1;
constexpr double fireworksChance = 30;

EffectRegistry<ParticleType>& Registry() {
    return RunLocal<EffectRegistry<ParticleType>>();
}

/// Whether one more system may start, if need be in place of its kind's oldest.
bool MakeRoom(ParticleType type, const ParticleKind& kind) {
    // The overall limit comes first, and nothing is replaced once it is reached: with a limit of
    // 20 and 20 systems running, a new one is refused even if its kind would give up its oldest.
    if (!App::particleSystemsEnabled || Registry().Count() >= App::maxParticleSystems) {
        return false;
    }
    if (Registry().Count(type) < kind.cap) {
        return true;
    }
    if (kind.atCap == ParticleKind::AtCap::Refuse) {
        return false;
    }
    Registry().RemoveOldest(type);
    return true;
}

std::uint64_t NewSeed() {
    // This is 2 to the power 53, up to which a double holds whole numbers exactly. A draw of 0.5
    // gives the seed 4503599627370496.
    constexpr double seedRange = 0x1p53;
    return static_cast<std::uint64_t>(Maths::ToInt64(App::Random().Next() * seedRange));
}

/// False when the target offers no container for the system.
bool Place(const std::shared_ptr<ParticleSystem>& system, const ParticleKind& kind,
           engine::DisplayObject& target) {
    if (kind.home == ParticleKind::Home::HostedScreen) {
        PlaceAtChoice(system, target, ChoiceListSide::Above);
        return true;
    }
    engine::Sprite* const home =
        kind.home == ParticleKind::Home::Target ? dynamic_cast<engine::Sprite*>(&target) : target.Parent();
    if (home != nullptr) {
        // Without an index the child count is used, which appends: with children at 0 to 3 the
        // system goes in at 4.
        home->AddChildAt(system, kind.childIndex.value_or(home->ChildCount()));
    }
    return home != nullptr;
}

} // namespace

std::shared_ptr<ParticleSystem> ApplyParticleEffect(engine::DisplayObject& target, ParticleType type,
                                                    EffectLocation location, const engine::Touch* touch) {
    const ParticleKind kind = GetParticleKind(type);
    const auto config = Assets::Manager().GetEmitter(kind.emitter);
    if (!config || !MakeRoom(type, kind)) {
        return nullptr;
    }

    auto system = std::make_shared<ParticleSystem>(*config, Assets::GetTexture(kind.texture), NewSeed());
    kind.setUp(*system, target);
    // This comes after setUp so that the touched point replaces the emitter position set there.
    if (type == ParticleType::MainTap && touch != nullptr) {
        system->SetEmitter(touch->LocationIn(target));
    }
    if (!Place(system, kind, target)) {
        return nullptr;
    }

    // The callback holds a reference because a shared pointer kept inside the system's own signal
    // would keep the system alive for good.
    system->completed.Connect(system, [&finished = *system] { finished.Dispose(); });
    system->Start(kind.emissionSeconds.value_or(ParticleSystem::untilStopped));
    GameJuggler::Add(system, "ps", {.appendRandomID = true});
    Registry().Add(system, type, location);
    return system;
}

void FireworksRepeatingEffect(engine::Sprite& target) {
    const auto roll = target.Guard([&target] {
        if (Maths::ChanceRoll(App::Random(), fireworksChance)) {
            ApplyParticleEffect(target, ParticleType::FireworksSingle);
        }
    });
    // RunNow makes the first roll at once instead of after a period. The ID is the same for all
    // targets, which is why the removal needs no target.
    GameJuggler::RepeatCall(fireworksID, fireworksPeriod, roll, {.removeOnScreenChange = false})->RunNow();
}

void RemoveFireworksRepeatingEffect() {
    GameJuggler::RemoveContentByID(fireworksID);
}

void RemoveAllParticles(std::optional<ParticleType> type, std::optional<EffectLocation> location) {
    Registry().RemoveAll(type, location);
}

void RemoveParticleSystem(ParticleSystem& system) {
    system.Dispose();
}

std::size_t CountParticles(std::optional<ParticleType> type) {
    return Registry().Count(type);
}

std::string GetParticlesDebugDisplay() {
    return Registry().Describe();
}

} // namespace wickerlore::Particles
