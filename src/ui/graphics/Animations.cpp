/*
 * Fades, moves, scales, blurs and shakes targets over time. Tweens go through `Animate` to the
 * app's juggler, while delayed and repeated calls go through `GameJuggler`. Effects of several
 * steps are chained by completion callbacks, each of which starts the next step. Callbacks refer
 * to their target without owning it, so the delayed and repeated calls are tied to its life by
 * `Guard` and `RepeatWhileAlive`.
 */
#include "ui/graphics/Animations.h"

#include "core/App.h"
#include "core/timing/GameJuggler.h"
#include "engine/animation/Juggler.h"
#include "ui/graphics/Filters.h"
#include "utils/Random.h"

namespace wickerlore::Animations {

namespace {

using engine::DelayedCall;
using engine::DisplayObject;
using engine::Easing;

constexpr engine::Rgb damageColor = 0xFF0000;
/// In pixels, whatever the screen.
constexpr double damageBlur = 4;

void Fade(DisplayObject& target, double seconds, Range alpha, Completion onComplete) {
    // Applied at once, so a target with another alpha jumps to the start of the range.
    target.SetAlpha(alpha.start);
    Animate(target, seconds,
            {.alpha = alpha.end, .transition = Easing::EaseIn, .onComplete = std::move(onComplete)});
}

// Declared ahead because the start and the finish of a cycle call each other.
void StartBlinkCycle(DisplayObject& target, Blink blink);

void FinishBlinkCycle(DisplayObject& target, Blink blink) {
    // A count of 3 goes to 2, then 1, and ends after three cycles. A count of 0 stays 0, so the
    // blinking goes on without end and `onComplete` is not reached.
    if (blink.repeatCount != 1) {
        blink.repeatCount = std::max(blink.repeatCount - 1, 0);
        StartBlinkCycle(target, std::move(blink));
    } else if (blink.onComplete) {
        blink.onComplete();
    }
}

Range AlphaOf(const Blink& blink) {
    return blink.reverse ? Range{blink.minAlpha, blink.maxAlpha} : Range{blink.maxAlpha, blink.minAlpha};
}

// One cycle is the optional delay, the fade out and the fade back. The steps are defined in
// reverse, as each needs the one that follows it. They hold copies of `blink`, so nothing depends
// on this call's own variables once it has returned.
void StartBlinkCycle(DisplayObject& target, Blink blink) {
    const Range alpha = AlphaOf(blink);
    const auto back = [&target, blink, alpha] {
        Fade(target, blink.inSeconds, {alpha.end, alpha.start},
             [&target, blink] { FinishBlinkCycle(target, blink); });
    };
    const auto out = [&target, seconds = blink.outSeconds, alpha, back] {
        Fade(target, seconds, alpha, back);
    };
    if (blink.delayPeriod > 0) {
        // The target may go away during the delay, hence the guard.
        GameJuggler::DelayCall("tweenDelayedCall", blink.delayPeriod, target.Guard(out));
    } else {
        out();
    }
}

/// A call that ends itself on its first run after `target` is gone.
std::shared_ptr<DelayedCall> RepeatWhileAlive(engine::Owner target, std::function<void()> function,
                                              double period, int repeatCount) {
    // The function has to name the call that will contain it, so it gets a holder that is filled
    // once the call exists. The pointer inside is weak because the call owns the function and the
    // function owns the holder; a strong one would keep all three alive for good.
    const auto self = std::make_shared<std::weak_ptr<DelayedCall>>();
    const auto run = [target = std::move(target), function = std::move(function), self] {
        // Held until `function` returns, so the target cannot vanish in the middle of a run.
        if (const auto alive = target.Lock()) {
            function();
        } else if (const auto call = self->lock()) {
            GameJuggler::RemoveContent(call.get());
        }
    };
    auto call = std::make_shared<DelayedCall>(run, period, repeatCount);
    *self = call;
    return call;
}

} // namespace

std::shared_ptr<engine::Tween> Animate(engine::Object& target, double seconds,
                                       engine::TweenProperties properties) {
    return App::Juggler().StartTween(target, seconds, std::move(properties));
}

void AnimateAndReturn(engine::Object& target, double seconds, engine::TweenProperties there,
                      engine::TweenProperties back) {
    // Each way takes half the time: 0.4 seconds are 0.2 there and 0.2 back. This replaces any
    // `onComplete` that `there` brought along, so a caller's own completion belongs in `back`.
    there.onComplete = [&target, seconds, back = std::move(back)] { Animate(target, seconds / 2, back); };
    Animate(target, seconds / 2, std::move(there));
}

void MoveTo(DisplayObject& target, double seconds, engine::Point to, Completion onComplete) {
    Animate(target, seconds, {.x = to.x, .y = to.y, .onComplete = std::move(onComplete)});
}

void FadeIn(DisplayObject& target, double seconds, Completion onComplete, Range alpha) {
    Fade(target, seconds, alpha, std::move(onComplete));
}

void FadeOut(DisplayObject& target, double seconds, Completion onComplete, Range alpha) {
    Fade(target, seconds, alpha, std::move(onComplete));
}

void PopUpAppear(DisplayObject& target, double seconds, Appearance appearance) {
    target.SetScale(appearance.scale.start);
    target.SetAlpha(appearance.alpha.start);
    Animate(target, seconds,
            {.x = target.X(),
             .y = target.Y(),
             .scale = appearance.scale.end,
             .alpha = appearance.alpha.end,
             .transition = Easing::EaseIn,
             .onComplete = std::move(appearance.onComplete)});
}

void ScaleUp(DisplayObject& target, double seconds, Scaling scaling) {
    engine::TweenProperties properties{.scale = scaling.scale.end,
                                       .transition = Easing::EaseIn,
                                       .onComplete = std::move(scaling.onComplete)};
    target.SetScale(scaling.scale.start);
    if (scaling.keepCentered) {
        // Read before the target is shifted below, so the tween brings it back to where it stood.
        properties.x = target.X();
        properties.y = target.Y();
        target.SetPosition(target.X() + target.Width() / 2, target.Y() + target.Height() / 2);
    }
    Animate(target, seconds, std::move(properties));
}

void SwoopIntoScreen(DisplayObject& target, double seconds, double swoopToScale) {
    // Both ways are worked out from the target as it is now. A scale of 0.5 with a `swoopToScale`
    // of 1.2 goes to 0.6 while the alpha falls to 0, and then both return to their present values.
    AnimateAndReturn(target, seconds,
                     {.scale = target.Scale() * swoopToScale, .alpha = 0, .transition = Easing::EaseIn},
                     {.scale = target.Scale(), .alpha = target.Alpha(), .transition = Easing::EaseIn});
}

void FadeOutIn(DisplayObject& target, Blink blink) {
    // The first fade would set this too, but only after the delay, if there is one.
    target.SetAlpha(AlphaOf(blink).start);
    StartBlinkCycle(target, std::move(blink));
}

// Two effects run side by side: the blur rises and falls in two halves of the time, while the
// colour returns from red over the whole of it.
void BattleDamage(DisplayObject& target, double seconds) {
    engine::BlurFilter& blur = *Filters::ApplyFilter(target, Filters::Blur{.blurX = 0, .blurY = 0});
    const auto setBlur = [&blur](double share) { blur.SetBlur(damageBlur * share, damageBlur * share); };
    // The tween runs on the filter and changes it only through `onUpdate`. On the way back the
    // share is turned round: a progress of 0.25 leaves a blur of 4 * 0.75 = 3. The filter is
    // removed last, as both ways still write to it.
    AnimateAndReturn(blur, seconds, {.onUpdate = setBlur},
                     {.onUpdate = [setBlur](double progress) { setBlur(1 - progress); },
                      .onComplete = [&blur] { Filters::RemoveFilter(blur); }});

    target.SetColor(damageColor);
    Animate(target, seconds, {.color = engine::white});
}

void LoopAnimate(engine::Object& target, std::function<void()> animation, const Loop& loop) {
    const auto call = RepeatWhileAlive(target, std::move(animation), loop.period, loop.repeatCount);
    // Loops without an ID share one name, unless a random ID is appended.
    GameJuggler::Add(
        call, "loopAnimateDelayedCall" + (loop.ID.empty() ? "" : "-" + loop.ID),
        {.appendRandomID = loop.appendRandomID, .removeOnScreenChange = loop.removeOnScreenChange});
    // Makes the first run happen now and not after a whole period.
    call->RunNow();
}

void Shake(DisplayObject& target, const Shaking& shaking) {
    const std::string ID = target.Name() + "ShakeDelayedCall";
    // A second shake during the first would take a strayed position for home and leave the target
    // there. The test for `shakes` also keeps the division below from dividing by zero.
    if (shaking.shakes < 1 || GameJuggler::GetContentByID(ID)) {
        return;
    }
    const engine::Point home = target.Position();
    const engine::Point reach =
        engine::Point{target.Width(), target.Height()} * (shaking.distancePercentage / 100);
    auto jitter = [&target, home, reach, runsLeft = shaking.shakes]() mutable {
        // Strays to either side by up to half the reach: 10 percent of a width of 200 is a reach
        // of 20, so x moves by at most 10.
        const auto stray = [](double distance) { return (App::Random().Next() - 0.5) * distance; };
        // The last run goes home: of 3 shakes two stray, and the third, with `runsLeft` at 0,
        // restores the position. Each stray is measured from `home`, so they do not add up.
        target.SetPosition(--runsLeft > 0 ? home + engine::Point{stray(reach.x), stray(reach.y)} : home);
    };
    const auto call = RepeatWhileAlive(target, jitter, shaking.duration / shaking.shakes, shaking.shakes);
    GameJuggler::Add(call, ID);
    call->RunNow();
}

} // namespace wickerlore::Animations
