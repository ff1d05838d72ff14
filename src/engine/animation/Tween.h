#pragma once

#include "engine/Color.h"
#include "engine/Object.h"
#include "engine/animation/Animatable.h"
#include "engine/animation/Easing.h"

#include <functional>
#include <optional>
#include <vector>

namespace engine {

class DisplayObject;

/// The end values of a tween, which apply when its target is a display object, and how it gets there.
struct TweenProperties {
    std::optional<double> x;
    std::optional<double> y;
    std::optional<double> width;
    std::optional<double> height;
    std::optional<double> scale;
    std::optional<double> scaleX;
    std::optional<double> scaleY;
    std::optional<double> rotation;
    std::optional<double> alpha;
    std::optional<Rgb> color;
    Easing transition = Easing::Linear;
    double delay = 0;
    /// Gets the eased progress, from 0 to exactly 1; for moving anything not listed above.
    std::function<void(double)> onUpdate;
    std::function<void()> onComplete;
};

/// Moves properties from the values they have at its first step. It holds its target weakly, keeps it alive
/// during its callbacks, and ends without completing when the target is gone or disposed.
class Tween : public Animatable {
public:
    Tween(Owner target, double seconds, TweenProperties properties);

    [[nodiscard]] bool HasTarget(const Object* target) const { return _target.Is(target); }
    /// Ends it where it stands, without `onComplete`.
    void Cancel() { _finished = true; }

    void AdvanceTime(double seconds) override;
    [[nodiscard]] bool IsFinished() const override { return _finished || !_target.IsAlive(); }

private:
    struct Track {
        void (DisplayObject::*set)(double);
        double from;
        double to;
    };

    void ReadStartValues(const DisplayObject& object);
    void Apply(DisplayObject& object, double progress);

    Owner _target;
    double _duration;
    TweenProperties _properties;
    double _elapsed;
    std::vector<Track> _tracks;
    Rgb _startColor = white;
    bool _started = false;
    bool _finished = false;
};

} // namespace engine
