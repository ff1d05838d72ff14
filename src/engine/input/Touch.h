#pragma once

#include "engine/Geometry.h"

#include <memory>

namespace engine {

class DisplayObject;

/// Every touch that began ends with `Ended` or `Cancelled`. A cancelled one must not count as a tap.
enum class TouchPhase { Began, Moved, Ended, Cancelled };

/// One finger, or the mouse with its button down. Positions are in stage pixels.
struct Touch {
    int id = 0;
    TouchPhase phase = TouchPhase::Began;
    Point position;
    Point previousPosition;
    Point startPosition;
    /// Seconds on the stage's clock.
    double time = 0;
    /// The object on which the touch began; null for a follower once that is gone. Holding a touch holds it.
    std::shared_ptr<DisplayObject> target;

    [[nodiscard]] Point LocationIn(const DisplayObject& space) const;
    [[nodiscard]] bool IsOver() const { return phase == TouchPhase::Ended || phase == TouchPhase::Cancelled; }
};

/// A turn of the mouse wheel, in notches. Positive `delta.y` asks for what lies further down.
struct WheelEvent {
    Point position;
    Point delta;
    /// Set by the listener that used it, which stops the event from bubbling further.
    bool handled = false;
};

} // namespace engine
