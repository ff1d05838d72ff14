/*
 * Plays a purchase's cue while the game's music is faded out, then fades the music back in by a
 * delayed call. `_nextStep` holds that pending call and doubles as the sign that the music is
 * hushed. Simple effects need one delay and a pop-up; the time warp chains two, the first to start
 * its fade-out and the second to clean up. All of them end through `EndEffect`, which can also be
 * called early.
 */
#include "screens/shop/TreasureEffects.h"

#include "core/App.h"
#include "core/InputLock.h"
#include "core/Sounds.h"
#include "core/UFS.h"
#include "core/display/ScreenSizer.h"
#include "core/timing/GameJuggler.h"
#include "engine/animation/DelayedCall.h"
#include "engine/display/Quad.h"
#include "engine/display/Sprite.h"
#include "model/formulas/Treasures.h"
#include "ui/graphics/Animations.h"
#include "ui/graphics/Effects.h"
#include "ui/popups/AnnouncementPopUps.h"
#include "ui/popups/PortraitPopUps.h"
#include "utils/Strings.h"

namespace wickerlore {
namespace {

constexpr double fadeSeconds = 1;
constexpr const char* timeWarp = "time-warp";
constexpr double warpSeconds = 14;
constexpr double warpAlpha = 0.7;
constexpr double warpGrowthSeconds = 3;
constexpr Animations::Range warpScale{2, 4};
constexpr const char* musicResumeID = "musicResumeDelayedCall";

} // namespace

void TreasureEffects::MagicTreasureEffects(TreasureEffect effect, const std::string& textID) {
    // Clears a running effect first, so that its delayed step cannot end the new one too soon.
    EndEffect();
    if (effect == TreasureEffect::TimeWarp) {
        TimeWarpEffect();
        return;
    }
    // The doubler is announced by its name, the others by the alternate text of the same key.
    const std::string gain =
        effect == TreasureEffect::MilestoneDoubler ? UFS::Out(textID) : UFS::OutAlternate(textID);
    SimpleMagicTreasureEffect(Strings::Slug(ToText(effect)), gain + "!");
}

void TreasureEffects::Dispose() {
    EndEffect();
    Object::Dispose();
}

void TreasureEffects::SimpleMagicTreasureEffect(const std::string& soundID, std::string message) {
    PlayCue(soundID);
    Schedule(musicResumeID, fadeSeconds, [this] { EndEffect(); });
    // The slug serves twice, as the cue's ID and as the icon's file name, so both assets must be
    // named after the effect.
    PopUps::MagicTreasurePopUp(std::move(message), "icons/medium/" + soundID);
}

void TreasureEffects::TimeWarpEffect() {
    // Input comes back in the last step of `FadeTimeWarpAway`.
    App::UserInteraction(Input::Locked);
    PlayCue(timeWarp);

    const ScreenMetrics& metrics = App::Metrics();
    // The sprite sits on the stage layer and not in the shop, so `EndEffect` has to remove it.
    _warp = App::StageLayer().Add<engine::Sprite>();
    _warp->SetTouchable(false);
    _warp->Add<engine::Quad>(metrics.maxWidth, metrics.maxHeight, engine::black);
    // Without an animation the dimming still runs, for the same time.
    if (const auto animation =
            Effects::ApplyEffect(nullptr, EffectType::FrameAnimationForDuration, EffectLocation::None,
                                 {.ID = timeWarp, .duration = warpSeconds})) {
        animation->SetPosition(metrics.maxWidth / 2, metrics.maxHeight / 2);
        _warp->AddChild(animation);
        Animations::ScaleUp(*animation, warpGrowthSeconds, {.scale = warpScale});
    }
    Animations::FadeIn(*_warp, fadeSeconds, {}, {0, warpAlpha});
    // The fade-out starts after 14 - 1 = 13 seconds, so the whole warp lasts 14.
    Schedule("genericEffectDelayedCall", warpSeconds - fadeSeconds, [this] { FadeTimeWarpAway(); });
}

void TreasureEffects::FadeTimeWarpAway() {
    Animations::FadeOut(*_warp, fadeSeconds, {}, {warpAlpha, 0});
    Schedule(musicResumeID, fadeSeconds, [this] {
        EndEffect();
        App::UserInteraction(Input::On);
        PopUps::NarratorPopUp(UFS::Out("time_warp_complete"), {.waitPeriod = App::popUpsWaitPeriod});
    });
}

void TreasureEffects::PlayCue(std::string_view soundID) {
    Sounds::FadeMusic(fadeSeconds, 1, 0);
    Sounds::PlayEventMusic(soundID);
}

void TreasureEffects::Schedule(std::string ID, double seconds, std::function<void()> step) {
    // The step survives a change of screen, as it may be what brings the music back.
    _nextStep = GameJuggler::DelayCall(std::move(ID), seconds, Guard(std::move(step)),
                                       {.removeOnScreenChange = false});
}

void TreasureEffects::EndEffect() {
    App::RemoveAndDispose(_warp);
    // Moving the pointer out leaves `_nextStep` empty, so a repeated call does not fade in music
    // that is already playing. Removing the call has no use when it is the step now running, but
    // stops one that still waits.
    if (const auto step = std::move(_nextStep)) {
        GameJuggler::RemoveContent(step.get());
        Sounds::FadeMusic(fadeSeconds, 0, 1);
    }
}

} // namespace wickerlore
