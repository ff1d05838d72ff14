/*
 * Moves a target from the values it has at the first step after the delay to the requested ones.
 * Each step pins the target, turns elapsed time into eased progress, applies it if the target is a
 * `DisplayObject`, and then calls `onUpdate`. The step that reaches the duration also finishes the
 * tween and calls `onComplete`.
 */
#include "engine/animation/Tween.h"

#include "engine/display/DisplayObject.h"

#include <algorithm>
#include <cmath>

namespace engine {

// The clock starts at minus the delay, so time beyond the delay is not lost: with delay 0.5, a
// first step of 0.7 lands 0.2 into the movement.
Tween::Tween(Owner target, double seconds, TweenProperties properties)
    : _target(std::move(target)),
      _duration(seconds),
      _properties(std::move(properties)),
      _elapsed(-_properties.delay) {}

void Tween::AdvanceTime(double seconds) {
    const auto target = _finished ? nullptr : _target.Lock();
    _elapsed += seconds;
    if (!target || _elapsed < -timeTolerance) {
        return;
    }
    const bool isLastStep = _elapsed >= _duration - timeTolerance;
    // The last step uses exactly 1, whatever the overshoot, and so never divides by a duration of
    // zero. The `max` evens out a time that the tolerance let through just below zero.
    const double progress =
        isLastStep ? 1 : Ease(_properties.transition, std::max(0.0, _elapsed) / _duration);
    if (auto* object = dynamic_cast<DisplayObject*>(target.get())) {
        // Reading this late takes in changes made to the object during the delay.
        if (!std::exchange(_started, true)) {
            ReadStartValues(*object);
        }
        Apply(*object, progress);
    }
    if (_properties.onUpdate) {
        _properties.onUpdate(progress);
    }
    // Asked again because `onUpdate` may have ended the tween, and then `onComplete` must not run.
    if (isLastStep && !IsFinished()) {
        _finished = true;
        // Moved out first, so the callback and what it captured are released once it has run.
        if (const auto onComplete = std::exchange(_properties.onComplete, nullptr)) {
            onComplete();
        }
    }
}

void Tween::ReadStartValues(const DisplayObject& object) {
    const auto track = [&](const std::optional<double>& end, double (DisplayObject::*get)() const,
                           void (DisplayObject::*set)(double)) {
        // Properties left unset get no track, so the tween does not write to them.
        if (end) {
            _tracks.push_back({set, (object.*get)(), *end});
        }
    };
    track(_properties.x, &DisplayObject::X, &DisplayObject::SetX);
    track(_properties.y, &DisplayObject::Y, &DisplayObject::SetY);
    track(_properties.width, &DisplayObject::Width, &DisplayObject::SetWidth);
    track(_properties.height, &DisplayObject::Height, &DisplayObject::SetHeight);
    track(_properties.scale, &DisplayObject::Scale, &DisplayObject::SetScale);
    track(_properties.scaleX, &DisplayObject::ScaleX, &DisplayObject::SetScaleX);
    track(_properties.scaleY, &DisplayObject::ScaleY, &DisplayObject::SetScaleY);
    track(_properties.rotation, &DisplayObject::Rotation, &DisplayObject::SetRotation);
    track(_properties.alpha, &DisplayObject::Alpha, &DisplayObject::SetAlpha);
    _startColor = object.Color();
}

void Tween::Apply(DisplayObject& object, double progress) {
    for (const Track& track : _tracks) {
        (object.*track.set)(std::lerp(track.from, track.to, progress));
    }
    if (_properties.color) {
        // Mixes from the stored start colour, not the current one, so that steps do not compound.
        object.SetColor(Mix(Rgba::From(_startColor), Rgba::From(*_properties.color), progress).ToRgb());
    }
}

} // namespace engine
