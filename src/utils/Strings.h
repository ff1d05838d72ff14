#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wickerlore {

class Random;

/// Texts are UTF-8. Letter case is changed for ASCII letters only.
namespace Strings {

[[nodiscard]] std::string str_replace(std::string_view search, std::string_view replace,
                                      std::string_view subject);

/// The pieces between separators, empty ones included; always at least one.
[[nodiscard]] std::vector<std::string> Split(std::string_view text, char separator);

[[nodiscard]] std::string trim(std::string_view text);

/// The number of characters, as opposed to bytes.
[[nodiscard]] std::size_t Length(std::string_view text);

/// Whether the text is 1 to `longest` ASCII letters, digits, "-" and "_": safe in a path or a link.
[[nodiscard]] bool IsCode(std::string_view text, std::size_t longest);

/// The text less its control characters: U+0000 to U+001F, U+007F and U+0080 to U+009F.
[[nodiscard]] std::string WithoutControlCharacters(std::string_view text);

/// Cuts a text longer than `maxLength` characters to that length and adds "...".
[[nodiscard]] std::string limitString(std::string_view text, std::size_t maxLength);

[[nodiscard]] std::string ToLower(std::string_view text);
[[nodiscard]] std::string ToUpper(std::string_view text);
[[nodiscard]] std::string ucfirst(std::string_view text);

/// Lower case with blanks as hyphens, the form that names take in asset paths: "Game Sales" gives
/// "game-sales".
[[nodiscard]] std::string Slug(std::string_view text);

[[nodiscard]] std::string randomCaseEachLetter(Random& random, std::string_view text);

/// Removes the placeholders "{}", "{1}", "{2}" and so on.
[[nodiscard]] std::string removeRemainingTextIDVars(std::string_view text);

[[nodiscard]] bool containsNonEnglishCharacters(std::string_view text);

/// Whether `search`, taken literally, stands in `text` with a word boundary on either side.
[[nodiscard]] bool containsExactString(std::string_view text, std::string_view search);

/// The text between `start` and the `end` that follows it, less its last character (the dot before a file
/// extension). Empty when a marker is missing.
[[nodiscard]] std::string getSubString(std::string_view start, std::string_view end,
                                       std::string_view fullString);

/// A number by which versions compare: "1.2.3" gives 1002003.
[[nodiscard]] double GetVersionNumberFromString(std::string_view version);

/// A whole number of 0 or more, padded with zeros.
[[nodiscard]] std::string doubleDigitFormat(double number);
[[nodiscard]] std::string tripleDigitFormat(double number);

/// Rounds to `decimalPlaces`, halves upward. A negative count leaves the number as it is.
[[nodiscard]] double toDecimals(double number, int decimalPlaces);

/// Upper-case hexadecimal digits without leading zeros.
[[nodiscard]] std::string uint2hex(std::uint32_t number);

struct DigitGrouping {
    std::string_view delimiter = ",";
    std::size_t numCharGroup = 3;
    /// With 0 the fraction is cut off, not rounded. Trailing zeros are never written.
    int decimalPrecision = 0;
};

/// "1,234,567".
[[nodiscard]] std::string numberDelimiter(double number, const DigitGrouping& grouping = {});

enum class TimeFormat {
    /// "1 Hour, 5 Seconds": only the counts that are not 0.
    Fixed,
    /// "01 Hour, 00 Minutes, 05 Seconds".
    Countdown,
    /// "1 Hour, 0 Minutes, 5 Seconds".
    StrictCountdown,
};

[[nodiscard]] std::string TimeString(double seconds, TimeFormat format = TimeFormat::Fixed);

/// "01:02:05", "02:05" or "5".
[[nodiscard]] std::string convertToHHMMSS(double seconds);

/// "5 minutes ago".
[[nodiscard]] std::string SecondsMinutesHoursAgo(double seconds);

enum class PasswordCasing { AsListed, Random };

/// Two of `words` with three different digits before or behind them. Give it a secure source of chance.
[[nodiscard]] std::string GenerateReadablePassword(Random& random, std::span<const std::string_view> words,
                                                   PasswordCasing casing = PasswordCasing::Random);

} // namespace Strings
} // namespace wickerlore
