#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace baker {

[[nodiscard]] std::string Trim(std::string_view text);

/// The trimmed pieces between any of the `separators`, empty ones left out.
[[nodiscard]] std::vector<std::string> Split(std::string_view text, std::string_view separators = " \t\n,");

[[nodiscard]] std::string ReplaceAll(std::string text, std::string_view from, std::string_view to);

[[nodiscard]] std::optional<double> TryNumber(std::string_view text);

/// Throws unless all of `text` is a number.
[[nodiscard]] double ToNumber(std::string_view text);

/// The number to four decimals, without trailing zeros.
[[nodiscard]] std::string ToText(double number);

} // namespace baker
