/*
 * Starts an effect in three steps: check the switch and the cap, build a container sprite, enter
 * it in the registry. Each builder also arranges the effect's end, by a delayed call, by the
 * clip's `completed` signal or by both. Either way the sprite is merely disposed; the registry
 * notices that by itself.
 */
#include "ui/graphics/Effects.h"

#include "core/App.h"
#include "core/Assets.h"
#include "core/Debug.h"
#include "core/RunLocal.h"
#include "core/display/Scale.h"
#include "core/timing/GameJuggler.h"
#include "engine/assets/AssetManager.h"
#include "engine/display/MovieClip.h"
#include "engine/display/Sprite.h"
#include "ui/graphics/Animations.h"
#include "ui/graphics/ChoicePlacement.h"
#include "ui/graphics/EffectRegistry.h"
#include "utils/Strings.h"

namespace wickerlore::Effects {

namespace {

using EffectPtr = std::shared_ptr<engine::Sprite>;

constexpr double glowSeconds = 1;
constexpr double glowMargin = 2;
// For a looping animation without a duration, which would otherwise have no end.
constexpr double defaultLoopSeconds = 10;

EffectRegistry<EffectType>& Registry() {
    return RunLocal<EffectRegistry<EffectType>>();
}

// The callback holds a plain reference, so it goes through the effect's `Guard` in case the effect
// is gone before the time is up.
void ClearAfter(engine::Sprite& effect, double seconds, const std::string& ID) {
    GameJuggler::DelayCall(ID, seconds, effect.Guard([&effect] { effect.Dispose(); }),
                           {.appendRandomID = true});
}

EffectPtr CreateGlow(const engine::DisplayObject& choice, engine::Rgb color) {
    const auto glow = Assets::CreateImage("buttons/choice/" + App::CurrentTheme().imagePath + "/glow");
    Scale::scale9Gridify(*glow);
    // The container stands at the choice's corner, so the glow starts outside it: a choice of 100
    // by 30 gets a glow of 104 by 34 at -2, -2.
    glow->SetPosition(-glowMargin, -glowMargin);
    glow->SetSize(choice.Width() + 2 * glowMargin, choice.Height() + 2 * glowMargin);
    glow->SetColor(color);

    auto effect = std::make_shared<engine::Sprite>();
    effect->AddChild(glow);
    PlaceAtChoice(effect, choice, ChoiceListSide::Beneath);
    Animations::FadeOut(*effect, glowSeconds);
    // Uses the same time as the fade, which by itself would leave an invisible sprite on the
    // screen and in the count.
    ClearAfter(*effect, glowSeconds, "");
    return effect;
}

EffectPtr CreateFrameAnimation(EffectType type, const EffectProperties& properties) {
    auto effect = std::make_shared<engine::Sprite>();
    const auto clip =
        effect->Add<engine::MovieClip>(Assets::Manager().GetTextures("effects/" + properties.ID),
                                       properties.frameRate.value_or(App::frameRate));
    clip->CenterPivot();
    // "Frame Animation" becomes "effect-frameanimation".
    const std::string name = "effect-" + Strings::ToLower(Strings::str_replace(" ", "", ToText(type)));
    const std::string ID = GameJuggler::Add(clip, name, {.appendRandomID = true});

    const bool loops = type == EffectType::FrameAnimationForDuration;
    clip->SetLooping(loops);
    if (!loops) {
        // Captures a reference because a shared pointer would close a ring: the effect owns the
        // clip, the clip its listener, and the listener the effect.
        clip->completed.Connect(effect, [&finished = *effect] { finished.Dispose(); });
    }
    // A clip that plays once may have a duration too; then whichever end comes first disposes the
    // effect. A loop without one runs for 10 seconds.
    if (loops || properties.duration) {
        ClearAfter(*effect, properties.duration.value_or(defaultLoopSeconds), ID);
    }
    return effect;
}

} // namespace

EffectPtr ApplyEffect(const engine::DisplayObject* target, EffectType type, EffectLocation location,
                      const EffectProperties& properties) {
    const bool isGlow = type == EffectType::ChoiceButton;
    if (!App::effectsEnabled || (isGlow && target == nullptr)) {
        return nullptr;
    }
    // The cap counts all types together and is tested before an older glow is removed, so at the
    // cap a new glow is refused and the old one stays.
    if (Registry().Count() >= App::maxEffects) {
        Debug::Trace("[Effects] Too many effects: {}", Registry().Count());
        return nullptr;
    }
    if (isGlow) {
        // Only one choice glows at a time.
        Registry().RemoveOldest(type);
    }

    EffectPtr effect =
        isGlow ? CreateGlow(*target, properties.glowColor) : CreateFrameAnimation(type, properties);
    effect->SetTouchable(false);
    Registry().Add(effect, type, location);
    Debug::Trace("Added new effect:{} (now: {})", ToText(type), Registry().Count(type));
    return effect;
}

void RemoveAllEffects(std::optional<EffectType> type, std::optional<EffectLocation> location) {
    Registry().RemoveAll(type, location);
}

std::size_t CountEffects(std::optional<EffectType> type) {
    return Registry().Count(type);
}

std::string GetEffectsDebugDisplay() {
    return Registry().Describe();
}

} // namespace wickerlore::Effects
