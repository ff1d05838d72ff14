/*
 * Checks texts by scanning for one acceptable stretch. The e-mail check looks for an "@" with a
 * mailbox character before it and a domain after it, while the other three share one run counter
 * and differ only in the length they ask for.
 */
#include "ui/widgets/Validation.h"

#include "utils/Strings.h"

#include <cstddef>
#include <string>

namespace wickerlore::Validation {
namespace {

constexpr std::size_t shortestPassword = 3;
constexpr std::size_t shortestMessage = 5;
constexpr std::size_t shortestSearchString = 1;

bool IsLowerCase(char character) {
    return character >= 'a' && character <= 'z';
}

bool IsDigit(char character) {
    return character >= '0' && character <= '9';
}

bool IsDomainCharacter(char character) {
    return IsLowerCase(character) || IsDigit(character) || character == '.' || character == '-';
}

bool IsMailboxCharacter(char character) {
    return IsDomainCharacter(character) || character == '_';
}

bool IsAllowed(char character) {
    // The list opens with a space, so a run may span words. A dot, a hyphen and an underscore are
    // not in it and break a run.
    constexpr std::string_view punctuation = R"( ?!@#$%^&*()'<>,:;/\[]")";
    return IsLowerCase(character) || (character >= 'A' && character <= 'Z') || IsDigit(character) ||
           punctuation.find(character) != std::string_view::npos;
}

bool HasAllowedRun(std::string_view text, std::size_t length) {
    std::size_t run = 0;
    for (const char character : Strings::trim(text)) {
        // For a length of 3, "ab.cde" counts 1, 2, 0, 1, 2, 3 and passes at the last letter.
        run = IsAllowed(character) ? run + 1 : 0;
        if (run == length) {
            return true;
        }
    }
    return false;
}

/// Whether `text` begins with a name, a dot and two letters.
bool StartsWithDomain(std::string_view text) {
    // The bound keeps both letters after the dot inside the text. In "b.cd" the dot at index 1 is
    // the last place that can match.
    for (std::size_t i = 0; i + 2 < text.size() && IsDomainCharacter(text[i]); ++i) {
        if (i > 0 && text[i] == '.' && IsLowerCase(text[i + 1]) && IsLowerCase(text[i + 2])) {
            return true;
        }
    }
    return false;
}

} // namespace

bool isValidEmail(std::string_view text) {
    for (std::size_t i = 1; i < text.size(); ++i) {
        if (text[i] == '@' && IsMailboxCharacter(text[i - 1]) && StartsWithDomain(text.substr(i + 1))) {
            return true;
        }
    }
    return false;
}

bool isValidPassword(std::string_view text) {
    return HasAllowedRun(text, shortestPassword);
}

bool isValidMessage(std::string_view text) {
    return HasAllowedRun(text, shortestMessage);
}

bool isValidSearchString(std::string_view text) {
    return HasAllowedRun(text, shortestSearchString);
}

} // namespace wickerlore::Validation
