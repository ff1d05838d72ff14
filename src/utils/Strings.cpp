/*
 * Edits, checks and formats text as UTF-8 bytes. The case changes touch ASCII letters alone, so
 * multi-byte characters stay whole, and Length and limitString count characters by their first
 * bytes. Number formatting builds on the digits of Maths::PlainNumberText, which never hold an
 * exponent, and the random functions draw from the caller's Random.
 */
#include "utils/Strings.h"

#include "utils/Maths.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>

namespace wickerlore::Strings {
namespace {

constexpr std::string_view whiteSpace = " \t\n\v\f\r";
constexpr std::string_view decimalDigits = "0123456789";
constexpr double evenChance = 50;

bool IsUpper(char c) {
    return c >= 'A' && c <= 'Z';
}

bool IsLower(char c) {
    return c >= 'a' && c <= 'z';
}

char Lower(char c) {
    return IsUpper(c) ? static_cast<char>(c - 'A' + 'a') : c;
}

char Upper(char c) {
    return IsLower(c) ? static_cast<char>(c - 'a' + 'A') : c;
}

/// False for the continuation bytes of UTF-8.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0U) != 0x80U;
}

bool IsWordCharacter(char c) {
    return IsUpper(c) || IsLower(c) || (c >= '0' && c <= '9') || c == '_';
}

// The ends of the text count as non-word characters, so a word at either end has a boundary there.
bool IsWordBoundary(std::string_view text, std::size_t position) {
    const bool wordBefore = position > 0 && IsWordCharacter(text[position - 1]);
    const bool wordAfter = position < text.size() && IsWordCharacter(text[position]);
    return wordBefore != wordAfter;
}

template <typename Change>
std::string Mapped(std::string_view text, Change change) {
    std::string result(text);
    for (char& c : result) {
        c = change(c);
    }
    return result;
}

// Padding only lengthens: at width 3, 7 gives 007 and 1234 stays 1234. A negative number gives
// zeros, and so does NaN, because std::max returns its first argument when the comparison fails.
std::string ZeroPadded(double number, std::size_t width) {
    return fmt::format("{:0>{}}", Maths::PlainNumberText(std::floor(std::max(0.0, number))), width);
}

} // namespace

std::string str_replace(std::string_view search, std::string_view replace, std::string_view subject) {
    // An empty search would be found at 0 forever, without the subject growing shorter.
    if (search.empty()) {
        return std::string(subject);
    }
    std::string result;
    for (std::size_t found = subject.find(search); found != subject.npos; found = subject.find(search)) {
        // The replacement goes straight to the result and is not searched, so replacing "a" with
        // "aa" ends.
        result.append(subject.substr(0, found)).append(replace);
        subject.remove_prefix(found + search.size());
    }
    return result.append(subject);
}

// There is one piece more than there are separators: "a,,b" split at the comma gives "a", "" and
// "b", and an empty text gives one empty piece.
std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> pieces;
    for (std::size_t found = text.find(separator); found != text.npos; found = text.find(separator)) {
        pieces.emplace_back(text.substr(0, found));
        text.remove_prefix(found + 1);
    }
    pieces.emplace_back(text);
    return pieces;
}

std::string trim(std::string_view text) {
    const std::size_t first = text.find_first_not_of(whiteSpace);
    if (first == text.npos) {
        return {};
    }
    return std::string(text.substr(first, text.find_last_not_of(whiteSpace) - first + 1));
}

std::size_t Length(std::string_view text) {
    return static_cast<std::size_t>(std::ranges::count_if(text, StartsCharacter));
}

bool IsCode(std::string_view text, std::size_t longest) {
    const auto isCodeCharacter = [](char character) {
        return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'z') ||
               (character >= 'A' && character <= 'Z') || character == '-' || character == '_';
    };
    return !text.empty() && text.size() <= longest && std::ranges::all_of(text, isCodeCharacter);
}

std::string WithoutControlCharacters(std::string_view text) {
    // The second control block is U+0080 to U+009F, which UTF-8 writes as 0xC2 and a byte from 0x80 to 0x9F.
    constexpr unsigned char secondBlockLead = 0xC2;
    constexpr unsigned char secondBlockLast = 0x9F;
    std::string kept;
    kept.reserve(text.size());
    for (std::size_t byte = 0; byte < text.size(); ++byte) {
        const auto code = static_cast<unsigned char>(text[byte]);
        const auto next = byte + 1 < text.size() ? static_cast<unsigned char>(text[byte + 1]) : 0;
        // Both bytes must be tested here, as the single-byte rule below would keep them.
        const bool isSecondBlock = code == secondBlockLead && next >= 0x80 && next <= secondBlockLast;
        if (isSecondBlock) {
            ++byte;
        } else if (code >= ' ' && code != 0x7F) {
            kept += text[byte];
        }
    }
    return kept;
}

// The cut falls before the first byte of the character that goes over, so no character is split.
// The dots come on top of the limit: "abcd" with 3 gives "abc...".
std::string limitString(std::string_view text, std::size_t maxLength) {
    std::size_t length = 0;
    for (std::size_t byte = 0; byte < text.size(); ++byte) {
        if (StartsCharacter(text[byte]) && ++length > maxLength) {
            return std::string(text.substr(0, byte)) + "...";
        }
    }
    return std::string(text);
}

std::string ToLower(std::string_view text) {
    return Mapped(text, Lower);
}

std::string ToUpper(std::string_view text) {
    return Mapped(text, Upper);
}

std::string ucfirst(std::string_view text) {
    std::string result(text);
    if (!result.empty()) {
        result.front() = Upper(result.front());
    }
    return result;
}

std::string Slug(std::string_view text) {
    return Mapped(text, [](char c) { return c == ' ' ? '-' : Lower(c); });
}

std::string randomCaseEachLetter(Random& random, std::string_view text) {
    // One draw is made for every byte, letter or not.
    return Mapped(text, [&](char c) { return Maths::ChanceRoll(random, evenChance) ? Lower(c) : Upper(c); });
}

std::string removeRemainingTextIDVars(std::string_view text) {
    std::string result;
    for (std::size_t open = text.find('{'); open != text.npos; open = text.find('{')) {
        // Any digits are skipped, even none, so "{12}" and "{}" are both dropped. For "{a}" just
        // the opening brace is passed over and kept, and the search goes on after it.
        const std::size_t close = text.find_first_not_of(decimalDigits, open + 1);
        const bool isPlaceholder = close != text.npos && text[close] == '}';
        result.append(text.substr(0, isPlaceholder ? open : open + 1));
        text.remove_prefix((isPlaceholder ? close : open) + 1);
    }
    return result.append(text);
}

bool containsNonEnglishCharacters(std::string_view text) {
    return std::ranges::any_of(text, [](char byte) { return static_cast<unsigned char>(byte) > 0x7F; });
}

bool containsExactString(std::string_view text, std::string_view search) {
    // A match inside a longer word does not end the search: "cat" is refused within "concat" but
    // found in "concat cat".
    for (std::size_t found = text.find(search); found != text.npos; found = text.find(search, found + 1)) {
        if (IsWordBoundary(text, found) && IsWordBoundary(text, found + search.size())) {
            return true;
        }
    }
    return false;
}

std::string getSubString(std::string_view start, std::string_view end, std::string_view fullString) {
    const std::size_t startAt = fullString.find(start);
    if (startAt == fullString.npos) {
        return {};
    }
    const std::string_view rest = fullString.substr(startAt + start.size());
    const std::size_t endAt = rest.find(end);
    if (endAt == rest.npos || endAt == 0) {
        return {};
    }
    return std::string(rest.substr(0, endAt - 1));
}

double GetVersionNumberFromString(std::string_view version) {
    std::string digits;
    for (const std::string& part : Split(version, '.')) {
        digits += tripleDigitFormat(Maths::ParseNumber(part).value_or(0));
    }
    return Maths::ParseNumber(digits).value_or(0);
}

std::string doubleDigitFormat(double number) {
    return ZeroPadded(number, 2);
}

std::string tripleDigitFormat(double number) {
    return ZeroPadded(number, 3);
}

double toDecimals(double number, int decimalPlaces) {
    // A negative count of places means no rounding.
    return decimalPlaces < 0 ? number : Maths::round2Decimal(number, decimalPlaces);
}

std::string uint2hex(std::uint32_t number) {
    // Leading zeros are not written: 0x00FF00 gives FF00.
    return fmt::format("{:X}", number);
}

std::string numberDelimiter(double number, const DigitGrouping& grouping) {
    const double magnitude = std::abs(Maths::ToFinite(number));
    double whole = std::floor(magnitude);
    double fraction =
        grouping.decimalPrecision == 0 ? 0 : toDecimals(magnitude - whole, grouping.decimalPrecision);
    // 0.999 at two places rounds to 1, which must be carried into the whole part, or the substr at
    // the end would drop it.
    if (fraction == 1) {
        whole += 1;
        fraction = 0;
    }

    const std::string digits = Maths::PlainNumberText(whole);
    std::string result = number < 0 ? "-" : "";
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Counting from the right, 1234567 in groups of 3 gets its delimiters before the 2 and the
        // 5. The test for a group of 0 must precede the modulo.
        if (i > 0 && grouping.numCharGroup > 0 && (digits.size() - i) % grouping.numCharGroup == 0) {
            result += grouping.delimiter;
        }
        result += digits[i];
    }
    // Without its leading "0", the fraction's text is ".25", or nothing at all.
    return result + Maths::PlainNumberText(fraction).substr(1);
}

std::string GenerateReadablePassword(Random& random, std::span<const std::string_view> words,
                                     PasswordCasing casing) {
    constexpr std::size_t digitCount = 3;

    // The list must not be empty. The two words are drawn independently and may be the same.
    std::string letters(Maths::RandomElement(random, words));
    letters += Maths::RandomElement(random, words);
    if (casing == PasswordCasing::Random) {
        letters = randomCaseEachLetter(random, letters);
    }
    std::string digits;
    // The three digits differ, and the first is never 0, as the shuffle lets no number from 0 to 9
    // keep its place.
    for (const int digit : Maths::GetUniqueRandomNumbersBetween(random, digitCount)) {
        digits += std::to_string(digit);
    }
    return Maths::ChanceRoll(random, evenChance) ? digits + letters : letters + digits;
}

} // namespace wickerlore::Strings
