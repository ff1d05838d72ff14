/*
 * Turns one seeded generator into ranges, chances and picks, so every roll moves the sequence on
 * for whatever is rolled next.
 */
#pragma once

#include "utils/Maths.h"
#include "utils/Random.h"

#include <initializer_list>

namespace wickerlore::monkey {

/// The monkey's own chance, apart from the game's.
class Dice {
public:
    explicit Dice(std::uint64_t seed) : _random(seed) {}

    // A Next() of 0.25 makes Between(-20, 20) return -10.
    [[nodiscard]] double Between(double low, double high) { return low + (high - low) * _random.Next(); }
    [[nodiscard]] int Below(int count) { return Maths::ToInt(Between(0, count)); }
    [[nodiscard]] bool OneIn(int count) { return Below(count) == 0; }

    template <typename List>
    [[nodiscard]] const auto& From(const List& list) {
        return Maths::RandomElement(_random, list);
    }

    // Returns a copy, because the array behind the braces is gone once the call's full expression
    // ends.
    template <typename T>
    [[nodiscard]] T Among(std::initializer_list<T> choices) {
        return std::data(choices)[Maths::RandomIndex(_random, choices.size())];
    }

private:
    Random _random;
};

} // namespace wickerlore::monkey
