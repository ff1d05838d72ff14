#pragma once

#include <optional>
#include <string>
#include <string_view>

/// The short-scale names of the powers of a thousand.
namespace wickerlore::ConwayWechslerSystem {

/// The step by which one overflow raises a big number's offset.
inline constexpr double offsetAmount = 306;
inline constexpr double infinitillionPowerOf = 3000006;
inline constexpr double maximumPowerOf = infinitillionPowerOf;

/// The name of every power beyond the two-level compounds.
inline constexpr std::string_view customTooBigWord = "Infinitillion";

/// The name of the digit group whose power of ten is `powerOf` + 3: 3 gives "Million".
[[nodiscard]] std::string Generate(double powerOf);

/// The least power that `Generate` gives `name` for: 3 for "Million". None for a text that is no name.
[[nodiscard]] std::optional<double> PowerOf(std::string_view name);

/// Successive names, quoted and separated by commas, for the developer console.
[[nodiscard]] std::string GenerateList(int iterations = 10, double startingPowerOf = 0);

} // namespace wickerlore::ConwayWechslerSystem
