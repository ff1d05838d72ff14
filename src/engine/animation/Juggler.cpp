/*
 * Keeps scheduled items in one list and steps them by index, while callbacks may change that list.
 * Removal therefore only empties a slot, additions go to the end, and `AdvanceTime` erases the
 * empty slots after its loop. Finished or cancelled items can stay in the list until then, so the
 * queries skip them.
 */
#include "engine/animation/Juggler.h"

#include <algorithm>

namespace engine {
namespace {

Tween* TweenOf(const std::shared_ptr<Animatable>& item, const Object* target) {
    auto* tween = dynamic_cast<Tween*>(item.get());
    return tween && tween->HasTarget(target) && !tween->IsFinished() ? tween : nullptr;
}

} // namespace

void Juggler::Add(std::shared_ptr<Animatable> item) {
    if (item && !Contains(item.get())) {
        _items.push_back(std::move(item));
    }
}

void Juggler::Remove(const Animatable* item) {
    const auto found = std::ranges::find_if(_items, [&](const auto& each) { return each.get() == item; });
    if (found != _items.end()) {
        // Erasing here would shift the items that a running `AdvanceTime` has yet to reach. The
        // local pointer also keeps the item alive for the `Interrupt` below.
        const auto removed = std::exchange(*found, nullptr);
        if (auto* call = dynamic_cast<DelayedCall*>(removed.get())) {
            // A call removed by its own function is still inside its loop, and would otherwise go
            // on to make the runs left in this frame.
            call->Interrupt();
        }
    }
}

bool Juggler::Contains(const Animatable* item) const {
    return item && !item->IsFinished() &&
           std::ranges::any_of(_items, [&](const auto& each) { return each.get() == item; });
}

void Juggler::Clear() {
    // The copy keeps the loop valid, and the items alive, if letting go of one changes the list.
    for (const auto& item : std::vector(_items)) {
        Remove(item.get());
    }
}

int Juggler::Count() const {
    return static_cast<int>(
        std::ranges::count_if(_items, [](const auto& item) { return item && !item->IsFinished(); }));
}

std::shared_ptr<Tween> Juggler::StartTween(Owner target, double seconds, TweenProperties properties) {
    auto tween = std::make_shared<Tween>(std::move(target), seconds, std::move(properties));
    _items.push_back(tween);
    return tween;
}

void Juggler::RemoveTweens(const Object* target) {
    for (const auto& item : _items) {
        if (Tween* tween = TweenOf(item, target)) {
            // The tween keeps its slot; the next advance finds it finished and drops it.
            tween->Cancel();
        }
    }
}

bool Juggler::ContainsTweens(const Object* target) const {
    return std::ranges::any_of(_items, [&](const auto& item) { return TweenOf(item, target) != nullptr; });
}

std::shared_ptr<DelayedCall> Juggler::DelayCall(std::function<void()> function, double seconds) {
    return RepeatCall(std::move(function), seconds, 1);
}

std::shared_ptr<DelayedCall> Juggler::RepeatCall(std::function<void()> function, double period,
                                                 int repeatCount) {
    auto call = std::make_shared<DelayedCall>(std::move(function), period, repeatCount);
    _items.push_back(call);
    return call;
}

void Juggler::AdvanceTime(double seconds) {
    // Fixed before the loop, so that items added by callbacks wait for the next advance.
    const std::size_t count = _items.size();
    for (std::size_t index = 0; index < count; ++index) {
        // A copy, not a reference: a callback may empty this slot or make the vector reallocate
        // while the item is still running.
        const std::shared_ptr<Animatable> item = _items[index];
        if (item && !item->IsFinished()) {
            item->AdvanceTime(seconds);
        }
        if (item && item->IsFinished()) {
            _items[index] = nullptr;
        }
    }
    std::erase(_items, nullptr);
}

} // namespace engine
