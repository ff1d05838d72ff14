#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// JSON that comes from a disk or a network, where anything can have happened to it.
namespace wickerlore::SafeJson {

inline constexpr std::size_t maxBytes = std::size_t{32} * 1024 * 1024;
/// Far deeper than any record, and shallow enough to walk by recursion.
inline constexpr int maxDepth = 64;

/// None for a text that is not JSON or is longer than `maxBytes`. Whatever is nested deeper than `maxDepth`
/// reads as null, and a number too large for a double as the largest one.
[[nodiscard]] std::optional<nlohmann::json> Parse(std::string_view text);

/// Never fails: bytes that are not UTF-8 are replaced.
[[nodiscard]] std::string Dump(const nlohmann::json& value);

/// A number that JSON can hold: finite, and written without ".0" when it is whole.
[[nodiscard]] nlohmann::json Number(double number);

/// The text of a text or a number; none for any other value.
[[nodiscard]] std::optional<std::string> AsText(const nlohmann::json& value);

/// Whether the value is a text without characters. A null or an empty list is not.
[[nodiscard]] bool IsEmptyText(const nlohmann::json& value);

/// The number in a number or a text; none for any other value.
[[nodiscard]] std::optional<double> AsNumber(const nlohmann::json& value);

} // namespace wickerlore::SafeJson
