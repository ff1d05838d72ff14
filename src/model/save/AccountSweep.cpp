#include "model/save/AccountSweep.h"

#include "utils/Strings.h"

#include <fmt/core.h>

#include <algorithm>

namespace wickerlore::AccountSweep {
namespace {

constexpr std::size_t digestLength = 32;
constexpr std::size_t longestIdentifier = 64;
constexpr std::size_t longestEmailAddress = 254;
constexpr std::size_t longestDeviceCode = 64;

bool IsLowerHexDigit(char character) {
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'f');
}

bool IsDeviceCodeCharacter(char character) {
    return (character >= '0' && character <= '9') || (character >= 'a' && character <= 'z') ||
           (character >= 'A' && character <= 'Z') || character == '-';
}

/// Bytes from 0x80 up belong to the characters of other scripts, which an address may hold.
bool IsControl(char character) {
    const auto byte = static_cast<unsigned char>(character);
    return byte < ' ' || byte == 0x7F;
}

void Keep(std::string_view key, std::string& text, bool (*rule)(std::string_view),
          RecordSweep::Mends& mends) {
    if (text.empty() || rule(text)) {
        return;
    }
    mends.push_back({.key = fmt::format("pelmora.{}", key),
                     .was = fmt::format("a text of {} bytes", text.size()),
                     .now = "none"});
    text.clear();
}

} // namespace

bool IsDigest(std::string_view text) {
    return text.size() == digestLength && std::ranges::all_of(text, IsLowerHexDigit);
}

bool IsDeviceCode(std::string_view text) {
    return !text.empty() && text.size() <= longestDeviceCode &&
           std::ranges::all_of(text, IsDeviceCodeCharacter);
}

bool IsIdentifier(std::string_view text) {
    return Strings::IsCode(text, longestIdentifier);
}

/// The log-in form takes an address with a space in it, and the account holds it so: emptying one would log
/// the player out. Control characters no form gives.
bool IsEmailAddress(std::string_view text) {
    const std::size_t at = text.rfind('@');
    return text.size() <= longestEmailAddress && at != text.npos && at > 0 && at + 1 < text.size() &&
           std::ranges::none_of(text, IsControl);
}

RecordSweep::Mends Sweep(AccountVars& account) {
    RecordSweep::Mends mends;
    Keep("uniqueID", account.uniqueID, IsIdentifier, mends);
    Keep("accountID", account.accountID, IsIdentifier, mends);
    Keep("email", account.email, IsEmailAddress, mends);
    Keep("password", account.password, IsDigest, mends);
    Keep("uniqueDeviceCode", account.uniqueDeviceCode, IsDeviceCode, mends);
    return mends;
}

} // namespace wickerlore::AccountSweep
