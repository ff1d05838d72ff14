#pragma once

#include <nlohmann/json_fwd.hpp>

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

/// JSON that comes from a disk or a network, where anything can have happened to it.
namespace wickerlore::SafeJson {

/// The longest text that the game writes. A reader may take longer texts, which earlier versions wrote, but
/// never shorter ones.
inline constexpr std::size_t maxBytes = std::size_t{32} * 1024 * 1024;
/// Far deeper than any record, and shallow enough to walk by recursion.
inline constexpr int maxDepth = 64;

/// The text as `Parse` reads it, without a byte-order mark. In quoted texts, each raw control character, each
/// byte that is not part of a UTF-8 sequence and each escaped surrogate without its partner becomes U+FFFD,
/// as `Dump` replaces them. A number too large for a double becomes the
/// largest one, and whatever is nested deeper than `maxDepth` becomes null.
[[nodiscard]] std::string Clean(std::string_view text);

/// None for a text that is not JSON, even once cleaned, or that is longer than `maxLength`. `cleaned`
/// receives the text that was parsed, in which a `JsonPlace` finds each value's own text.
[[nodiscard]] std::optional<nlohmann::json> Parse(std::string_view text, std::string* cleaned = nullptr,
                                                  std::size_t maxLength = maxBytes);

/// Never fails: bytes that are not UTF-8 are replaced. A `Verbatim` value is written as it stands.
[[nodiscard]] std::string Dump(const nlohmann::json& value);

/// A value that is already JSON text, kept byte for byte until it is dumped. The text must be JSON.
[[nodiscard]] nlohmann::json Verbatim(std::string_view text);

/// A number that JSON can hold: finite, and written without ".0" when it is whole.
[[nodiscard]] nlohmann::json Number(double number);

/// The most that `text` takes inside a quoted JSON text, however its writer escapes it: a quote, a backslash
/// or a slash takes two bytes, a control character six, a character of two or three UTF-8 bytes six (one
/// "\uXXXX") and one of four bytes twelve (a surrogate pair). A text takes what its parts take together.
[[nodiscard]] std::size_t QuotedBytes(std::string_view text);

/// The text of a text or a number; none for any other value.
[[nodiscard]] std::optional<std::string> AsText(const nlohmann::json& value);

/// Whether the value is a text without characters. A null or an empty list is not.
[[nodiscard]] bool IsEmptyText(const nlohmann::json& value);

/// The number in a number or a text; none for any other value.
[[nodiscard]] std::optional<double> AsNumber(const nlohmann::json& value);

/// The flag in a flag, in 0 or 1, or in a text of either or of "true" or "false"; none for any other value.
[[nodiscard]] std::optional<bool> AsFlag(const nlohmann::json& value);

} // namespace wickerlore::SafeJson
