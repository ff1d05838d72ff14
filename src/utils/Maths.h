#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace wickerlore {

class Random;

namespace Maths {

/// The nearest whole number, halves upward: 2.5 gives 3 and -2.5 gives -2.
[[nodiscard]] double Round(double number);

/// Rounds to `decimals` places, halves upward.
[[nodiscard]] double round2Decimal(double number, int decimals);

/// Cuts toward zero. NaN gives 0, and a number out of range the nearest end of the range.
[[nodiscard]] int ToInt(double number);
[[nodiscard]] std::int64_t ToInt64(double number);
[[nodiscard]] std::size_t ToIndex(double number);

/// NaN gives 0, and an infinity the largest finite number of its sign.
[[nodiscard]] double ToFinite(double number);

/// The shortest text that reads back as `number`: "5", "0.85", "1e+306". Plain digits from 1e-6 to below
/// 1e21.
[[nodiscard]] std::string NumberText(double number);

/// The same digits for a finite number, never with an exponent.
[[nodiscard]] std::string PlainNumberText(double number);

/// The finite decimal number that `text` holds, white space around it aside.
[[nodiscard]] std::optional<double> ParseNumber(std::string_view text);

/// A whole number from `low` to `high`, both included; with `decimalPlaces`, a fraction rounded to them.
[[nodiscard]] double RandomNumberBetween(Random& random, double low, double high, int decimalPlaces = 0);

/// A position in a list of `count` elements, which must not be empty.
[[nodiscard]] std::size_t RandomIndex(Random& random, std::size_t count);

template <typename List>
[[nodiscard]] const auto& RandomElement(Random& random, const List& list) {
    return list[RandomIndex(random, std::size(list))];
}

/// Whether a whole roll from 0 to 100 is at most `chance`. Chances of exactly 0 and 100 draw nothing.
[[nodiscard]] bool ChanceRoll(Random& random, double chance);

/// The first `numbersCount` of the range, shuffled so that no number keeps its place.
[[nodiscard]] std::vector<int> GetUniqueRandomNumbersBetween(Random& random, std::size_t numbersCount,
                                                             int startNumber = 0, int endNumber = 9);

} // namespace Maths
} // namespace wickerlore
