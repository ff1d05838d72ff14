#pragma once

#include "engine/Object.h"
#include "engine/Signal.h"

#include <functional>

namespace engine {
class DisplayObject;
struct Touch;
} // namespace engine

namespace wickerlore {

enum class Input { On, Locked, LockedWithOverlay };

struct TouchCallbacks {
    std::function<void()> onEnded;
    std::function<void()> onBegan;
    std::function<void()> onMoved;
};

namespace App {

/// Sets the one input lock. It is not counted: the first release frees input for everyone who locked it, and
/// a second lock changes nothing. Ignored while `preventChangesToUserInteraction` is set.
void UserInteraction(Input input);

[[nodiscard]] bool IsInputLocked();

/// Counts one second off the lock, and releases it when it has stood for too long.
void CountDownInputLock();

/// The touch rules: a finger must lift over what it touched, with input on, no root transition under way and
/// no list around the target scrolling.
[[nodiscard]] bool IsTouchAllowed(const engine::Touch& touch);

/// Whether a key may act on what a tap would: with input on and no root transition under way.
[[nodiscard]] bool IsKeyAllowed();

/// Runs the callback of the touch's phase, if the touch is allowed.
void TouchHandler(const engine::Touch& touch, const TouchCallbacks& callbacks);

/// Runs `onTap` for every allowed touch that ends on `object` or inside it, for as long as `owner` lives.
engine::Connection OnTap(engine::DisplayObject& object, engine::Owner owner, std::function<void()> onTap);

} // namespace App
} // namespace wickerlore
