#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// How every amount is shown. An infinite amount counts as the largest finite one, and NaN as 0.
namespace wickerlore::WordNumbers {

inline constexpr int decimalPlacesForBigNumbers = 3;

struct Options {
    /// Decimals for an amount that is shown without a name.
    int decimalPlacesForLowNumbers = 0;
    /// The amount is counted in units of ten to this power.
    double valueOffset = 0;
    /// When above 0, a longer name is cut to this length and ends in "...".
    std::size_t wordNameMaxLength = 0;
};

/// "999,999", and from a million up "1.235 Million".
[[nodiscard]] std::string getWordNumbers(double value, const Options& options = {});

/// The power of ten of the leading digit group: 6 for millions, 9 for billions, 0 below a million.
[[nodiscard]] double getPowerOf(double value, double valueOffset = 0);

/// The milestone title, "Millionaire". There is none below a million.
[[nodiscard]] std::optional<std::string> getXAire(double value, double valueOffset = 0);

/// The index of a milestone title: 1 for "Millionaire", 2 for "Billionaire", 1,000,000 for
/// "Infinitillionaire". None for a text that is no title.
[[nodiscard]] std::optional<double> getXAireIndex(std::string_view title);

} // namespace wickerlore::WordNumbers
