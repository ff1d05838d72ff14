/*
 * Rounds, converts, prints, parses and randomly draws numbers, with defined results at the edges
 * of floating point. Number texts share one path: the shortest decimal form is split into digits
 * and a power of ten, then laid out with or without an exponent. The random functions take their
 * chance from the caller's Random, so the order and count of draws shape what later calls get.
 */
#include "utils/Maths.h"

#include "utils/Random.h"
#include "utils/Strings.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <charconv>
#include <cmath>
#include <limits>
#include <numeric>

namespace wickerlore::Maths {
namespace {

template <typename Integer>
Integer Saturate(double number) {
    using Limits = std::numeric_limits<Integer>;
    // NaN fails both comparisons below and would reach the cast, which is undefined for it.
    if (std::isnan(number)) {
        return 0;
    }
    if (number <= static_cast<double>(Limits::min())) {
        return Limits::min();
    }
    // The largest int64 becomes 2^63 as a double, one above the range, so equality must be caught
    // here too.
    if (number >= static_cast<double>(Limits::max())) {
        return Limits::max();
    }
    return static_cast<Integer>(number);
}

/// The fewest digits that read back as a number, and the power of ten of the first of them.
struct Decimal {
    std::string digits;
    int exponent = 0;
};

// The magnitude must be finite and not negative. 1234.5 is written as 1.2345e+03, which gives the
// digits 12345 and the exponent 3.
Decimal ShortestDecimal(double magnitude) {
    std::array<char, 32> buffer{};
    char* const end =
        std::to_chars(buffer.data(), buffer.data() + buffer.size(), magnitude, std::chars_format::scientific)
            .ptr;
    char* const mark = std::find(buffer.data(), end, 'e');
    Decimal decimal{.digits = std::string(buffer.data(), mark),
                    .exponent = std::stoi(std::string(mark + 1, end))};
    std::erase(decimal.digits, '.');
    return decimal;
}

// Digits 25 with exponent -3 give 0.0025, 125 with 1 gives 12.5, and 12 with 4 gives 12000.
std::string Positional(Decimal decimal) {
    if (decimal.exponent < 0) {
        return "0." + std::string(static_cast<std::size_t>(-decimal.exponent - 1), '0') + decimal.digits;
    }
    const auto wholeDigits = static_cast<std::size_t>(decimal.exponent) + 1;
    if (decimal.digits.size() > wholeDigits) {
        return decimal.digits.insert(wholeDigits, ".");
    }
    decimal.digits.resize(wholeDigits, '0');
    return decimal.digits;
}

std::string Scientific(Decimal decimal) {
    if (decimal.digits.size() > 1) {
        decimal.digits.insert(1, ".");
    }
    // A negative exponent brings its own minus sign.
    return decimal.digits + (decimal.exponent < 0 ? "e" : "e+") + std::to_string(decimal.exponent);
}

std::string Sign(double number) {
    return number < 0 ? "-" : "";
}

} // namespace

double Round(double number) {
    // Not floor(number + 0.5): that sum itself rounds, just below a half and above 2^52.
    const double whole = std::floor(number);
    return number - whole >= 0.5 ? whole + 1 : whole;
}

double round2Decimal(double number, int decimals) {
    const double scale = std::pow(10.0, decimals);
    const double scaled = number * scale;
    // If scaling overflows, the number comes back unrounded instead of as infinity.
    return std::isfinite(scaled) ? Round(scaled) / scale : number;
}

int ToInt(double number) {
    return Saturate<int>(number);
}

std::int64_t ToInt64(double number) {
    return Saturate<std::int64_t>(number);
}

std::size_t ToIndex(double number) {
    return Saturate<std::size_t>(number);
}

double ToFinite(double number) {
    constexpr double largest = std::numeric_limits<double>::max();
    // Clamping would let NaN through, so it is caught first.
    return std::isnan(number) ? 0 : std::clamp(number, -largest, largest);
}

std::string NumberText(double number) {
    constexpr int lowestPlainExponent = -6;
    constexpr int highestPlainExponent = 20;
    if (std::isnan(number)) {
        return "NaN";
    }
    if (std::isinf(number)) {
        return Sign(number) + "Infinity";
    }
    const Decimal decimal = ShortestDecimal(std::abs(number));
    const bool plain = decimal.exponent >= lowestPlainExponent && decimal.exponent <= highestPlainExponent;
    return Sign(number) + (plain ? Positional(decimal) : Scientific(decimal));
}

std::string PlainNumberText(double number) {
    return Sign(number) + Positional(ShortestDecimal(std::abs(ToFinite(number))));
}

std::optional<double> ParseNumber(std::string_view text) {
    const std::string trimmed = Strings::trim(text);
    const char* first = trimmed.data();
    const char* const last = first + trimmed.size();
    // from_chars takes no leading plus. The second test keeps "+-5" from being read as -5.
    if (trimmed.starts_with('+') && !trimmed.starts_with("+-")) {
        ++first;
    }
    double number = 0;
    const auto [end, error] = std::from_chars(first, last, number);
    // Trailing text such as in "12px" is refused, and so are "inf" and "nan", which from_chars
    // accepts.
    if (error != std::errc{} || end != last || !std::isfinite(number)) {
        return std::nullopt;
    }
    return number;
}

double RandomNumberBetween(Random& random, double low, double high, int decimalPlaces) {
    if (decimalPlaces == 0) {
        // The added 1 lets the upper end come up: from 1 to 6, a draw of 0.99 gives 1 +
        // floor(5.94) = 6.
        return low + std::floor(random.Next() * (high - low + 1));
    }
    return round2Decimal(random.Next() * (high - low) + low, decimalPlaces);
}

std::size_t RandomIndex(Random& random, std::size_t count) {
    assert(count > 0);
    // The draw stays below 1, so the count itself is not reached: 0.99 of 4 elements is 3.96, cut
    // to position 3.
    return ToIndex(random.Next() * static_cast<double>(count));
}

bool ChanceRoll(Random& random, double chance) {
    constexpr double certain = 100;
    // Without this, a chance of 0 would still succeed on a roll of 0.
    if (chance == certain || chance == 0) {
        return chance == certain;
    }
    return RandomNumberBetween(random, 0, certain) <= chance;
}

std::vector<int> GetUniqueRandomNumbersBetween(Random& random, std::size_t numbersCount, int startNumber,
                                               int endNumber) {
    if (endNumber < startNumber) {
        return {};
    }
    std::vector<int> numbers(static_cast<std::size_t>(endNumber - startNumber) + 1);
    std::iota(numbers.begin(), numbers.end(), startNumber);
    // Sattolo's shuffle: each position swaps with one strictly below it.
    for (std::size_t position = numbers.size() - 1; position > 0; --position) {
        std::swap(numbers[position], numbers[RandomIndex(random, position)]);
    }
    // Asking for more numbers than the range holds gives the whole range.
    numbers.resize(std::min(numbersCount, numbers.size()));
    return numbers;
}

} // namespace wickerlore::Maths
