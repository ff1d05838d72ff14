#pragma once

#include "engine/animation/Tween.h"
#include "engine/display/DisplayObject.h"

#include <functional>
#include <memory>
#include <string>

/// Small motions on the game's scheduler, in seconds of game time. Each ends, without its completion, when
/// its target is gone or disposed. A callback that uses anything but the target needs its owner's `Guard`.
namespace wickerlore::Animations {

using Completion = std::function<void()>;

struct Range {
    double start = 0;
    double end = 0;
};

std::shared_ptr<engine::Tween> Animate(engine::Object& target, double seconds,
                                       engine::TweenProperties properties);
/// Half of the time for each way. Only the way back has its `onComplete` called.
void AnimateAndReturn(engine::Object& target, double seconds, engine::TweenProperties there,
                      engine::TweenProperties back);

void MoveTo(engine::DisplayObject& target, double seconds, engine::Point to, Completion onComplete = {});

void FadeIn(engine::DisplayObject& target, double seconds, Completion onComplete = {}, Range alpha = {0, 1});
void FadeOut(engine::DisplayObject& target, double seconds, Completion onComplete = {}, Range alpha = {1, 0});

struct Appearance {
    Range alpha{0, 1};
    Range scale{0, 1};
    Completion onComplete;
};

void PopUpAppear(engine::DisplayObject& target, double seconds, Appearance appearance);

struct Scaling {
    Range scale{0, 1};
    Completion onComplete;
    /// For a target whose pivot is its top left corner: it also slides into place as it grows.
    bool keepCentered = false;
};

void ScaleUp(engine::DisplayObject& target, double seconds, Scaling scaling);

/// Grows by the factor while fading away, then comes back as it was.
void SwoopIntoScreen(engine::DisplayObject& target, double seconds, double swoopToScale);

struct Blink {
    double outSeconds = 0;
    double inSeconds = 0;
    /// 0 blinks for ever.
    int repeatCount = 1;
    /// A pause before every cycle. A screen change during one ends the blinking.
    double delayPeriod = 0;
    double minAlpha = 0;
    double maxAlpha = 1;
    /// Rests at `minAlpha` and flashes up, instead of resting at `maxAlpha` and dipping.
    bool reverse = false;
    Completion onComplete;
};

void FadeOutIn(engine::DisplayObject& target, Blink blink);

/// The flash of a hit: a blur that swells and clears while red fades back to white.
void BattleDamage(engine::DisplayObject& target, double seconds);

struct Loop {
    double period = 1;
    /// 0 repeats for ever.
    int repeatCount = 0;
    bool appendRandomID = false;
    bool removeOnScreenChange = false;
    /// Tells this loop from others in the timed-item registry.
    std::string ID;
};

/// Calls `animation` now and then once every period, for as long as `target` lives.
void LoopAnimate(engine::Object& target, std::function<void()> animation, const Loop& loop = {});

struct Shaking {
    double duration = 0.3;
    int shakes = 10;
    /// How far the target strays, in percent of its size.
    double distancePercentage = 5;
};

/// Jitters the target and puts it back. Does nothing while an object of the same name is shaking.
void Shake(engine::DisplayObject& target, const Shaking& shaking = {});

} // namespace wickerlore::Animations
