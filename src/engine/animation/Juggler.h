#pragma once

#include "engine/animation/DelayedCall.h"
#include "engine/animation/Tween.h"

#include <memory>
#include <vector>

namespace engine {

/// The scheduler: advances its items in the order they were added, and holds each until it has finished.
/// Callbacks may add and remove items freely; one added during an advance first moves in the next.
class Juggler {
public:
    /// Adding an item twice, or null, does nothing.
    void Add(std::shared_ptr<Animatable> item);
    void Remove(const Animatable* item);
    [[nodiscard]] bool Contains(const Animatable* item) const;
    void Clear();
    [[nodiscard]] int Count() const;

    std::shared_ptr<Tween> StartTween(Owner target, double seconds, TweenProperties properties);
    void RemoveTweens(const Object* target);
    [[nodiscard]] bool ContainsTweens(const Object* target) const;

    std::shared_ptr<DelayedCall> DelayCall(std::function<void()> function, double seconds);
    std::shared_ptr<DelayedCall> RepeatCall(std::function<void()> function, double period,
                                            int repeatCount = DelayedCall::endless);

    void AdvanceTime(double seconds);

private:
    /// A removed item leaves a null, which the next advance sweeps away.
    std::vector<std::shared_ptr<Animatable>> _items;
};

} // namespace engine
