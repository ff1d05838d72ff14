/*
 * Turns platform touches and wheel turns into events that bubble from the object hit up to the
 * root. Begin records a touch under its id, Continue delivers its later phases to followers and
 * then to the tree, and the record is erased after the last one. Listeners may call back into the
 * router or destroy objects at any point, so chains and records are held by shared pointers during
 * delivery.
 */
#include "engine/input/TouchRouter.h"

#include "engine/display/Stage.h"

namespace engine {
namespace {

/// The object and its ancestors, held alive: a listener may well destroy any of them.
std::vector<DisplayObjectPtr> BubbleChain(DisplayObject* object) {
    std::vector<DisplayObjectPtr> chain;
    for (; object; object = object->Parent()) {
        chain.push_back(object->Pin<DisplayObject>());
    }
    return chain;
}

void Bubble(const Touch& touch) {
    for (const auto& object : BubbleChain(touch.target.get())) {
        object->touched.Emit(touch);
    }
}

} // namespace

bool TouchRouter::Route(const platform::TouchEvent& event, double time) {
    const Point position{event.x, event.y};
    // Read first, since Continue erases a touch that ends, and the answer is about the touch as it
    // was before.
    const bool isDown = _touches.contains(event.id);
    switch (event.phase) {
    case platform::TouchPhase::Began:
        // If the id is still down, its old touch is cancelled first, so that its listeners hear an
        // end before the new one begins. For an unknown id this does nothing.
        Continue(event.id, TouchPhase::Cancelled, position, time);
        return Begin(event.id, position, time);
    case platform::TouchPhase::Moved:
        Continue(event.id, TouchPhase::Moved, position, time);
        break;
    case platform::TouchPhase::Ended:
        Continue(event.id, TouchPhase::Ended, position, time);
        break;
    case platform::TouchPhase::Cancelled:
        Continue(event.id, TouchPhase::Cancelled, position, time);
        break;
    }
    return isDown;
}

bool TouchRouter::Route(const platform::WheelEvent& event) {
    WheelEvent wheel{.position = {event.x, event.y}, .delta = {event.deltaX, event.deltaY}};
    const auto chain = BubbleChain(_root.HitTest(wheel.position));
    for (const auto& object : chain) {
        if (!wheel.handled) {
            object->wheeled.Emit(wheel);
        }
    }
    // True whenever something lay under the pointer, even if no listener handled the turn.
    return !chain.empty();
}

void TouchRouter::CancelAll(double time) {
    // Loops over a copy, because Continue erases from the map.
    for (const auto& [id, touch] : std::map(_touches)) {
        Continue(id, TouchPhase::Cancelled, touch->position, time);
    }
}

Connection TouchRouter::Follow(int touchId, Owner owner, std::function<void(const Touch&)> listener) {
    const auto found = _touches.find(touchId);
    return found == _touches.end() ? Connection()
                                   : found->second->followers.Connect(std::move(owner), std::move(listener));
}

bool TouchRouter::Claim(int touchId, const Object& claimant) {
    const auto found = _touches.find(touchId);
    if (found == _touches.end()) {
        return false;
    }
    Owner& holder = found->second->claimant;
    // A claim lapses with its claimant, after which the next object to ask gets the touch. Asking
    // again for a touch one already holds gives true.
    if (!holder.IsAlive()) {
        holder = claimant;
    }
    return holder.Is(&claimant);
}

const Object* TouchRouter::Claimant(int touchId) const {
    const auto found = _touches.find(touchId);
    return found == _touches.end() ? nullptr : found->second->claimant.Lock().get();
}

bool TouchRouter::Begin(int id, Point position, double time) {
    DisplayObject* target = _root.HitTest(position);
    if (!target) {
        // Nothing is recorded, so the later phases of this touch are ignored too.
        return false;
    }
    const auto active = std::make_shared<ActiveTouch>();
    active->target = target;
    active->startPosition = position;
    active->position = position;
    // Recorded before it bubbles, so that listeners of the first phase can already follow or claim
    // it.
    _touches[id] = active;
    Bubble({id, TouchPhase::Began, position, position, position, time, target->Pin<DisplayObject>()});
    return true;
}

void TouchRouter::Continue(int id, TouchPhase phase, Point position, double time) {
    const auto found = _touches.find(id);
    // A listener may cancel touches while one is ending; this check keeps that touch from ending
    // twice.
    if (found == _touches.end() || found->second->isEnding) {
        return;
    }
    // This copy keeps the record alive if a nested call erases it from the map.
    const std::shared_ptr<ActiveTouch> active = found->second;
    const Point previous = std::exchange(active->position, position);
    Touch touch{id, phase, position, previous, active->startPosition, time, active->target.Lock()};
    const bool isOver = touch.IsOver();
    active->isEnding = isOver;
    active->followers.Emit(touch);

    const bool reachesTree =
        _root.IsTouchable() && touch.target && touch.target->GetStage() == _root.GetStage();
    // A follower may have cancelled the touch during a move. The nested call has then delivered
    // the end, and the tree must not hear a move after it.
    if (isOver || (reachesTree && !active->isEnding)) {
        touch.phase = reachesTree ? phase : TouchPhase::Cancelled;
        Bubble(touch);
    }
    if (isOver) {
        // Erased only now, so that the claim can still be looked up while the last phase bubbles.
        _touches.erase(id);
    }
}

} // namespace engine
