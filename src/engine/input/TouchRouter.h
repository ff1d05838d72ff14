#pragma once

#include "engine/Signal.h"
#include "engine/input/Touch.h"
#include "platform/Input.h"

#include <map>

namespace engine {

/// Finds the target of each touch and wheel turn in one display tree, and bubbles the event up from it.
///
/// A touch keeps the target on which it began. While the root is untouchable no touch begins, and one that
/// is down reports no moves to the tree and ends there as `Cancelled`. Its followers hear it as it is.
class TouchRouter {
public:
    explicit TouchRouter(DisplayObject& root) : _root(root) {}

    /// False when the event belongs to nothing in this tree.
    bool Route(const platform::TouchEvent& event, double time);
    bool Route(const platform::WheelEvent& event);
    void CancelAll(double time);

    /// Hears the rest of a touch that is down, before the tree does, whatever becomes of its target.
    Connection Follow(int touchId, Owner owner, std::function<void(const Touch&)> listener);

    /// Marks a touch as one object's drag, so that others can leave it alone. False when another has it.
    bool Claim(int touchId, const Object& claimant);
    /// Null for a touch that nobody has claimed.
    [[nodiscard]] const Object* Claimant(int touchId) const;

private:
    struct ActiveTouch {
        WeakRef<DisplayObject> target;
        Point startPosition;
        Point position;
        Owner claimant;
        Signal<const Touch&> followers;
        /// Its last phase is being delivered, during which its claim still stands.
        bool isEnding = false;
    };

    bool Begin(int id, Point position, double time);
    void Continue(int id, TouchPhase phase, Point position, double time);

    DisplayObject& _root;
    std::map<int, std::shared_ptr<ActiveTouch>> _touches;
};

} // namespace engine
